/*
 * Wires the home screen's buttons to what they open. BindDoors pairs button ids with handlers:
 * free functions serve the doors that need no state of the screen, member functions the rest.
 * Screens are opened through ScreenFactory, while play, sync and achievements hand over to the
 * run's HUD or to the login services. An achievement press made while signed out is remembered in
 * isWaitingForSignInCallBack and taken up again by OngoogleLogin.
 */
#include "engine/ui/Widgets.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/login/LoginUtility.h"
#include "game/backend/login/UserLogin.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/hud/run/UIHandler.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/meta/daily/DailyRewardScreen.h"
#include "game/meta/leaderboard/Leaderboardscreen.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/offers/InAppOffer.h"
#include "game/shop/screens/ShopScreen.h"
#include "game/track/cities/LocationSelectionScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/menus/ProfileScreen.h"
#include "game/ui/menus/SettingScreen.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/startup/LanguageSelector.h"

namespace game {

namespace {

namespace Name = AnalyticParameterName;

// The screen is a template argument, so each use is a plain function whose address BindClick can
// take, with nothing captured.
template <class Screen>
void Open() {
    AudioManager::PlayButtonSound();
    ScreenFactory::Instance()->Activate<Screen>();
}

void ShowStore() {
    AnalyticManager::ReportButton(Name::Home_Screen, Name::Store_Button);
    Open<ShopScreen>();
}

// Opens the shop directly at one section. The coin, carpet and feather buttons report the same
// Store_Button as ShowStore does, so the report alone doesn't tell them apart.
template <OfferSection SECTION>
void ShowStoreOffer() {
    AnalyticManager::ReportButton(Name::Home_Screen, Name::Store_Button);
    AudioManager::PlayButtonSound();
    ScreenFactory::Instance()->GetScreen<ShopScreen>()->ActivateAndShow<ShopOffersScreen>(SECTION);
}

void LeaderboardOnClick() {
    ScreenFactory::Instance()->Activate<Leaderboardscreen>();
    AnalyticManager::ReportButton(Name::Home_Screen, Name::Leaderboard_Button);
}

// Opens no screen itself: what follows is up to the listeners of McCtaPressed.
void OnMissionAndChallengePressed() {
    EventConstants::McCtaPressed.Broadcast();
}

} // namespace

void MainMenuScreen::BindDoors(Binder& scene) {
    using engine::ui::BindClick;
    // Kept because the button changes later: the Sorrik methods show and hide it as the tutorials
    // require.
    TaptoPlayButton = BindClick(scene, "TaptoPlayButton", {this, &MainMenuScreen::StartGame});
    syncBtn = BindClick(scene, "syncBtn", {this, &MainMenuScreen::SyncUser});
    goalButton = BindClick(scene, "goalButton", &Open<DailyRewardScreen>);
    missionAndChallengeBtn = BindClick(scene, "missionAndChallengeBtn", &OnMissionAndChallengePressed);
    BindClick(scene, "achievementBtn", {this, &MainMenuScreen::OnAchievementButtonClick});
    BindClick(scene, "shopButton", &ShowStore);
    BindClick(scene, "addCoinsButton", &ShowStoreOffer<OfferSection::CoinPack>);
    BindClick(scene, "carpetPanelBtn", &ShowStoreOffer<OfferSection::CarpetPack>);
    BindClick(scene, "featherPanelBtn", &ShowStoreOffer<OfferSection::FeatherPack>);
    BindClick(scene, "settingButton", &Open<SettingScreen>);
    BindClick(scene, "leaderboardButton", &LeaderboardOnClick);
    BindClick(scene, "profileButton", &Open<ProfileScreen>);
    BindClick(scene, "locationButton", &Open<LocationSelectionScreen>);
}

void MainMenuScreen::StartGame() {
    // During the tutorial CheckSorrikFeedTutorial has opened the LanguageSelector, so it has to
    // close before play begins.
    if (GameController::GetInstance()->tutorialEnabled)
        ScreenFactory::Instance()->Deactivate<LanguageSelector>();
    // Instance can come back empty, and then there is no offer to tell about the start.
    if (const auto offer = InAppOffer::Instance())
        offer->isGameStarted = true;
    UIHandler::Instance()->TapToPlay();
}

void MainMenuScreen::SyncUser() {
    Log::Print("[MainMenu] ::: Sync");
    LoadingScreen::Show();
    LoginUtility::UnblockForLogin();
    UserLogin::GetInstance()->CheckGuestLogin();
    // A disabled button can't start a second login check on top of this one.
    syncBtn->SetInteractable(false);
}

void MainMenuScreen::OnAchievementButtonClick() {
    AnalyticManager::ReportButton(Name::Home_Screen, Name::Achievements_Button);
    if (GooglePlayServices::IsSignedIn())
        return AchievementManager::ShowAchievement();
    // Set before sign-in begins, so that a callback that comes at once already finds it.
    isWaitingForSignInCallBack = true;
    GooglePlayServices::GetInstance()->SignInFromSettings();
}

// Refreshes the coins after a login whether or not it was asked for here. The repeated press tests
// IsSignedIn afresh, so achievements open only if the player really is signed in.
void MainMenuScreen::OngoogleLogin(const std::string&, const std::string&) {
    OnCoinCountChange();
    if (isWaitingForSignInCallBack)
        OnAchievementButtonClick();
}

} // namespace game
