/*
 * Gathers the store screen's price buttons of three kinds into one list, to refresh their prices
 * together and to pass their purchases on as a single onBuy event. The owner of the screen listens
 * to that event and hides owned items through the two success methods.
 */
#include "game/shop/screens/SetItemPrice.h"

#include "engine/scene/Binder.h"
#include "game/shop/purchase/PriceButtons.h"

namespace game {

REGISTER_COMPONENT(SetItemPrice);

void SetItemPrice::Bind(Binder& scene) {
    scene.Field("premiumPurchaseButtons", premiumPurchaseButtons);
    scene.Field("bundlePriceButtons", bundlePriceButtons);
    scene.Field("riyadPurchaseButton", riyadPurchaseButton);
    // Must follow the three Field calls, as the list is built from what they filled in.
    for (const Ref<PriceButtons>& buttons : AllButtons())
        buttons->onBuy.Add({this, [this](int index) { onBuy.Raise(index); }});
}

std::vector<Ref<PriceButtons>> SetItemPrice::AllButtons() const {
    // A new vector on each call, but its Refs point at the same buttons, so calls through it reach
    // the real ones.
    std::vector<Ref<PriceButtons>> all = bundlePriceButtons;
    all.insert(all.end(), premiumPurchaseButtons.begin(), premiumPurchaseButtons.end());
    all.push_back(riyadPurchaseButton);
    return all;
}

void SetItemPrice::SetPrices() {
    for (const Ref<PriceButtons>& buttons : AllButtons())
        buttons->ShowCurrentPrice();
}

void SetItemPrice::OnPremiumPurchaseSuccess(int index) {
    premiumPurchaseButtons.at(index)->Hide();
}

void SetItemPrice::OnRiyadPurchased() {
    riyadPurchaseButton->Hide();
}

} // namespace game
