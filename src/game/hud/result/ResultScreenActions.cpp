/*
 * Handles the result screen's buttons: replaying, going home, the shop, sharing and the video that
 * pays the run's coins again. Replay and home first ask ShowOwedLevelUp; if it takes over, the
 * chosen move is handed to it for later, otherwise the move is made at once. The ad path runs from
 * ShowAdButton through OnAdButtonPressed to RewardAdSuccess, which credits the profile.
 */
#include "game/hud/result/ResultScreen.h"

#include "engine/base/Saturating.h"
#include "engine/base/Strings.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/hud/result/ShareScore.h"
#include "game/hud/run/UIHandler.h"
#include "game/services/ads/SorrikAdManager.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/screens/ShopScreen.h"
#include "game/shop/screens/StoreScreen.h"
#include "game/ui/effects/CoinAnimation.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/popups/InternetConnection.h"

namespace game {

void ResultScreen::BindActions(Binder& scene) {
    adBtn = engine::ui::BindClick(scene, "adBtn", {this, &ResultScreen::OnAdButtonPressed})->GetObject();
    scene.Operation("RestartGame", {this, &ResultScreen::RestartGame});
    scene.Operation("BackToMainMenu", {this, &ResultScreen::BackToMainMenu});
    scene.Operation("MainmenuOnClick", {this, &ResultScreen::MainmenuOnClick});
    scene.Operation("StoreOnClick", {this, &ResultScreen::StoreOnClick});
    scene.Operation("BoostOnclick", {this, &ResultScreen::BoostOnclick});
    scene.Operation("ShareOnCLick", {this, &ResultScreen::ShareOnCLick});
    scene.Operation("OnFacebookLoginClick", {this, &ResultScreen::OnFacebookLoginClick});
    scene.Operation("ShowGlobalLeaderBoard", {this, &ResultScreen::ShowGlobalLeaderBoard});
    scene.Operation("DebugDemo", {this, [this] { RewardAdSuccess(ReviveType::Ads); }});
}

void ResultScreen::ShowAdButton() {
    // Offered when the run earned coins, the network is up and a video is loaded. runHadCoins is
    // set by UpdateXpData, which therefore has to run first.
    adBtn->SetActive(runHadCoins && InternetConnection::IsAvailable() &&
                     SorrikAdManager::Instance()->IsRewardedVideoLoaded());
}

void ResultScreen::OnAdButtonPressed() {
    SorrikAdManager::Instance()->ShowRewardReviveAds({this, &ResultScreen::RewardAdSuccess}, {});
    coinAnimator->DisableAllCoins();
}

void ResultScreen::RewardAdSuccess(ReviveType) {
    // Hidden before the payment, so the button cannot be pressed again unless ShowAdButton brings
    // it back.
    adBtn->SetActive(false);
    // The amount is read back from the label, so the label has to hold a number that parses: "120"
    // adds 120, while text that does not parse adds nothing.
    const int extra = engine::ParseInt(coinText->GetText()).value_or(0);
    UIHandler::Instance()->OnWatchingRewardAdd(extra, extra);
    // A reference into the profile, so the addition changes the stored balance and the report
    // below sends the new total.
    int& balance = UserDetail::Profile().coinCount;
    engine::AddSaturating(balance, extra);
    AnalyticManager::ReportCoinsIncreased(balance, CoinIncreasedTriggerPoint::ResultScreen, extra);
}

void ResultScreen::ShareOnCLick() {
    Log::Print("High Score : {}", ScoreManager::GetInstance()->totalScore());
    ShareScore();
    AnalyticManager::Report(AnalyticParameterName::Share_Native, AnalyticParameterName::Result);
}

void ResultScreen::RestartGame() {
    AudioManager::PlayButtonSound();
    if (!ShowOwedLevelUp({this, &ResultScreen::PlayAgain}))
        PlayAgain();
}

void ResultScreen::PlayAgain() {
    // An offer may come before the run; a level-up that opened behind it would go on to cover the road.
    xpFill.Stop();
    // The run starts when a receiver of the broadcast calls this back. The player may have left
    // the screen by then, and the check drops the call.
    const auto playAgain = [this] {
        if (!IsActive())
            return;
        GameController::GetInstance()->RaiseOnGameOver();
        UIHandler::Instance()->RestartGame();
    };
    EventConstants::ActivateDynamicPopUp.Broadcast({this, playAgain});
}

void ResultScreen::BackToMainMenu() {
    if (!ShowOwedLevelUp({this, &ResultScreen::LeaveForHome}))
        LeaveForHome();
}

void ResultScreen::LeaveForHome() {
    UIHandler::Instance()->BacktoMainMenu();
}

void ResultScreen::MainmenuOnClick() {
    ScreenFactory::Instance()->Activate<MainMenuScreen>();
    ScreenFactory::Instance()->Deactivate(*this);
}

void ResultScreen::StoreOnClick() {
    AudioManager::Play(&AudioManager::shopTap);
    ScreenFactory::Instance()->Activate<ShopScreen>();
}

void ResultScreen::BoostOnclick() {
    AudioManager::Play(&AudioManager::shopTap);
    StoreScreen::screentoActivate = StoreScreen::StoreEnumType::PowerupScreen;
    ScreenFactory::Instance()->Activate<ShopScreen>()->Show<ShopBoostersScreen>();
}

// Tells whether the settings or the store is showing, not whether this screen is.
bool ResultScreen::CheckScreenActive() const {
    const UIHandler& hud = *UIHandler::Instance();
    return hud.CheckScreenActive(UIHandler::ScreenState::Settings) ||
           hud.CheckScreenActive(UIHandler::ScreenState::Store);
}

} // namespace game
