#pragma once

#include "game/Engine.h"

namespace game {

class PriceButtons;

/// The store screen's buttons for real money.
class SetItemPrice : public Component {
public:
    /// Shows every button with its price, beside the old one while a sale is on.
    void SetPrices();
    // These hide the buttons of what is owned. Position 0 is no ads, and 1 double coins.
    void OnPremiumPurchaseSuccess(int index);
    void OnRiyadPurchased();

    Event<int /*productIndex*/> onBuy;

private:
    void Bind(Binder& scene) override;
    std::vector<Ref<PriceButtons>> AllButtons() const;

    std::vector<Ref<PriceButtons>> premiumPurchaseButtons, bundlePriceButtons;
    Ref<PriceButtons> riyadPurchaseButton;
};

} // namespace game
