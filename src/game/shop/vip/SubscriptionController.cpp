/*
 * Applies a bought subscription to the profile, records the purchase and tells listeners about it.
 * The product index is turned into a tier, and tier 0 takes a separate path that uploads the
 * cleared profile and raises no event.
 */
#include "game/shop/vip/SubscriptionController.h"

#include "engine/scene/Binder.h"
#include "game/backend/modules/IapModule.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/core/common/Singleton.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/vip/StoreData.h"

namespace game {

REGISTER_COMPONENT(SubscriptionController);

void SubscriptionController::OnCreate() {
    DestroyIfDuplicate(*this);
}

void SubscriptionController::HandleSubscribedProduct(int productIndex, const Callback<bool>& subscriptionSuccess) {
    Log::Print("HandleSubscribedProduct : productIndex :{}", productIndex);
    const int tier = StoreData::TierOfProduct(productIndex);
    // Done before the events, so that listeners already find the new tier in the profile.
    StoreData::SetTier(tier);
    UserDetail::Profile().remaining_vip_auto_revive = tier;

    if (tier == 0) {
        UserDetailsModule::UploadUserData();
        Log::Print("Hey Programmer you are dealing with an unknown subscription pack : {}", productIndex);
    } else {
        PurchaseController::Instance()->isAdsRemoved = true;
        IapModule::IapPurchase(MasterIapIds::OfVipProduct(productIndex), 0, "");
        // The Diamond branch raises the general event itself, so either way that event fires once.
        if (productIndex == Products::VIP_DIAMOND)
            InvokeDiamondSuccessEvent();
        else
            onSubscribedPackPurchased.Raise();
    }
    // Runs after the listeners, so the caller finds their work done.
    subscriptionSuccess(true);
}

void SubscriptionController::InvokeDiamondSuccessEvent() {
    onSubscribedDiamondPack.Raise();
    onSubscribedPackPurchased.Raise();
}

} // namespace game
