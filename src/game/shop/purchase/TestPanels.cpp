/*
 * Lets someone buy the two non-consumable products by hand and see the result on the buttons. Both
 * buying panels go through BuyUnlessOwned, which checks ownership before it turns to
 * PurchaseController; their callbacks then lock the button or redraw the panel. EnableIAP stands
 * apart and just shows an object.
 */
#include "game/shop/purchase/TestPanels.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/shop/screens/StoreItem.h"

namespace game {

REGISTER_COMPONENT(PurchaseDemo);
REGISTER_COMPONENT(PurchasePanel);
REGISTER_COMPONENT(EnableIAP);

namespace {

// A product already owned is reported at once, without a purchase. Otherwise just the two products
// named here can be bought: for another index nothing happens, and onOwned is not called.
void BuyUnlessOwned(int index, const Callback<bool>& onOwned) {
    if (StoreItem::CheckIsPurchased(index))
        onOwned(true);
    else if (index == Products::DOUBLE_COINS || index == Products::REMOVE_ADS)
        PurchaseController::Instance()->PurchaseNonConsumableProduct(index, onOwned, IapTriggerPoint::ShopScreen);
}

} // namespace

void PurchaseDemo::Bind(Binder& scene) {
    int productIndex = 0;
    scene.RequiredValue("productIndex", productIndex);
    scene.Sibling(button);
    // The index is captured by value, because the local variable is gone by the time of a click.
    button->onClick.Add({this, [this, productIndex] { Purchase(productIndex); }});
}

void PurchaseDemo::Purchase(int val) {
    BuyUnlessOwned(val, {this, [this](bool) { button->SetInteractable(false); }});
}

void PurchasePanel::Bind(Binder& scene) {
    scene.Field("prices", prices);
    const auto bindBuy = [&](std::string_view id, int index) {
        return engine::ui::BindClick(scene, id, {this, [this, index] { PurchaseNonConsumeProduct(index); }});
    };
    doubleCoinButton = bindBuy("doubleCoinButton", Products::DOUBLE_COINS);
    adsButton = bindBuy("adsButton", Products::REMOVE_ADS);
}

// A text's position in the list is its product index, so the scene must list them in product
// order.
void PurchasePanel::Refresh() {
    for (int index = 0; const Ref<engine::ui::Text>& price : prices)
        price->SetText(StoreUtil::PriceLabel(index++));
    doubleCoinButton->SetInteractable(!StoreItem::CheckIsPurchased(Products::DOUBLE_COINS));
    adsButton->SetInteractable(!StoreItem::CheckIsPurchased(Products::REMOVE_ADS));
}

void PurchasePanel::PurchaseNonConsumeProduct(int index) {
    BuyUnlessOwned(index, {this, [this](bool) { Refresh(); }});
}

void EnableIAP::Bind(Binder& scene) {
    scene.Field("product", product);
    scene.Operation("EnableProduct", {this, &EnableIAP::EnableProduct});
}

} // namespace game
