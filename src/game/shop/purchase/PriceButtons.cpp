/*
 * Puts a product's price on one of two buttons and raises onBuy with the product's index on a tap.
 * Price and sale are read at the moment of the Show call, so a later change appears only after
 * another call.
 */
#include "game/shop/purchase/PriceButtons.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/shop/purchase/StoreUtil.h"

namespace game {

REGISTER_COMPONENT(PriceButtons);

void PriceButtons::Bind(Binder& scene) {
    scene.RequiredValue("productIndex", productIndex);
    scene.Field("normalButton", normalButton);
    scene.Field("offerButton", offerButton);
    scene.Field("priceText", priceText);
    scene.Field("oldPriceText", oldPriceText);
    scene.Field("offerPriceText", offerPriceText);
    scene.Operation("Buy", {this, [this] { onBuy.Raise(productIndex); }});
}

void PriceButtons::ShowPrice() {
    priceText->SetText(StoreUtil::PriceLabel(productIndex));
    Show(true, false);
}

void PriceButtons::ShowOfferPrice() {
    const std::string price = StoreUtil::PriceLabel(productIndex);
    // The store's label is already the sale price. The old price is worked out from it and the
    // discount.
    oldPriceText->SetText(StoreUtil::GetPriceWithCurrency(price, StoreUtil::ACTIVE_DISCOUNT));
    offerPriceText->SetText(price);
    Show(false, true);
}

void PriceButtons::ShowCurrentPrice() {
    if (StoreUtil::IsDiscountActive())
        ShowOfferPrice();
    else
        ShowPrice();
}

void PriceButtons::Show(bool normal, bool offer) {
    normalButton->SetActive(normal);
    offerButton->SetActive(offer);
}

} // namespace game
