#pragma once

#include "engine/storage/Json.h"
#include "game/shop/offers/BaseOfferData.h"
#include "game/shop/offers/INotification.h"

namespace game {

namespace InAppOffers {
class IOfferSystem;
}

/// The remote value "iap_discount_offer".
struct InAppOfferData {
    /// In percent.
    float discount = 0;
    bool isActive = false;
    int version = 0;
    std::string bundleLink;

    void Fields(engine::JsonFields& f) {
        f("discount", discount)("isActive", isActive)("version", version)("bundleLink", bundleLink);
    }
};

/// A store-wide sale. It is in force from the moment that the pop-up queue has announced it.
class InAppOffer : public Component, public INotification {
public:
    /// Empty unless a sale has been downloaded.
    static Ref<InAppOffer> Instance() { return live; }

    void ShowNotification(Action onClose) override;
    /// Lets the queue go on, once the store that the offer may have opened is closed.
    void Close() override { StartRoutine(CheckForStoreOpen()); }
    bool IsOfferSystemActive() const { return isOfferSystemActive || isStoreOpened; }

    InAppOfferData inAppOfferData;
    /// Empty until the sale has been announced.
    std::optional<IapDiscountOfferData> masterOfferData;
    bool isGameStarted = false;
    bool isOfferSystemActive = false;
    bool isStoreOpened = false;
    bool IsOfferScreenActive = false;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    void GetOfferData();
    void ShowOffer();
    Routine CheckForStoreOpen();

    static inline Ref<InAppOffer> live;

    Ref<InAppOffers::IOfferSystem> iapDiscountOffer;
    Action closed;
};

} // namespace game
