/*
 * Runs the screen that follows a run. Activate announces the end of the run, and OnEnable resets
 * the screen's state and starts its sounds, tutorials and shimmer. The opening then goes through
 * an interstitial, if one is due, to PlayTransitionEffect, which has the day's rewards paid before
 * it plays the animation. Meanwhile OnUpdate keeps the shown balance in step with the profile, and
 * OnDisable ends what OnEnable began.
 */
#include "game/hud/result/ResultScreen.h"

#include "engine/base/Saturating.h"
#include "engine/ui/Widgets.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/hud/revive/ReviveScreen.h"
#include "game/hud/rewards/RewardScreen.h"
#include "game/hud/run/UIHandler.h"
#include "game/meta/daily/DailyTaskRewardData.h"
#include "game/services/ads/SorrikAdManager.h"
#include "game/shop/characters/Characters.h"
#include "game/ui/effects/CoinAnimation.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Counts.h"
#include "game/ui/transitions/AnimatePanel.h"
#include "game/ui/transitions/ScreenTransitions.h"
#include "game/ui/widgets/SafeAreaBG.h"

namespace game {

REGISTER_COMPONENT(ResultScreen);

namespace {

/// The balance counts up through its last so many coins.
constexpr int BALANCE_COUNT_SPAN = 50;
constexpr float SHIMMER_TIME = 2;
constexpr float SORRIK_MESSAGE_TIME = 4;
constexpr float OPAQUE_ALPHA = 225;

/// The first tier of the day's task that is unpaid, if its lamps are all there.
std::optional<int> PayableTier() {
    // None becomes an empty optional, so that a caller can test for a tier and use it in one step.
    const eAllLampTypes tier = DailyTaskRewardData::ClaimableTier();
    return tier == eAllLampTypes::None ? std::nullopt : std::optional(static_cast<int>(tier));
}

} // namespace

void ResultScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("coinCount", coinCount);
    scene.Field("coinText", coinText);
    scene.Field("highScoreText", highScoreText);
    scene.Field("highScoreGradient", highScoreGradient);
    scene.Field("coinAnimator", coinAnimator);
    scene.Field("sorrikEnableMessage", sorrikEnableMessage);
    scene.Field("scrollrect", scrollrect);

    scene.Field("scorePanel", scorePanel);
    scene.Field("SorrikPanel", SorrikPanel);
    scene.RequiredValue("defaultSprite", defaultSprite);
    scene.RequiredValue("selectedSprite", selectedSprite);
    // Ties a button to its tab and returns it, so that its image can be kept for
    // PanelButtonOnClick to change. The sound belongs to the press alone: a tab chosen from code
    // is silent.
    const auto bindTab = [&](std::string_view id, Tab tab) {
        const auto select = [this, tab] {
            AudioManager::PlayButtonSound();
            PanelButtonOnClick(tab);
        };
        return engine::ui::BindClick(scene, id, {this, select});
    };
    scoreBtnImg = bindTab("scoreBtn", Tab::Score)->GetImage();
    sorrikBtnImg = bindTab("sorrikBtn", Tab::Sorrik)->GetImage();
    sorrikBtn = sorrikBtnImg->GetObject();
    // A second way to the Sorrik tab. Its image is not kept, since it does not show which tab is
    // open.
    bindTab("tutorialSorrikBtn", Tab::Sorrik);

    scene.Operation("GraduallyIncreaseCoinCountAndXp", {this, &ResultScreen::GraduallyIncreaseCoinCountAndXp});
    scene.Operation("CheckForLevelUp", {this, &ResultScreen::PlayTransitionEffect});
    scene.Operation("FoldSorrikMessage", {this, [this] { CheckIfSorrikIsEnabled(false, false); }});
    scene.Operation("UnfoldSorrikMessage", {this, [this] { CheckIfSorrikIsEnabled(true, false); }});
    BindExperience(scene);
    BindTutorial(scene);
    BindActions(scene);
}

void ResultScreen::OnCreate() {
    UserLogin::onFacebookLogin.Add({this, [](bool) { LoadingScreen::Hide(); }});
    ReviveScreen::dailyRewardClaim.Add({this, &ResultScreen::SetDailyReward});
}

void ResultScreen::Activate() {
    // Not as other screens do: the opening waits for the interstitial and the day's rewards, and plays only once.
    GetObject().SetActive(true);
    EventConstants::InGamePlay.Broadcast(false);
    // Deactivate takes this back, and the camera's event below as well.
    EventConstants::InGameOver.Broadcast(true);
    EventConstants::SorrikGameOver.Broadcast();
    EventConstants::OneGameplayComplete.Broadcast();
    GameController::GetInstance()->RaiseOnGameOver();
    EventConstants::CharacterCameraEnable.Broadcast(true);
}

void ResultScreen::OnEnable() {
    // The camera is sent the id less one, so character 3 goes out as 2.
    EventConstants::CharacterCameraSetPos.Broadcast(Characters::SelectedId() - 1, GameState::GameOver);
    ScreenFactory::Instance()->Activate<SafeAreaBG>();

    isPlayingLevelUp = false;
    isClaimRewardEnabled = false;
    currentButtonState = PanelState::FacebookLeaderBoard;
    // Below any balance from zero up, so the first update always writes the text, even for a
    // balance of 0.
    shownBalance = -1;
    ShowAdButton();
    PanelButtonOnClick(Tab::Score);
    BeginTutorials();
    StartRoutine(PlayResultSounds());
    StartRoutine(WatchInternet());
    // Swings back and forth without an end of its own until OnDisable cancels it.
    engine::tween::Value(highScoreGradient->GetObject(), -1, 0, SHIMMER_TIME,
                         {this, [this](float offset) { highScoreGradient->gradientOffset = offset; }})
        .PingPong();

    // Puts the animation back to its start before an ad or a reward can hold up the opening.
    screenTransitions->ResetAnimation();
    // The flag is read and cleared in one step, and only with a connection: without one it stays
    // set, and the ad is still due at a later opening.
    if (InternetConnection::IsAvailable() && std::exchange(UIHandler::Instance()->showInterstitialAddAfter3Game, false))
        ShowInterstitial();
    else
        PlayTransitionEffect();
}

void ResultScreen::OnUpdate() {
    // It goes on following the balance, which an ad, a reward or an upgrade may change while the screen is open.
    const int balance = UserDetail::Profile().coinCount;
    // Moves one coin a frame but never lags by 50 or more. With a balance of 1000 a fresh screen
    // starts at 951 and arrives 49 frames later. A balance that falls is followed at once, as the
    // upper bound pulls the shown value down to it.
    const int next = std::clamp(engine::SaturatingSum(shownBalance, 1), balance - BALANCE_COUNT_SPAN + 1, balance);
    // The text is built and set only in frames where the number changed.
    if (std::exchange(shownBalance, next) != next)
        coinCount->SetText(CountText(next));
}

void ResultScreen::Deactivate() {
    EventConstants::InGameOver.Broadcast(false);
    EventConstants::CharacterCameraEnable.Broadcast(false);
    ScreenBase::Deactivate();
}

// Only its own back key leads home: the one that closes an offer on top of it goes on to the next run.
void ResultScreen::OnBackKeyPressed() {
    // If a level-up takes over, the screen is not closed here, and LeaveForHome is handed on as
    // the callback to run afterwards.
    if (ShowOwedLevelUp({this, &ResultScreen::LeaveForHome}))
        return;
    Deactivate();
    LeaveForHome();
}

void ResultScreen::OnDisable() {
    engine::tween::Cancel(highScoreGradient->GetObject());
    coinAnimator->DisableAllCoins();
    EndTutorials();
    // The screen may be disabled while the game shuts down, when the factory is gone or no longer
    // running.
    if (const auto factory = ScreenFactory::Instance(); factory && factory->IsRunning())
        factory->Deactivate<SafeAreaBG>();
}

Routine ResultScreen::PlayResultSounds() {
    // Taken before the wait, so a change during that frame cannot alter which sound is played.
    const bool isHighScore = UserDetail::GetInstance()->IsHighScore();
    co_await engine::NextFrame();
    if (const auto audio = AudioManager::Instance())
        audio->PlayBgMusic(audio->bgMainMenuMusic, AudioManager::mainMenuScreenVolume);
    if (isHighScore) {
        Log::Print("Play highscore");
        AudioManager::Play(&AudioManager::newHighScore);
    }
}

void ResultScreen::ShowInterstitial() {
    const auto ads = SorrikAdManager::Instance();
    // Without the configuration no ad is asked for and no callback would come, so the opening goes
    // on by itself.
    if (!ads->IsAdConfigFetched)
        return PlayTransitionEffect();
    // Closed or failed, the opening must go on, so both lead to the same method. They are set
    // before the ad is shown, so that an early failure is not missed.
    ads->OnInterstitialAddClosed({this, &ResultScreen::OnInterstitialAddClosed});
    ads->OnInterstitialAddFailed({this, &ResultScreen::OnInterstitialAddClosed});
    ads->ShowInterstitialAds();
}

void ResultScreen::OnInterstitialAddClosed() {
    // Both handlers are emptied, whichever was called, or a later ad elsewhere would start this
    // opening again.
    SorrikAdManager::Instance()->OnInterstitialAddClosed({});
    SorrikAdManager::Instance()->OnInterstitialAddFailed({});
    PlayTransitionEffect();
}

// Calls itself again through the reward screen's callback until no tier is payable. With two tiers
// owed it runs three times: two rewards, then the animation. This ends only because a paid tier is
// no longer claimable.
void ResultScreen::PlayTransitionEffect() {
    // The callbacks of an ad or a reward can arrive after the screen was closed.
    if (!IsActive())
        return;
    if (const auto tier = PayableTier())
        UIHandler::Instance()->rewardScreen->SetUpRewardScreen(*tier, {this, &ResultScreen::PlayTransitionEffect});
    else
        screenTransitions->PlayAnimation();
}

void ResultScreen::GraduallyIncreaseCoinCountAndXp() {
    StartXpFill();
    UIHandler::Instance()->IncreasCoinAndScoreCountGradually();
}

void ResultScreen::AnimateCoins() {
    // The coins belong to the score tab, and PanelButtonOnClick stops them when the other tab
    // opens.
    if (scorePanel->IsActive())
        coinAnimator->AnimateCoins();
}

void ResultScreen::PanelButtonOnClick(Tab tab) {
    scorePanel->SetActive(tab == Tab::Score);
    SorrikPanel->SetActive(tab == Tab::Sorrik);
    scoreBtnImg->SetSprite(tab == Tab::Score ? selectedSprite : defaultSprite);
    sorrikBtnImg->SetSprite(tab == Tab::Sorrik ? selectedSprite : defaultSprite);
    if (tab == Tab::Sorrik)
        coinAnimator->DisableAllCoins();
}

// The second argument counts only when folding: true resets the size, false runs the shrinking
// animation. Unfolding is skipped for a player whose Sorrik is active and while the result
// tutorial is due.
void ResultScreen::CheckIfSorrikIsEnabled(bool shouldEnable, bool shouldSuddenReset) {
    if (shouldEnable) {
        if (!UserDetail::Profile().IsSorrikActive() && !GameController::GetInstance()->ShowResultScreenTutorial)
            sorrikEnableMessage->ExpandPanelAnimation(SORRIK_MESSAGE_TIME);
    } else if (shouldSuddenReset) {
        sorrikEnableMessage->ResetSize();
    } else {
        sorrikEnableMessage->SuddenForceShrinkPanelAnimation();
    }
}

void ResultScreen::SetHighScoreAlpha(float alpha) {
    highScoreText->SetAlpha(alpha / OPAQUE_ALPHA);
}

} // namespace game
