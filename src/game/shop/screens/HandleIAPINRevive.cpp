/*
 * Fills a list of coin points with amounts and prices, and keeps its buttons in step with the
 * connection. While the panel is enabled, a routine polls ten times a second and switches between
 * the offline cover and live buttons. A tap puts up the loading screen for a limited time, and a
 * coin purchase announced by the purchase controller credits the profile and informs the revive
 * screen.
 */
#include "game/shop/screens/HandleIAPINRevive.h"

#include "engine/base/Saturating.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/hud/revive/ReviveScreen.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(HandleIAPINRevive);

namespace {

constexpr float WATCH_INTERVAL = 0.1f;
constexpr float LOADING_TIME = 10;

} // namespace

void HandleIAPINRevive::Bind(Binder& scene) {
    scene.Field("coinValue", coinValue);
    scene.Field("headValue", headValue);
    scene.Field("iapValue", iapValue);
    scene.Field("buttons", buttons);
    scene.Field("offlineText", offlineText);
    scene.Field("blackPanelS", blackPanelS);
    for (int i = 0; i < std::ssize(buttons); ++i)
        buttons.at(i)->onClick.Add({this, [this, i] { PurchaseItem(i); }});
}

void HandleIAPINRevive::OnEnable() {
    PurchaseController::onSuccessfullCoinPurchase.Add({this, &HandleIAPINRevive::OnPurchased});
    // A button's position is also the index passed to the controller and the store. The three text
    // lists need at least as many entries as there are buttons, or at() throws.
    for (int i = 0; i < std::ssize(buttons); ++i) {
        coinValue.at(i)->SetText(CountText(PurchaseController::Instance()->GetCoinValue(i)));
        headValue.at(i)->SetText(CountText(PurchaseController::Instance()->GetHeadValue(i)));
        iapValue.at(i)->SetText(StoreUtil::PriceLabel(i));
    }
    StartRoutine(WatchConnection());
}

void HandleIAPINRevive::OnDisable() {
    PurchaseController::onSuccessfullCoinPurchase.Remove({this, &HandleIAPINRevive::OnPurchased});
    StopAllRoutines();
}

void HandleIAPINRevive::ShowView() {
    // A connection alone is not enough: until the controller reports itself initialised too, the
    // cover stays up and the buttons stay dead.
    const bool isOnline = InternetConnection::IsAvailable() && PurchaseController::Instance()->ISInitialisePurchased();
    if (!isOnline)
        HideLoading();
    offlineText->SetActive(!isOnline);
    blackPanelS->SetActive(!isOnline);
    for (const Ref<engine::ui::Button>& button : buttons)
        button->SetInteractable(isOnline);
}

Routine HandleIAPINRevive::WatchConnection() {
    while (true) {
        ShowView();
        co_await engine::Seconds(WATCH_INTERVAL);
    }
}

void HandleIAPINRevive::PurchaseItem(int pointIndex) {
    AudioManager::PlayButtonSound();
    index = pointIndex;
    if (InternetConnection::IsAvailable())
        StartRoutine(ShowLoadingForAWhile());
    else
        ShowView();
}

Routine HandleIAPINRevive::ShowLoadingForAWhile() {
    loadingScreenEnabled = true;
    LoadingScreen::Show();
    co_await engine::Seconds(LOADING_TIME);
    HideLoading();
}

void HandleIAPINRevive::HideLoading() {
    // Clearing the flag while reading it makes a repeated call do nothing. ShowView comes here at
    // each offline poll, and without the flag it would also hide a loading screen that other code
    // had put up.
    if (std::exchange(loadingScreenEnabled, false))
        LoadingScreen::Hide();
}

void HandleIAPINRevive::OnPurchased(int coins, int headStarts, const std::string&) {
    UserData& profile = UserDetail::Profile();
    engine::AddSaturating(profile.coinCount, coins);
    engine::AddSaturating(profile.headStartCount, headStarts);
    // Reported after the credit, so the total includes it: 500 coins and 200 bought send 700 and
    // 200.
    AnalyticManager::ReportCoinsIncreased(profile.coinCount, CoinIncreasedTriggerPoint::ReviveScreen, coins);
    ScreenFactory::Instance()->GetScreen<ReviveScreen>()->PurchasedIAP();
}

} // namespace game
