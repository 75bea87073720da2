/*
 * Drives the home screen: its counters, bars, texts and badges, and what happens when it is
 * opened, left or paused. Enabling it subscribes to the events and runs a full refresh, which also
 * reruns whenever user details arrive. Activation then announces the menu and starts the
 * notification queue and the button animations. The counters read UserDetail::Profile() anew each
 * time, so a handler needs no data from the event that called it. The doors, ads and Sorrik parts
 * are bound from here and share the same fields.
 */
#include "game/ui/home/MainMenuScreen.h"

#include "engine/base/Saturating.h"
#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/profile/UserDetail.h"
#include "game/companion/care/SorrikActivatePopup.h"
#include "game/companion/care/SorrikFeedScreen.h"
#include "game/companion/care/SorrikProfile.h"
#include "game/companion/flight/SorrikController.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/TutorialController.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/rewards/RewardScreen.h"
#include "game/hud/run/GamePlayScreen.h"
#include "game/hud/run/UIHandler.h"
#include "game/meta/challenges/ChallengeManager.h"
#include "game/meta/daily/DailyRewardCompletePnael.h"
#include "game/meta/daily/NewDailyRewardScreen.h"
#include "game/meta/missions/MissionManager.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/notifications/AndroidLocalNotification.h"
#include "game/services/notifications/NotificationHandler.h"
#include "game/shop/characters/CharacterSelectionScreen.h"
#include "game/shop/characters/OutFitPanel.h"
#include "game/shop/offers/InAppOffer.h"
#include "game/shop/screens/BoostPanel.h"
#include "game/shop/screens/StoreScreen.h"
#include "game/track/cities/EnvironmentManager.h"
#include "game/track/cities/LocationSelectionScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/ExternalHomeScreenButtonHandler.h"
#include "game/ui/popups/AlertpopupScreen.h"
#include "game/ui/startup/LanguageSelector.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/LanguageChoice.h"
#include "game/ui/text/Localizer.h"
#include "game/ui/widgets/ButtonCtc.h"

namespace game {

REGISTER_COMPONENT(MainMenuScreen);

namespace {

constexpr float TAP_TO_PLAY_DELAY = 3;
constexpr float NOTIFICATION_DELAY = 0.5f;

} // namespace

void MainMenuScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("tapToPlayButtonPanel", tapToPlayButtonPanel);
    scene.Field("tapToStart", tapToStart);
    scene.Field("topPanel", topPanel);
    scene.Field("bottomPanel", bottomPanel);
    scene.Field("coinCountText", coinCountText);
    scene.Field("carpetCountText", carpetCountText);
    scene.Field("featherCountText", featherCountText);
    scene.Field("highScoreText", highScoreText);
    scene.Field("carpetImage", carpetImage);
    scene.RequiredValue("carpetSprite", carpetSprite);
    scene.RequiredValue("localizedGoalSprite", localizedGoalSprite);
    scene.Field("locationUnlockedNotifyPanel", locationUnlockedNotifyPanel);
    scene.OptionalField("buttonCtcList", buttonCtcList);
    // userId and userid are two separate labels that differ only in case: SetScrenData fills the
    // first, SetDebug the second.
    scene.Field("userId", userId);
    scene.Field("debugpanel", debugpanel);
    scene.Field("userid", userid);
    scene.Field("externalButtonHandlerOne", externalButtonHandlerOne);
    scene.Field("externalButtonHandlerTwo", externalButtonHandlerTwo);
    // These bind the rest of the fields, such as goalButton and adBtn, which the refresh below
    // uses without a check.
    BindDoors(scene);
    BindAds(scene);
    BindSorrik(scene);
}

void MainMenuScreen::OnCreate() {
    // Gives a resume that had no pause before it a real starting time to count from.
    pausedAt = engine::WallClock::Now();
    // Comes before the reports below, which send their data to analytics.
    AnalyticManager::Initialize(GameVariables::UserId);
    LanguageChoice::ReportToAnalytics();
    if (NotificationHandler::isNotificationAnalyticsPending)
        NotificationHandler::SendAnalytics();
    if (AndroidLocalNotification::isNotificationAnalyticsPending)
        AndroidLocalNotification::CallNotificationAnalytics();
}

void MainMenuScreen::OnStart() {
    // These subscriptions are made once and OnDisable leaves them alone, so the counters follow
    // purchases and rewards made while this screen is hidden. The ones in Listen last only while
    // it is enabled.
    for (Event<>* countersChanged :
         {&DailyRewardCompletePnael::onCoinValueChange, &NewDailyRewardScreen::OnRewardCollected,
          &BoostPanel::onPowerupUpgrade, &OutFitPanel::onCoinCountChange, &StoreScreen::onStorePurchse,
          &UserLogin::onCoinValueChange, &RewardScreen::OnRewardCollected, &SorrikProfile::OnAttibuteUpgraded,
          &LocationSelectionScreen::onCoinValueChanged})
        countersChanged->Add({this, &MainMenuScreen::SetScrenData});
    TutorialController::onTutorialComplete.Add({this, &MainMenuScreen::EnableTutorialPanel});
    EventConstants::SorrikTutorialComplete.AddListener({this, &MainMenuScreen::OnSorrikFeedTutorialComplete});
}

void MainMenuScreen::OnEnable() {
    Listen(true);
    SetScreenOnEnable();
    if (const auto offer = InAppOffer::Instance())
        offer->isGameStarted = false;
    ScreenFactory::Instance()->GetScreen<SorrikFeedScreen>()->Initialize();
}

void MainMenuScreen::OnDisable() {
    Listen(false);
    // Listen has just dropped the Google login handler, so the wait for its callback ends here
    // too.
    isWaitingForSignInCallBack = false;
}

// One list serves both subscribing and unsubscribing, so an event added here is also removed on
// disable. Removal is given the same object and method pair as the subscription. The two helpers
// exist because Event and the EventConstants entries name their calls differently.
void MainMenuScreen::Listen(bool listening) {
    const auto follow = [&](auto& event, auto method) {
        listening ? event.Add({this, method}) : event.Remove({this, method});
    };
    const auto followBus = [&](const auto& event, auto method) {
        listening ? event.AddListener({this, method}) : event.RemoveListener({this, method});
    };
    follow(UserDetail::onUserDetailGet, &MainMenuScreen::SetScreenOnEnable);
    follow(Localizer::OnLanguageChanged, &MainMenuScreen::LocalizeText);
    follow(LanguageSelector::onlanguageChange, &MainMenuScreen::OnLanguageChange);
    follow(GooglePlayServices::ongoogleLogin, &MainMenuScreen::OngoogleLogin);
    follow(CharacterSelectionScreen::onCharacterChange, &MainMenuScreen::OnCharacterChange);
    follow(SorrikController::OnSetSorrikPosition, &MainMenuScreen::OnSetSorrikPosition);
    follow(SorrikActivatePopup::OnFeedPetAction, &MainMenuScreen::DisableSorrikActivatePopup);
    follow(SorrikProfile::OnFeedPetAction, &MainMenuScreen::DisableSorrikActivatePopup);
    followBus(EventConstants::CharacterChange, &MainMenuScreen::OnCharacterChange);
    followBus(EventConstants::ItemsModified, &MainMenuScreen::OnCoinCountChange);
    followBus(EventConstants::SorrikFeedTimeEnd, &MainMenuScreen::SorrikFeedTimeEnd);
}

// Runs on enabling and again each time onUserDetailGet fires, so every step here has to bear
// repetition.
void MainMenuScreen::SetScreenOnEnable() {
    ScreenFactory::Instance()->Deactivate<LanguageSelector>();
    engine::CallAfter(TAP_TO_PLAY_DELAY, {this, &MainMenuScreen::ShowTapToPlay});
    // During a tutorial the bars stay hidden until onTutorialComplete calls EnableTutorialPanel.
    if (GameController::GetInstance()->IsAnyTutorialOn())
        ShowBars(false);
    else
        EnableTutorialPanel();

    // The watch loops without end, so a repeated refresh would otherwise leave several of them
    // running side by side. A fresh one also asks for the ad status again.
    connectionWatch.Stop();
    connectionWatch = StartRoutine(WatchConnection());
    CheckSorrikFeedTutorial();
    SetScrenData();
    // A city unlocked by the last run, or before a relaunch, is news before the city screen is ever opened.
    CheckLocationUnlock();
    LocalizeText();
    // Without a runner the carpet picture stays as it is until a character change is announced.
    if (const auto runner = GameController::Runner())
        OnCharacterChange(runner->GetCharacterId());
}

void MainMenuScreen::Activate() {
    // Returns early when the screen is already showing, but the steps below still run.
    ScreenBase::Activate();
    EventConstants::InMainMenu.Broadcast(true);
    StartRoutine(StartNotificationQueue());
    OnCoinCountChange();
    // The animation loop ends by itself only when the button list is empty, so a second start
    // would animate the same buttons twice over.
    if (!callToAction.IsRunning())
        callToAction = StartRoutine(CallToAction());
}

// SendBackKey raises isBackButtonPressed around the handler, which is how this method tells the
// back key from a plain close. With the key pressed and no run going on, the quit question opens
// and the base method is not called, so the menu stays active. In the other cases the base method
// hides it.
void MainMenuScreen::Deactivate() {
    ScreenFactory& screens = *ScreenFactory::Instance();
    if (UIHandler::isBackButtonPressed && !screens.GetScreen<GamePlayScreen>()->IsRunning())
        screens.Activate<AlertpopupScreen>()->DisplayLocalizedMessage();
    else
        ScreenBase::Deactivate();
    EventConstants::InMainMenu.Broadcast(false);
}

Routine MainMenuScreen::StartNotificationQueue() {
    co_await engine::Seconds(NOTIFICATION_DELAY);
    Log::Print("[Notification] :: HomeScreen");
    EventConstants::ActivateNotificationQueue.Broadcast();
}

Routine MainMenuScreen::CallToAction() {
    while (!buttonCtcList.empty())
        for (const auto& button : buttonCtcList) {
            co_await button->DoAnimOperation();
            // Gives control back on each turn. If an animation finished at once, the endless loop
            // would otherwise hold up the frame.
            co_await engine::NextFrame();
        }
}

void MainMenuScreen::OnApplicationPause(bool paused) {
    const engine::DateTime now = engine::WallClock::Now();
    if (paused)
        pausedAt = now;
    else {
        // The seconds left to wait, which a long pause uses up.
        int& remaining = UserDetail::Profile().dailyRewardTime;
        // With 100 seconds left, a pause of 30 leaves 70, and a pause of 500 gives -400, which is
        // raised to 0. The saturating sum keeps the subtraction from overflowing.
        remaining = std::max(engine::SaturatingSum(remaining, -static_cast<int>((now - pausedAt).TotalSeconds())), 0);
    }
}

// The sync button is the opposite of the rest: it shows just while the bars are hidden. The state
// of adBtn is provisional, since the connection watch switches it off on its first pass and on
// again only when an ad may be watched.
void MainMenuScreen::ShowBars(bool shown) {
    Log::Print("[MainMenu] ::: Tutorial Disable");
    topPanel->SetActive(shown);
    bottomPanel->SetActive(shown);
    adBtn->GetObject().SetActive(shown);
    syncBtn->GetObject().SetActive(!shown);
}

void MainMenuScreen::EnableTutorialPanel() {
    ShowBars(true);
    // Also before a sign-in: the missions screen then says how to get them, where a dead button would say nothing.
    missionAndChallengeBtn->SetInteractable(true);
    // Either manager may be absent, and then its fetch is skipped.
    if (const auto missions = engine::FindSingleton<MissionManager>())
        missions->Fetch();
    if (const auto challenges = engine::FindSingleton<ChallengeManager>())
        challenges->Fetch();
}

void MainMenuScreen::LocalizeText() {
    // During a tutorial the label keeps the key it already has.
    if (!GameController::GetInstance()->IsAnyTutorialOn())
        tapToStart->SetKey("TAP_TO_START");
    // Index 1 is the Arabic picture and 0 serves every other language, so the list needs both
    // entries or at() throws.
    goalButton->Icon()->SetSprite(localizedGoalSprite.at(Localizer::IsArabic() ? 1 : 0));
}

void MainMenuScreen::OnLanguageChange() {
    tapToStart->SetKey("TAP_TO_START_TUTORIAL");
}

void MainMenuScreen::SetScrenData() {
    const UserData& profile = UserDetail::Profile();
    OnCoinCountChange();
    highScoreText->SetText(CountText(profile.highScore));
    CheckSorrikAttributeUpgardeAndSetnitification();
    userId->SetText(fmt::format("userId{}", *GameVariables::UserId));
}

void MainMenuScreen::OnCoinCountChange() {
    const UserData& profile = UserDetail::Profile();
    coinCountText->SetText(CountText(profile.coinCount));
    carpetCountText->SetText(CountText(profile.carpetCount));
    // The feather count feeds two labels, because feathers are also the pet's food.
    featherCountText->SetText(CountText(profile.FeatherCount));
    totalPetFoodCount->SetText(CountText(profile.FeatherCount));
}

void MainMenuScreen::OnCharacterChange(int playerId) {
    // Ids count from 1 and wrap around: with five sprites, id 1 gives index 0 and id 6 gives 5 % 5
    // = 0. Id 0 is raised to index 0, since a negative number would turn into a huge unsigned one.
    // The list must not be empty, as the remainder would then divide by zero.
    carpetImage->SetSprite(carpetSprite.at(std::max(playerId - 1, 0) % carpetSprite.size()));
}

// The badge shows for a city that is unlocked but not yet viewed, or when the coins suffice for a
// still locked Dammam. OnCoinCountChange does not rerun this, so a new balance alone leaves the
// badge as it was.
void MainMenuScreen::CheckLocationUnlock() {
    const UserData& profile = UserDetail::Profile();
    const bool hasUnseenCity = std::ranges::any_of(profile.environmentDetails, [](const auto& city) {
        return city.second && !EnvironmentManager::IsUnlockedAndViewed(city.first);
    });
    const bool canBuyDammam = profile.coinCount >= EnvironmentManager::DAMMAM_UNLOCK_COUNT &&
                              !EnvironmentManager::IsUnlocked(GameplayRoadTheme::Dammam);
    locationUnlockedNotifyPanel->SetActive(hasUnseenCity || canBuyDammam);
}

void MainMenuScreen::AddButtons(const engine::Template& button, Action onClick) {
    // The first holder takes three buttons and the second the next three. The action is passed as
    // a copy, so it is still intact for the second try.
    if (!externalButtonHandlerOne->AddButton(button, onClick))
        externalButtonHandlerTwo->AddButton(button, onClick);
}

void MainMenuScreen::SetDebug() {
    // Each call flips the panel, and the id is written on both turns.
    debugpanel->SetActive(!debugpanel->IsActiveSelf());
    userid->SetText(fmt::to_string(*GameVariables::UserId));
}

} // namespace game
