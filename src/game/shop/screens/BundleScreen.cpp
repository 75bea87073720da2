/*
 * Sells bundles and tells whoever opened the screen how it ended. Offer activates the screen, then
 * sets message, trigger point and callback; the price buttons lead to ItemPurchase, the close
 * button and the back key to OnclosebtnClick. The callback gets true from the first path and false
 * from the second. Being disabled resets callback and trigger point, so they have to be set anew
 * after each activation.
 */
#include "game/shop/screens/BundleScreen.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/purchase/PriceButtons.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/shop/screens/ExitingBundleCompontes.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Localizer.h"

namespace game {

REGISTER_COMPONENT(BundleScreen);

Ref<BundleScreen> BundleScreen::GetInstance() {
    const auto factory = ScreenFactory::Instance();
    return factory ? factory->GetScreen<BundleScreen>() : nullptr;
}

void BundleScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("messageTxt", messageTxt);
    scene.Field("allExitingBundleCompontes", allExitingBundleCompontes);
    scene.Field("bundlePriceButtons", bundlePriceButtons);
    for (const Ref<PriceButtons>& buttons : bundlePriceButtons)
        buttons->onBuy.Add({this, &BundleScreen::ItemPurchase});
}

void BundleScreen::OnEnable() {
    // Prices and contents are filled in at each opening, not once in Bind, so they follow what the
    // store and the catalogue hold by then.
    for (const Ref<PriceButtons>& buttons : bundlePriceButtons)
        buttons->ShowCurrentPrice();
    ExitingBundleCompontes::ShowAll(allExitingBundleCompontes);
}

// Keeps the next opener from inheriting the callback or trigger point of the last.
void BundleScreen::OnDisable() {
    purchanseCallback = nullptr;
    iapTriggerPoint = IapTriggerPoint::ShopScreen;
}

void BundleScreen::Offer(std::string_view messageKey, Callback<bool> whenClosed, IapTriggerPoint triggerPoint) {
    BundleScreen& bundles = *ScreenFactory::Instance()->Activate<BundleScreen>();
    bundles.SetPopUpMessage(Localizer::GetLocalizedValue(messageKey));
    bundles.SetTriggerScreen(triggerPoint);
    bundles.SetData(Callback<bool>::Unowned([whenClosed = std::move(whenClosed)](bool bought) {
        ScreenFactory::Instance()->Deactivate<BundleScreen>();
        whenClosed(bought);
    }));
}

BundleScreen& BundleScreen::SetPopUpMessage(std::string_view message) {
    messageTxt->SetText(message);
    return *this;
}

void BundleScreen::ItemPurchase(int index) {
    // Checked first, so that without a connection the loading screen does not come up.
    if (!StoreUtil::RequireConnection())
        return;
    LoadingScreen::Show();
    AudioManager::PlayButtonSound();
    // One index names both the catalogue's bundle and the store product. The callback keeps its
    // own copy of the goods, because it runs after this method has returned.
    const Goods goods = PurchaseController::Catalogue().GetExitingBundle(index);
    const auto onConsumableSuccess = [this, goods](bool) {
        // The balance is read when the purchase succeeds, not at the click.
        AnalyticManager::ReportCoinsIncreased(UserDetail::Profile().coinCount, CoinIncreasedTriggerPoint::BundleScreen,
                                              goods.coins);
        purchanseCallback(true);
    };
    PurchaseController::Instance()->PurchaseConsumableProduct(index, {this, onConsumableSuccess}, iapTriggerPoint,
                                                              goods);
}

void BundleScreen::OnclosebtnClick() {
    AudioManager::PlayButtonSound();
    // Emptying the member first lets the callback run from a temporary, so it stays alive when it
    // closes the screen and OnDisable clears the member.
    std::exchange(purchanseCallback, {})(false);
    // A callback given to SetData has to close the screen just after a purchase, so on this path
    // the screen closes itself.
    ScreenFactory::Instance()->Deactivate(*this);
}

} // namespace game
