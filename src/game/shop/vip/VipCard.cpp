/*
 * Drives one card that sells a subscription tier. Bind reads the product's index and derives the
 * tier from it; RefreshButtons then shows either the active mark or the price button. A press goes
 * through OnBuyButtonClicked to PurchaseController, which reports back to OnSubscriptionSuccess.
 * After a success the card posts two separate requests to the server, one for the tier and one for
 * the removal of ads.
 */
#include "game/shop/vip/VipCard.h"

#include "engine/scene/Binder.h"
#include "game/backend/modules/IapModule.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/purchase/PriceButtons.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/shop/screens/StoreScreen.h"
#include "game/shop/vip/StoreData.h"
#include "game/ui/popups/LoadingScreen.h"

namespace game {

REGISTER_COMPONENT(VipCard);

void VipCard::Bind(Binder& scene) {
    scene.RequiredValue("iapIndex", iapIndex);
    // Needs `iapIndex` from the line before. RefreshButtons compares tiers, not products.
    vipType = StoreData::TierOfProduct(iapIndex);
    scene.Field("buyButton", buyButton);
    scene.Field("activeMark", activeMark);
    buyButton->onBuy.Add({this, &VipCard::OnBuyButtonClicked});
}

void VipCard::OnEnable() {
    EventConstants::VipSubscriptionPurchased.AddListener({this, &VipCard::RefreshButtons});
    // A disabled card hears no purchase events, so it has to catch up with the active tier here.
    RefreshButtons();
}

void VipCard::OnDisable() {
    EventConstants::VipSubscriptionPurchased.RemoveListener({this, &VipCard::RefreshButtons});
}

void VipCard::RefreshButtons() {
    const bool isActive = StoreData::ActiveTier() == vipType;
    activeMark->SetActive(isActive);
    if (isActive)
        buyButton->Hide();
    else
        buyButton->ShowCurrentPrice();
}

void VipCard::OnBuyButtonClicked(int index) {
    // The check comes before the loading screen, so a press without a connection starts nothing.
    if (!StoreUtil::RequireConnection())
        return;
    LoadingScreen::Show();
    AudioManager::PlayButtonSound();
    PurchaseController::Instance()->PurchaseSubscriptionProduct(index, {this, &VipCard::OnSubscriptionSuccess},
                                                                IapTriggerPoint::ShopScreen);
}

void VipCard::OnSubscriptionSuccess(bool isSuccess) {
    Log::Print("OnSubscriptionSuccess isSuccess  :{}", isSuccess);
    EventConstants::VipRemoveAds.Broadcast();
    EventConstants::VipSubscriptionPurchased.Broadcast();
    if (!isSuccess)
        return;
    // The server hears only of purchases that succeeded.
    ReportTier();
    StoreUtil::ShowPurchaseSuccess();
    ReportAdRemoval();
}

void VipCard::ReportTier() const {
    const auto onFailure = [this](const IapPurchaseResponse& reply) {
        Log::Print("Subscription transation failed! iapIndex : {} reason : {}", iapIndex, reply.infoMessage);
    };
    IapModule::CreateIapPurchaseRequest(MasterIapIds::OfVipProduct(iapIndex), 0, "")
        .OnSuccess([](const IapPurchaseResponse&) { Log::Print("Successfully updated to Server"); })
        .OnFailure({this, onFailure})
        .RequestPost();
}

// Posts the removal of ads as a purchase of its own, whatever becomes of ReportTier's request. The
// store screen's event is raised only once the server has accepted it.
void VipCard::ReportAdRemoval() {
    IapModule::CreateIapPurchaseRequest(MasterIapIds::REMOVE_ADS, 0, "")
        .OnSuccess([](const IapPurchaseResponse& reply) {
            Log::Print("Purchase success {}", reply.infoMessage);
            StoreScreen::onRemoveAdPurchased.Raise();
        })
        .OnFailure([](const IapPurchaseResponse&) { Log::Print("Purchase failed"); })
        .RequestPost();
}

} // namespace game
