/*
 * Carries the player from home into a run, through its end and back, opening and closing screens
 * on the way. BeginRun lets the bird's lesson come first and then calls the step that enters the
 * run. The flag isRunOpen marks a run that still has to be ended: ActivateGameOverScreen ends it
 * with its coins and score stored, AbandonRun ends it without, and whichever comes first takes the
 * flag down so that the other does nothing. The queries at the end look at which screens are
 * active to choose backgrounds and volume.
 */
#include "game/hud/run/UIHandler.h"

#include "engine/base/Saturating.h"
#include "engine/saves/Preferences.h"
#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"
#include "game/backend/config/RemoteConfigInit.h"
#include "game/backend/login/LoginUtility.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/care/SorrikCoinCollectTutorial.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/camera/CameraController.h"
#include "game/core/chaser/ChaserController.h"
#include "game/core/common/GameConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/result/ResultScreen.h"
#include "game/hud/revive/ReviveScreen.h"
#include "game/hud/rewards/RewardScreen.h"
#include "game/hud/run/GamePlayScreen.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/popups/LoadingScreen.h"

namespace game {

REGISTER_COMPONENT(UIHandler);

namespace {

constexpr char GAME_OVER_COUNT_KEY[] = "gameOverCount";
constexpr int GAMES_PER_INTERSTITIAL = 3;
// Derived from the last enumerator, so a new screen state has to go before it or this line must
// change too.
constexpr std::size_t SCREEN_STATE_COUNT = static_cast<std::size_t>(UIHandler::ScreenState::LocaltionSelection) + 1;
constexpr float VOLUME_BEHIND_A_SCREEN = 0.3f;

bool SeesInterstitials() {
    if (PurchaseController::Instance()->isAdsRemoved || UserDetail::Profile().is_vip_user)
        return false;
    const int sparedSessions = RemoteConfigInit::GetData(RcConstant::InterstitialAdDisabledSessionCount).IntValue();
    // Strictly more: with 2 spared sessions the first that can show an ad is the third.
    return LoginUtility::GetSessionCount() > sparedSessions;
}

} // namespace

void UIHandler::Bind(Binder& scene) {
    scene.RequiredValue("screens", screens);
    // CheckScreenActive uses the state's number as an index into this list, so its length and
    // order have to match the enum.
    if (screens.size() != SCREEN_STATE_COUNT)
        scene.Fail(fmt::format("the HUD needs {} screens", SCREEN_STATE_COUNT));
    scene.Field("rewardScreen", rewardScreen);
    scene.Field("gameOverPanel", gameOverPanel);
    scene.Field("normalScorePanel", normalScorePanel);
    scene.Field("highScorePanel", highScorePanel);
    scene.Field("pauseButton", pauseButton);
    scene.Field("countDownPanel", countDownPanel);
    scene.Field("countDownImages", countDownImages);
    scene.Field("headstartBlocker", headstartBlocker);
    BindWidgets(scene);

    scene.Operation("StartGame", {this, &UIHandler::StartGame});
    scene.Operation("Revive", {this, &UIHandler::Revive});
    scene.Operation("QuitButtonPressed", {this, &UIHandler::QuitButtonPressed});
    scene.Operation("OnTapToContinueClick", {this, &UIHandler::OnTapToContinueClick});
    scene.Operation("PlayPowerupTutorial", {this, &UIHandler::PlayPowerupTutorial});
    scene.Operation("TutorialDebug", &UIHandler::TutorialDebug);
}

void UIHandler::OnCreate() {
    ChaserController::onTargetPositionReach.Add({this, &UIHandler::Play});
    CheckTutorialPlayed();
}

void UIHandler::OnStart() {
    ReviveScreen::onReviveSuccessful.Add({this, &UIHandler::UpdateReviveUsedCount});
    ChaserController::onFatherCatchingAnimationCompleted.Add({this, &UIHandler::ActivateReviveScreen});
}

void UIHandler::TapToPlay() {
    // True means the lesson opened and the run waits for it to close; the tap is reported only
    // when the run was entered at once.
    if (!BeginRun({this, &UIHandler::TapToPlayCallback}))
        AnalyticManager::Report(AnalyticParameterName::TapToPlay);
}

bool UIHandler::BeginRun(Action intoRun) {
    if (IsSorrikActive() && UserDetail::Profile().coinCollectTutorialPlayed == 0) {
        // The bird's lesson leads only into the run, and opens over the opening street alone: neither home, which the
        // player has left, nor the counters of a run not yet begun show behind its shade. Opening the run brings the
        // HUD back.
        ScreenFactory::Instance()->Deactivate<MainMenuScreen>();
        ScreenFactory::Instance()->Deactivate<GamePlayScreen>();
        ScreenFactory::Instance()->Activate<SorrikCoinCollectTutorial>()->SetOnCloseCallback(std::move(intoRun));
        return true;
    }
    intoRun();
    return false;
}

void UIHandler::TapToPlayCallback() {
    GameController& hub = *GameController::GetInstance();
    hub.currentGameState = GameState::TapToStart;
    hub.isHighScoreSoundPlayed = false;
    AudioManager::Instance()->PlayGameplayMusic();
    RemovePauseInteractabilty();
    OpenRun();
    onTapToStart.Raise();
}

void UIHandler::OpenRun() {
    // From here the run can be ended once, by a game over or by being abandoned.
    isRunOpen = true;
    totalRevivesUsedInOneGame = 0;
    ZeroCounters();
    ShowHighScorePanel(false);
    ShowHeadstartCount();
    ScreenFactory::Instance()->Activate<GamePlayScreen>();
    ScreenFactory::Instance()->Deactivate<MainMenuScreen>();
}

void UIHandler::Play() {
    GameController::GetInstance()->GuiEvent(GuiEventType::TapToStart);
}

void UIHandler::ActivateGameOverScreen(bool isGameQuit) {
    // A revive ad that ends badly is noticed both by its screen and by its source; the run pays only once.
    if (!std::exchange(isRunOpen, false))
        return;

    GameController& hub = *GameController::GetInstance();
    const PlayerController& runner = *hub.playerController;
    // Coins and distance are read before the transfer to the profile, so the later steps do not
    // depend on what it leaves in the run.
    const int coins = hub.run.currentCoins;
    const int distance = runner.DistanceTravelled();

    hub.TransferRunToProfile();
    CheckAchievements();
    RegisterAnalytics();
    LoadingScreen::Hide();
    CountGameOver();
    hub.currentGameState = GameState::GameOver;
    ScreenFactory::Instance()->Deactivate<ReviveScreen>();

    UserDetail::GetInstance()->StoreGameDetails(coins, ScoreManager::GetInstance()->totalScore());
    AnalyticManager::ReportCoinsIncreased(UserDetail::Profile().coinCount, CoinIncreasedTriggerPoint::ResultScreen,
                                          coins);
    CallWhenGameOver(coins);
    CheckEnvironmentUnlock();

    if (isGameQuit) {
        // The AbandonRun inside finds the flag already down and returns, so the run is not ended a
        // second time.
        BacktoMainMenu();
    } else {
        gameOverPanel->UpdateXpData(coins, distance, runner.TotalPowerUps(), runner.IsHeadStartUsed());
        ScreenFactory::Instance()->Activate<ResultScreen>();
    }
    UpdateGameDetail(UserDetail::Profile().pendingItemCount);
    characterUnlock.Raise(distance);
}

int UIHandler::gameOverCount() {
    // A missing or unreadable number counts as no games played.
    return engine::ParseInt(engine::Preferences::GetString(GAME_OVER_COUNT_KEY)).value_or(0);
}

void UIHandler::CountGameOver() {
    // The sum stops at the largest int instead of overflowing.
    const int gameover = engine::SaturatingSum(gameOverCount(), 1);
    engine::Preferences::SetString(GAME_OVER_COUNT_KEY, std::to_string(gameover));
    engine::Preferences::Save();
    // Worked out afresh at each game over: the 3rd, 6th and 9th set it if the player sees such
    // ads, and the ones between clear it.
    showInterstitialAddAfter3Game = gameover % GAMES_PER_INTERSTITIAL == 0 && SeesInterstitials();
}

// Puts back what a run may leave behind: routines, the timer, tutorial waits, bars, the pause and
// the time scale. Routines stop first so that none goes on changing the state being reset.
void UIHandler::ClearRun() {
    StopAllRoutines();
    ResetTimer();
    canProvidePowerUp = false;
    isPauseMode = false;
    isPowerupTutorialActive = false;
    for (Global<bool>* waiting : {&isWaitingForSwipeUp, &isWaitingForSwipeDown, &isWaitingForTiltLeft,
                                  &isWaitingForTiltRight, &isWaitingForDoubleTap, &isWaitingForPowerCollect})
        *waiting = false;

    for (const TimerBar& bar : timerBars)
        bar.panel->SetActive(false);
    // The call still pending is dropped and its work done now; left alone, it could hide the head
    // start display of the next run.
    engine::CancelCall({this, &UIHandler::DisableHeadstartUI});
    DisableHeadstartUI();
    RemovePauseInteractabilty();
    CameraController::isgamePause = false;
    Time::SetScale(1);
}

// Ends an open run without moving its coins to the profile or storing its score. Listeners hear of
// the game over after the clean-up, with time running again.
void UIHandler::AbandonRun() {
    if (!std::exchange(isRunOpen, false))
        return;
    ClearRun();
    GameController::GetInstance()->RaiseOnGameOver();
}

void UIHandler::RestartGame() {
    ScreenFactory::Instance()->Deactivate<ResultScreen>();
    // A restart from the pause leaves its run here, as the result has already left its own: the bird's lesson then
    // opens over the opening street and without the pause button, whichever way the new run was asked for.
    if (isRunOpen) {
        AbandonRun();
        GameController::GetInstance()->GuiEvent(GuiEventType::MainMenu);
    }
    BeginRun({this, &UIHandler::RestartGameCallback});
}

void UIHandler::RestartGameCallback() {
    // Does nothing when RestartGame has already ended the run, which it does before the lesson can
    // open.
    AbandonRun();
    onRestart.Raise();
    GameController::GetInstance()->GuiEvent(GuiEventType::BackMenuFromGameOver);
}

void UIHandler::BacktoMainMenu() {
    AudioManager::PlayButtonSound();
    AbandonRun();
    // Under the back key the result screen is closing by itself.
    if (!std::exchange(*isBackButtonPressed, false))
        ScreenFactory::Instance()->Deactivate<ResultScreen>();
    // Has to come after the back key's flag was cleared above: while it is set, GamePlayScreen
    // answers a Deactivate by pausing and stays open.
    ScreenFactory::Instance()->Deactivate<GamePlayScreen>();
    ScreenFactory::Instance()->Activate<MainMenuScreen>();
    GameController::GetInstance()->GuiEvent(GuiEventType::MainMenu);
}

void UIHandler::QuitButtonPressed() {
    engine::World::Current().RequestQuit();
}

void UIHandler::ShowHighScorePanel(bool isHighScore) {
    normalScorePanel->SetActive(!isHighScore);
    highScorePanel->SetActive(isHighScore);
}

bool UIHandler::IsSorrikActive() const {
    return UserDetail::Profile().IsSorrikActive();
}

bool UIHandler::CheckScreenActive(ScreenState screen) const {
    // A state is matched by the name of the screen's object, so renaming that object without
    // changing the list makes the state read as inactive. Empty panel slots are skipped.
    const std::string& name = screens.at(static_cast<int>(screen));
    return std::ranges::any_of(ScreenFactory::Instance()->Panels(), [&](const Ref<ScreenBase>& panel) {
        return panel && panel->GetObject().Name() == name && panel->GetObject().IsActive();
    });
}

bool UIHandler::IsAnyActive(std::initializer_list<ScreenState> states) const {
    return std::ranges::any_of(states, [this](ScreenState state) { return CheckScreenActive(state); });
}

bool UIHandler::CheckDarkBGActive() const {
    using enum ScreenState;
    return IsAnyActive({DailyChallenge, leaderboard, Store, Result});
}

bool UIHandler::CheckPopupBGActive() const {
    using enum ScreenState;
    return IsAnyActive({Settings, Pause, AlertPopUp, Loading, Revive});
}

float UIHandler::GetVolume() const {
    using enum ScreenState;
    // Silent unless home or the run is active. A covering screen lowers the volume to 0.3: the
    // result over a run gives 0.3, while Pause, Revive or an alert alone leaves it at 1.
    if (!IsAnyActive({MainMenu, GamePlay}))
        return 0;
    const bool isCovered = CheckDarkBGActive() || IsAnyActive({Settings, Profile, LocaltionSelection, Loading});
    return isCovered ? VOLUME_BEHIND_A_SCREEN : 1;
}

} // namespace game
