#pragma once

#include "game/shop/offers/BaseOfferData.h"
#include "game/shop/offers/OfferLook.h"
#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Text;
}

namespace game {
class InAppOffer;
}

/// What announces a store-wide sale.
namespace game::InAppOffers {

struct Offer {
    static constexpr int NO_ID = -1;

    /// A text key.
    std::string offerName;
    bool hasDataStored = false;
    int offerId = NO_ID;
    double discount = 0;
};

/// In markup: `SaleScreen`.
class OfferScreen : public ScreenBase {
public:
    void SetLook(const OfferLook& look);
    void ActivateAsNotification(const Offer& offer);
    void Enable(InAppOffer& owner);
    /// Also lets the pop-up queue go on.
    void Deactivate() override;
    void OnCloseButtonClick();

    Action OnComplete;

protected:
    void Bind(Binder& scene) override;
    virtual void OnBuyClick();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Also when the language changes while it shows, as it may when the profile comes from the server.
    void ShowLanguagePanel();

    Ref<engine::ui::Text> offerName, discountText, engPanel, arabicPanel;
    Ref<engine::ui::Image> picture;
    Ref<InAppOffer> inAppOffer;
};

class IOfferSystem : public Component {
public:
    virtual void ActivateSystem(const IapDiscountOfferData& data, InAppOffer& owner, bool isShowImmediately) = 0;
    virtual void ShowOffer() = 0;

protected:
    Offer activeOffer;
};

class StarterPackOffer : public IOfferSystem {
public:
    void ActivateSystem(const IapDiscountOfferData& data, InAppOffer& owner, bool isShowImmediately) override;
    void ShowOffer() override;
    /// Only the first call counts.
    void SetOfferData(const IapDiscountOfferData& data);
    void InvokeOnComplete() { std::exchange(offerScreen->OnComplete, {})(); }
    void GetBackgroundImage(const std::string& imagePath);

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;

    Ref<OfferScreen> offerScreen;
    Ref<InAppOffer> inAppOffer;
};

/// Flies its widget in from `initialPos`, growing, each time it is shown.
class OfferPanelAnim : public Component {
    void Bind(Binder& scene) override;
    void OnEnable() override;

    Vec3 initialPos{0};
    bool forceSetToFinalPos = false;
};

} // namespace game::InAppOffers
