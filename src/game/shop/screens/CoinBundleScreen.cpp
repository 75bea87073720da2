/*
 * Picks the catalogue's coin pack for a shortfall, shows it and sells it. OfferShortfall is the
 * way in for other screens and chooses between the upsell event and this screen. Enabling the
 * screen first fills it for 0 coins and without a callback; the opener's own call of
 * PurchaseRequiredCoins then replaces both.
 */
#include "game/shop/screens/CoinBundleScreen.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(CoinBundleScreen);

void CoinBundleScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("icon", icon);
    scene.Field("cost", cost);
    scene.Field("countText", countText);
    buyBtn = engine::ui::BindClick(scene, "buyBtn", {this, &CoinBundleScreen::OnBuyClick});
}

void CoinBundleScreen::PurchaseRequiredCoins(int coin, Action onComplete) {
    // Stored ahead of the early return, so that Close can run it even if no pack was found.
    whenComplete = std::move(onComplete);
    const Pack* pack = PurchaseController::Catalogue().NearestCoinPack(coin);
    // Without a pack the button is locked, because selectedProduct still holds its earlier value.
    buyBtn->SetInteractable(pack != nullptr);
    if (!pack)
        return;
    selectedProduct = pack->androidProductIndex;
    icon->SetSprite(pack->icon);
    countText->SetText(CountText(pack->count));
    cost->SetText(StoreUtil::PriceLabel(selectedProduct));
}

void CoinBundleScreen::OfferShortfall(Global<bool>& upsellShown, int shortfall, Action onComplete) {
    // The exchange sets the flag and returns its old value, so a flag that was clear leads to the
    // broadcast once, and the next shortfall with the same flag comes here.
    if (!std::exchange(*upsellShown, true))
        EventConstants::IapDynamicPopUp.Broadcast(shortfall, std::move(onComplete));
    else
        ScreenFactory::Instance()->Activate<CoinBundleScreen>()->PurchaseRequiredCoins(shortfall,
                                                                                       std::move(onComplete));
}

void CoinBundleScreen::OnBuyClick() {
    AudioManager::PlayButtonSound();
    PurchaseController::Instance()->PurchaseConsumableProduct(selectedProduct, {this, &CoinBundleScreen::OnSuccess},
                                                              IapTriggerPoint::ReviveScreen);
}

void CoinBundleScreen::OnSuccess(bool) {
    StoreUtil::ShowPurchaseSuccess();
    // The callback is not emptied here, so a second purchase can run it again.
    whenComplete();
}

void CoinBundleScreen::Close() {
    AudioManager::PlayButtonSound();
    // Taken out of the member before it runs, so OnDisable has nothing left to clear while it is
    // at work.
    std::exchange(whenComplete, {})();
    ScreenFactory::Instance()->Deactivate(*this);
}

} // namespace game
