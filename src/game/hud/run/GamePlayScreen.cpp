/*
 * Shows the run's HUD and decides which score the player chases next. Events from the run, the
 * friends' list and the daily task drive it: each change of target ends in SetNextScore, which
 * tries a friend first, then a request for more friends, then the player's own best. ScoreToBeat
 * counts the chosen target down and raises onBeatscore, which comes back here and starts the next
 * choice. The best score is copied when a run is prepared, and that copy decides whether a record
 * has been broken.
 */
#include "game/hud/run/GamePlayScreen.h"

#include "engine/ui/Widgets.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/core/flow/TutorialController.h"
#include "game/core/runner/PlayerController.h"
#include "game/devtools/DebugWindow.h"
#include "game/hud/run/FriendsHighScore.h"
#include "game/hud/run/ScoreToBeat.h"
#include "game/hud/run/UIHandler.h"
#include "game/meta/daily/DailyTaskRewardData.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/text/Counts.h"
#include "game/ui/transitions/AnimatePanel.h"

namespace game {

REGISTER_COMPONENT(GamePlayScreen);

namespace {

constexpr int LAMPS_PER_TIER = 5;
constexpr int TIER_COUNT = 3;
constexpr float LAMP_PANEL_TIME = 2.5f;
constexpr float BANNER_TIME = 3;

int TotalScore() {
    return ScoreManager::GetInstance()->totalScore();
}

void ForgetFriendsIfOffline() {
    if (!InternetConnection::IsAvailable())
        FriendsHighScore::Instance()->ClearFriendList();
}

} // namespace

void GamePlayScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    pausebutton = engine::ui::BindClick(scene, "pausebutton", {this, &GamePlayScreen::OnPausepressed});
    scene.Field("scoreMultiplier", scoreMultiplier);
    scene.Field("highScorePanel", highScorePanel);
    scene.Field("hightScoreToBeat", hightScoreToBeat);
    scene.Field("highScoreText", highScoreText);
    scene.Field("challengeCompleteText", challengeCompleteText);
    scene.Field("lampCountText", lampCountText);
    scene.Field("lampIcon", lampIcon);
    scene.Field("lampPanel", lampPanel);
    scene.Field("progfileBgImg", progfileBgImg);
    scene.RequiredValue("allLampSprites", allLampSprites);
    scene.RequiredValue("allProfileBgSprites", allProfileBgSprites);
    scene.Operation("OpenDebugWindow", {this, &GamePlayScreen::OpenDebugWindow});
}

void GamePlayScreen::OnEnable() {
    // Set before the update below, which uses the flag up: a tier that was already complete when
    // the screen opens must not be celebrated again.
    IsInitializingChallenege = true;
    UpdateLampCounInHud(DailyTaskRewardData::GetTotalLampCount(), false);
    challengeCompleteText->SetActive(false);
    DisablePanel();
}

void GamePlayScreen::OnStart() {
    FriendsHighScore::onHighScoreUpdated.Add({this, &GamePlayScreen::SetNextScore});
    FriendsHighScore::ownScoreToBeat.Add({this, &GamePlayScreen::SetNextHighScore});
    ScoreToBeat::onBeatscore.Add({this, &GamePlayScreen::OnFriendsScorebeat});
    GameController::OnPrepareRun.Add({this, &GamePlayScreen::ResetScreenData});
    UIHandler::onRestart.Add({this, &GamePlayScreen::DisablePanel});
    TutorialController::onTutorialComplete.Add({this, &GamePlayScreen::SetNextScore});
    PlayerController::onStartDestinationReach.Add({this, &GamePlayScreen::SetNextScore});
    PlayerController::onScoreBoosterStart.Add({this, [this] { ShowScoreBooster(true); }});
    PlayerController::onScoreBoosterEnd.Add({this, [this] { ShowScoreBooster(false); }});
    DailyTaskRewardData::lampCountUpdated.Add({this, &GamePlayScreen::UpdateLampCounInHud});
}

void GamePlayScreen::Activate() {
    ScreenBase::Activate();
    ShowScoreBooster(false);
    EventConstants::InGamePlay.Broadcast(true);
    EventConstants::GameplayStarted.Broadcast();
}

void GamePlayScreen::Deactivate() {
    // While the back key's flag is set the screen stays open and GameplayOver is not sent. It asks
    // for the pause if the pause button is running, and otherwise does nothing.
    if (!UIHandler::isBackButtonPressed) {
        ScreenBase::Deactivate();
        EventConstants::GameplayOver.Broadcast();
    } else if (pausebutton->IsRunning()) {
        UIHandler::Instance()->PauseButtonClicked();
    }
}

void GamePlayScreen::OnPausepressed() {
    AudioManager::PlayButtonSound();
    UIHandler::Instance()->PauseButtonClicked();
}

void GamePlayScreen::OpenDebugWindow() {
    UIHandler::Instance()->PauseButtonClicked();
    ScreenFactory::Instance()->Activate<DebugWindow>();
}

void GamePlayScreen::ShowScoreBooster(bool isOn) {
    scoreMultiplier->GetObject().SetActive(isOn);
    scoreMultiplier->SetText(isOn ? "x5" : "x1");
}

void GamePlayScreen::UpdateLampCounInHud(int count, bool shouldDisplayCountOnScreen) {
    // Counts from 1 to 5 within a tier, so that a full tier reads 5 of 5 and not 0 of the next.
    // Count 5 gives 5 in tier 0, count 6 gives 1 in tier 1, and 0 or less gives 0.
    const int inTier = count > 0 ? (count - 1) % LAMPS_PER_TIER + 1 : 0;
    const int tier = (count - inTier) / LAMPS_PER_TIER;
    lampCountText->SetText(ProgressText(inTier, LAMPS_PER_TIER));
    // Beyond the last tier the icon stays at the last one: count 16 works out as tier 3 and is
    // shown with sprite 2.
    lampIcon->SetSprite(allLampSprites.at(std::clamp(tier, 0, TIER_COUNT - 1)));
    if (count > 0 && shouldDisplayCountOnScreen)
        lampPanel->SuddenForceExpandPanelAnimation(LAMP_PANEL_TIME);

    // The exchange stands first so that every call clears the flag, whatever the count. After that
    // the banner comes at 5, 10 and 15 lamps; 20 would be tier 3 and shows none.
    if (!std::exchange(IsInitializingChallenege, false) && inTier == LAMPS_PER_TIER && tier < TIER_COUNT)
        ShowBanner(*challengeCompleteText);
}

void GamePlayScreen::ShowBanner(Object& banner) {
    if (!IsRunning())
        return;
    GameController::GetInstance()->PlayCelebration();
    banner.SetActive(true);
    // Real time lets the banner run out even while the game's time is scaled to 0.
    engine::tween::Timer(banner, BANNER_TIME).InRealTime().OnComplete({&banner, [&banner] {
                                                                           banner.SetActive(false);
                                                                       }});
}

void GamePlayScreen::ResetScreenData() {
    // This copy stays fixed for the run, so passing the old best can still be noticed if the
    // profile's value changes meanwhile.
    highScore = UserDetail::Profile().highScore;
    DisablePanel();
}

void GamePlayScreen::DisablePanel() {
    // Lets the next choice of a target ask the server again; the flag would otherwise carry an old
    // empty answer into a new run.
    isfriendListNull = false;
    highScorePanel->SetActive(false);
    highScoreText->SetActive(false);
    ForgetFriendsIfOffline();
}

bool GamePlayScreen::CanShowTarget() const {
    return IsActive() && !GameController::GetInstance()->IsAnyTutorialOn();
}

void GamePlayScreen::SetNextScore() {
    if (!CanShowTarget())
        return;
    ForgetFriendsIfOffline();
    FriendsHighScore& friends = *FriendsHighScore::Instance();

    if (const FriendsNextScoreList* rival = friends.GetFriendHighScore()) {
        highScorePanel->SetActive(true);
        hightScoreToBeat->SetOtherDetail(*rival);
        // Puts the ordinary background back, since the player's own target may have left a VIP
        // one.
        progfileBgImg->SetSprite(allProfileBgSprites.at(0));
    } else if (FacebookLogin::IsUserloggedIn() && !isfriendListNull && InternetConnection::IsAvailable()) {
        // A reply with friends leads back into this method through onHighScoreUpdated. An empty
        // one reaches OnFriendsFetched first, which sets isfriendListNull; the event that follows
        // then takes the last branch. Without that flag each empty reply would set off another
        // request.
        friends.GetNextHighScore({this, &GamePlayScreen::OnFriendsFetched});
    } else {
        TargetOwnBest();
    }

    // The social login keeps what it has fetched, so this picture is ready when its turn comes.
    if (const FriendsNextScoreList* next = friends.GetNextProfilePic())
        FacebookLogin::GetInstance()->GetFBPicture(next->facebook_id, {});
}

void GamePlayScreen::OnFriendsFetched(int count) {
    isfriendListNull = count == 0;
    if (isfriendListNull)
        TargetOwnBest();
}

void GamePlayScreen::TargetOwnBest() {
    // Measured against the best at the start of the run. Once the score has drawn level with it
    // there is no own target left, and the panel stays as the caller left it.
    if (TotalScore() < highScore)
        SetNextHighScore();
}

void GamePlayScreen::SetNextHighScore() {
    if (!CanShowTarget())
        return;
    highScorePanel->SetActive(true);
    hightScoreToBeat->SetOwnHighScore(UserDetail::Profile().highScore);
    UpdateVipUserPanel();
}

void GamePlayScreen::UpdateVipUserPanel() {
    const UserData& profile = UserDetail::Profile();
    // The ordinary background is 0 and VIP tiers follow, so tier id 0 uses sprite 1. A VIP without
    // tier data gives -1, which is logged and leaves the background unchanged.
    const int index = !profile.is_vip_user ? 0 : profile.currentVipData ? profile.currentVipData->id + 1 : -1;
    if (index < 0 || index >= std::ssize(allProfileBgSprites))
        return Log::Print("Vip User Error: the tier has no background");
    progfileBgImg->SetSprite(allProfileBgSprites[index]);
}

void GamePlayScreen::OnFriendsScorebeat(int id) {
    // A friend's id skips the celebration, and so does the player's own unless the run has passed
    // the best it began with.
    if (id == UserDetail::Profile().userId && highScore < TotalScore()) {
        Log::Print("HighScore -> Current Score = {} prev High Score = {} Is highScore panel active = {}", TotalScore(),
                   highScore, UIHandler::Instance()->IsHighScorePanelShown());
        AudioManager::Play(&AudioManager::newHighSCoreInGamePlay);
        ShowBanner(*highScoreText);
        UIHandler::Instance()->ShowHighScorePanel(true);
    }
    // Hidden before the next choice, because SetNextScore shows the panel only when it finds a
    // target and may find none.
    highScorePanel->SetActive(false);
    SetNextScore();
}

} // namespace game
