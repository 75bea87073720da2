/*
 * Sells a coin bundle to a player who lacks coins. An event brings the missing amount and a
 * callback; the amount is handed to the screen, which on being enabled picks a bundle from its
 * scene records and gives it to the one card. The card shows the bundle and starts the purchase.
 */
#include "game/shop/upsell/IapDynamicPopUp.h"

#include "engine/ui/Widgets.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/ui/text/Counts.h"

namespace game {

REGISTER_COMPONENT(IapDynamicPopUp);
REGISTER_COMPONENT(BundleItem);
REGISTER_COMPONENT(IapDynamicPopUpScreen);

void IapDynamicPopUp::OnCreate() {
    EventConstants::IapDynamicPopUp.AddListener({this, &IapDynamicPopUp::ActivateIapPopUp});
}

void IapDynamicPopUp::ActivateIapPopUp(int requiredCoins, Action callback) {
    if (!IsSwitchedOn())
        return callback();
    // The amount has to be set before the pop-up is shown, since the screen chooses its bundle in
    // OnEnable.
    PopUp->PopUpScreen().As<IapDynamicPopUpScreen>()->SetRequiredCoins(requiredCoins);
    PopUp->ShowPopUp(std::move(callback));
}

void BundleItem::Bind(Binder& scene) {
    scene.Field("bundleImage", bundleImage);
    scene.Field("bundleCost", bundleCost);
    scene.Field("coins", coins);
    scene.Operation("OnBuyBtnClick", {this, &BundleItem::OnBuyBtnClick});
}

void BundleItem::Initialize(const BundleInfo& bundle) {
    // The card keeps its own copy, which the buy button later reads.
    info = bundle;
    Coins = info.coins;
    if (info.icon)
        bundleImage->SetSprite(info.icon);
    coins->SetText(CountText(info.coins));
    bundleCost->SetText(StoreUtil::PriceLabel(info.androidIapId));
}

void BundleItem::OnBuyBtnClick() {
    if (!StoreUtil::RequireConnection())
        return;
    AudioManager::PlayButtonSound();
    // The coin amount is captured by value, so the report names what was bought even if the card
    // has been given another bundle by then.
    const auto onDelivered = [granted = info.coins](bool isSuccess) {
        Log::Print("[DPBundle] ::: Success: {}", isSuccess);
        StoreUtil::ShowPurchaseSuccess();
        AnalyticManager::ReportCoinsIncreased(UserDetail::Profile().coinCount,
                                              CoinIncreasedTriggerPoint::DynamicPopupIAP, granted);
    };
    PurchaseController::Instance()->PurchaseConsumableProduct(
        info.androidIapId, {this, onDelivered}, IapTriggerPoint::DynamicIapPopup, Goods{.coins = info.coins});
}

void IapDynamicPopUpScreen::Bind(Binder& scene) {
    DynamicPopUpScreen::Bind(scene);
    scene.Field("bundlePrefab", bundlePrefab);
    scene.Records("bundle", [this](Binder& record) {
        BundleInfo& bundle = bundles.emplace_back();
        record.Value("icon", bundle.icon);
        record.RequiredValue("androidIapId", bundle.androidIapId);
        record.RequiredValue("coins", bundle.coins);
    });
    // GetFeasibleBundle dereferences the smallest element, which needs at least one bundle.
    if (bundles.empty())
        scene.Fail("there is no <bundle> to offer");
}

const BundleInfo& IapDynamicPopUpScreen::GetFeasibleBundle() const {
    // The gap is absolute, so a bundle smaller than the shortage can win: with 600 missing, 500
    // (gap 100) beats 1000 (gap 400).
    const auto gap = [this](const BundleInfo& bundle) { return std::abs(bundle.coins - requiredCoins); };
    return *std::ranges::min_element(bundles, {}, gap);
}

void IapDynamicPopUpScreen::OnEnable() {
    DynamicPopUpScreen::OnEnable();
    bundlePrefab->Initialize(GetFeasibleBundle());
}

} // namespace game
