/*
 * Waits for its turn in the pop-up queue, then hands the sale to the offer system, and keeps the
 * queue's callback until the offer and its store are closed.
 */
#include "game/shop/offers/InAppOffer.h"

#include "engine/scene/Binder.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/offers/StarterPackOffer.h"

namespace game {

REGISTER_COMPONENT(InAppOffer);

void InAppOffer::Bind(Binder& scene) {
    scene.Sibling(iapDiscountOffer);
}

void InAppOffer::OnCreate() {
    if (live)
        return DestroyComponent();
    live = this;
    EventConstants::AddNotification.Broadcast(*this, OFFER_PRIORITY, false);
}

void InAppOffer::ShowNotification(Action onClose) {
    closed = std::move(onClose);
    ShowOffer();
}

void InAppOffer::GetOfferData() {
    masterOfferData.emplace();
    masterOfferData->is_active = inAppOfferData.isActive;
    masterOfferData->offerDiscount = inAppOfferData.discount;
}

void InAppOffer::ShowOffer() {
    GetOfferData();
    if (isGameStarted)
        return;
    isOfferSystemActive = true;
    iapDiscountOffer->ActivateSystem(*masterOfferData, *this, true);
}

Routine InAppOffer::CheckForStoreOpen() {
    while (isStoreOpened)
        co_await engine::NextFrame();
    // The member is emptied before the call, so the same callback cannot run twice if the offer is
    // closed again.
    std::exchange(closed, {})();
}

} // namespace game
