/*
 * Sells one permanent product from a list cell. A press goes through ItemPurchase, which checks
 * the connection, shows the loading screen and hands the product to PurchaseController;
 * OnPurchaseSuccess then marks the cell and reports the purchase to IapModule. The cell holds the
 * master id while PurchaseController takes the product index, so the two must not be mixed.
 */
#include "game/shop/screens/StoreItem.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/backend/modules/IapModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/screens/StoreScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"

namespace game {

REGISTER_COMPONENT(StoreItem);

namespace {

constexpr float LOADING_TIME = 10;

} // namespace

void StoreItem::Bind(Binder& scene) {
    scene.RequiredValue("iapId", iapId);
    scene.Value("iapCost", iapCost);
    scene.Field("purchaseButton", purchaseButton);
    scene.Field("itemCost", itemCost);
    scene.Operation("ItemPurchase", {this, &StoreItem::ItemPurchase});
}

bool StoreItem::CheckIsPurchased(int id) {
    const auto purchases = PurchaseController::Instance();
    return (id == Products::REMOVE_ADS && purchases->isAdsRemoved) ||
           (id == Products::DOUBLE_COINS && purchases->isDoubleCoin);
}

void StoreItem::ItemPurchase() {
    if (!InternetConnection::IsAvailable())
        return noInternetConnection.Raise();
    LoadingScreen::Show();
    // An earlier press may still have its timer running, which would hide the new loading screen
    // too soon: after presses at 0 and 8 seconds it would go at 10 instead of 18.
    StopAllRoutines();
    StartRoutine(HideLoadingLater());
    StoreScreen::purchaseItemId = iapId;
    StoreScreen::purchaseItemCost = iapCost;
    AudioManager::PlayButtonSound();
    // PurchaseController wants the product index, so master id 2 would be passed as 1.
    if (iapId == MasterIapIds::REMOVE_ADS || iapId == MasterIapIds::DOUBLE_COINS)
        PurchaseController::Instance()->PurchaseNonConsumableProduct(iapId - 1, {this, &StoreItem::OnPurchaseSuccess},
                                                                     IapTriggerPoint::ShopScreen);
    else
        Log::Print("A store cell cannot sell the master id {}", iapId);
}

Routine StoreItem::HideLoadingLater() {
    co_await engine::Seconds(LOADING_TIME);
    LoadingScreen::Hide();
}

void StoreItem::OnPurchaseSuccess(bool) {
    purchaseButton->SetInteractable(false);
    itemCost->SetText("purchased");
    UserDetail::Profile().isRemoveAdPurchased = true;
    IapModule::IapPurchase(iapId, iapCost, "");
    // Double coins bring the removal of ads with them, so both master ids are reported.
    if (iapId == MasterIapIds::DOUBLE_COINS)
        IapModule::IapPurchase(MasterIapIds::REMOVE_ADS, iapCost, "");
    onNonConsumablePurchase.Raise();
}

} // namespace game
