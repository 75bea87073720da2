#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Text;
}

namespace game {

/// A product's two buy buttons, of which at most one shows: the plain one, or that of a sale with the old price on it.
class PriceButtons : public Component {
public:
    Event<int /*productIndex*/> onBuy;

    void ShowPrice();
    void ShowOfferPrice();
    /// The offer price while a sale is on.
    void ShowCurrentPrice();
    void Hide() { Show(false, false); }

private:
    void Bind(Binder& scene) override;
    void Show(bool normal, bool offer);

    int productIndex = 0;
    Ref<Object> normalButton, offerButton;
    Ref<engine::ui::Text> priceText, oldPriceText, offerPriceText;
};

} // namespace game
