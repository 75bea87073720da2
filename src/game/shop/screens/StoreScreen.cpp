/*
 * Runs the store page: shows prices, badges and the coin balance, and starts purchases for coins
 * or real money. Refresh redraws these and records the coins, VIP tier and store readiness it has
 * drawn; OnUpdate compares the records with the live values and calls it again on a difference.
 * Purchases by index pass through Purchase, which picks the goods and the success callback, while
 * pet food is paid from the profile's coins on the spot. The event listeners live from OnEnable to
 * OnDisable, so purchase requests on the bus are served only while the page is open.
 */
#include "game/shop/screens/StoreScreen.h"

#include "engine/base/Saturating.h"
#include "engine/scene/Binder.h"
#include "engine/ui/Scroll.h"
#include "engine/ui/Widgets.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/RestApiMethods.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/purchase/PurchaseScript.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/shop/screens/ExitingBundleCompontes.h"
#include "game/shop/screens/SetItemPrice.h"
#include "game/shop/vip/Example01Scene.h"
#include "game/shop/vip/StoreData.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"
#include "game/ui/widgets/UtilityExtensionMethods.h"

namespace game {

REGISTER_COMPONENT(StoreScreen);

namespace {

struct PetFoodPack {
    int price;
    int feathers;
    std::string_view analyticsKey;
};

// The index is shared with the buttons petFoodBtn1 to petFoodBtn3 and with the amount and
// description texts, so a new pack needs its counterpart in each.
constexpr std::array<PetFoodPack, 3> PET_FOOD_PACKS{{{10000, 5, "pack1"}, {20000, 12, "pack2"}, {40000, 25, "pack3"}}};
/// The other badges promise more, this one a lower price.
constexpr int PET_FOOD_BADGE = 1;

float PetFoodDiscount() {
    return StoreData::ActiveVipData().value_or(VIPData()).discountPercentOnPetFood;
}

// The discount is a fraction, and its coins are cut to a whole number: 0.25 on 10000 takes off
// 2500 and leaves 7500.
int PriceOf(const PetFoodPack& pack) {
    return pack.price - static_cast<int>(PetFoodDiscount() * static_cast<float>(pack.price));
}

} // namespace

void StoreScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    scene.Field("coinCount", coinCount);
    scene.Field("nonVIPObject", nonVIPObject);
    scene.Field("vipObject", vipObject);
    scene.Field("vipType", vipType);
    scene.RequiredValue("vipTypeTextures", vipTypeTextures);
    scene.RequiredValue("allDiscountSprites", allDiscountSprites);
    scene.Field("removeAdsPurchasedMsg", removeAdsPurchasedMsg);
    scene.Field("doubleCoinPurchasedMsg", doubleCoinPurchasedMsg);
    scene.Field("buyLocationPurchasedMsg", buyLocationPurchasedMsg);
    scene.Field("allOfferImages", allOfferImages);
    scene.Field("allOfferTexts", allOfferTexts);
    scene.Field("allPetFoodBtnAmountText", allPetFoodBtnAmountText);
    scene.Field("allPetFoodBtnDescriptionTexts", allPetFoodBtnDescriptionTexts);
    scene.Field("scroll", scroll);
    scene.Field("fadeImageTop", fadeImageTop);
    scene.Field("fadeImageBottom", fadeImageBottom);
    scene.Field("bundleSection", bundleSection);
    scene.Field("allExitingBundleCompontes", allExitingBundleCompontes);
    scene.Sibling(setItemPrice);

    setItemPrice->onBuy.Add({this, &StoreScreen::ItemPurchase});
    engine::ui::BindClick(scene, "vipPanelBtn", OnClickVIPButton);
    for (int i = 0; i < std::ssize(PET_FOOD_PACKS); ++i)
        engine::ui::BindClick(scene, fmt::format("petFoodBtn{}", i + 1), {this, [this, i] { PurchasePetFood(i); }});
}

void StoreScreen::OnEnable() {
    PurchaseController::onSuccessfullCoinPurchase.Add({this, &StoreScreen::OnPurchasesucess});
    onRemoveAdPurchased.Add({this, &StoreScreen::Refresh});
    EventConstants::ItemsModified.AddListener({this, &StoreScreen::Refresh});
    EventConstants::PurchaseItem.AddListener({this, &StoreScreen::ItemPurchase});

    for (int i = 0; const PetFoodPack& pack : PET_FOOD_PACKS)
        allPetFoodBtnDescriptionTexts.at(i++)->SetText(Localizer::Count("FEATHERS", pack.feathers));
    Refresh();
    AudioManager::Play(&AudioManager::shopTap);
    // Besides returning to the top, this drops the closing action of the previous visit, so an
    // opener has to set its own after the screen is enabled.
    MoveSliderTo(0);
}

void StoreScreen::OnDisable() {
    isOfferAvailable = false;
    PurchaseController::onSuccessfullCoinPurchase.Remove({this, &StoreScreen::OnPurchasesucess});
    onRemoveAdPurchased.Remove({this, &StoreScreen::Refresh});
    EventConstants::ItemsModified.RemoveListener({this, &StoreScreen::Refresh});
    EventConstants::PurchaseItem.RemoveListener({this, &StoreScreen::ItemPurchase});
    // Runs last, when the listeners are gone, so an action that raises one of these events no
    // longer reaches this screen.
    OnClosingStoreScreen();
}

void StoreScreen::Deactivate() {
    // The action is taken out before it runs, so it does not run again on a later close, and a new
    // one that it sets itself is kept.
    std::exchange(onClose, {})();
    ScreenBase::Deactivate();
}

void StoreScreen::OnUpdate() {
    // Refresh must store all three values, or the difference would remain and the page would be
    // redrawn on every update.
    if (shownTier != StoreData::ActiveTier() || shownCoins != UserDetail::Profile().coinCount ||
        shownPrices != PurchaseScript::Instance()->IsInitialized())
        Refresh();
    OnScrollValueChanged(scroll->VerticalPosition());
}

void StoreScreen::OnScrollValueChanged(float value) {
    UtilityExtensionMethods::ShowScrollShades(value, *fadeImageTop, *fadeImageBottom);
}

// The action is replaced on every call, even by the empty default. A value other than 0 or 1
// leaves the scroll where it is.
void StoreScreen::MoveSliderTo(int value, Action onClosing) {
    OnClosingStoreScreen = std::move(onClosing);
    if (value == 0)
        scroll->SetVerticalPosition(1);
    else if (value == 1)
        scroll->ScrollToStart(*bundleSection);
}

void StoreScreen::Refresh() {
    shownPrices = PurchaseScript::Instance()->IsInitialized();
    setItemPrice->SetPrices();
    SetNonCosumableButtons();
    SetVipCard();
    UpdateVIPDiscountUI();
    ExitingBundleCompontes::ShowAll(allExitingBundleCompontes);
    UpdateCoinCount();
}

void StoreScreen::SetNonCosumableButtons() {
    const auto purchases = PurchaseController::Instance();
    // A VIP counts as free of ads without having bought the removal.
    const bool hasNoAds = purchases->isAdsRemoved || UserDetail::Profile().is_vip_user;
    removeAdsPurchasedMsg->SetActive(hasNoAds);
    doubleCoinPurchasedMsg->SetActive(purchases->isDoubleCoin);
    buyLocationPurchasedMsg->SetActive(purchases->isRiyadPurchased);
    if (hasNoAds)
        setItemPrice->OnPremiumPurchaseSuccess(0);
    if (purchases->isDoubleCoin)
        setItemPrice->OnPremiumPurchaseSuccess(1);
    if (purchases->isRiyadPurchased)
        setItemPrice->OnRiyadPurchased();
}

void StoreScreen::SetVipCard() {
    shownTier = StoreData::ActiveTier();
    nonVIPObject->SetActive(shownTier == 0);
    vipObject->SetActive(shownTier > 0);
    // Tiers start at 1 and the sprites at 0, so tier 2 takes the second sprite, and the list needs
    // one for each tier.
    if (shownTier > 0)
        vipType->SetSprite(vipTypeTextures.at(shownTier - 1));
}

void StoreScreen::UpdateVIPDiscountUI() {
    const int tier = StoreData::ActiveTier();
    for (int i = 0; i < std::ssize(allOfferImages); ++i) {
        allOfferImages.at(i)->GetObject().SetActive(tier > 0);
        // Without a tier there is no sprite to take: index -1 would make at() throw.
        if (tier == 0)
            continue;
        allOfferImages.at(i)->SetSprite(allDiscountSprites.at(tier - 1));
        const std::string word = Localizer::GetLocalizedValue(i == PET_FOOD_BADGE ? "OFF" : "EXTRA");
        // A discount of 0.2 reads 20% and then the localised word.
        allOfferTexts.at(i)->SetText(fmt::format("{:.0f}% {}", PetFoodDiscount() * 100, word));
    }
    // Runs without a tier as well, so that prices drawn under an earlier discount are replaced.
    for (int i = 0; const PetFoodPack& pack : PET_FOOD_PACKS)
        StoreUtil::ShowCoinPrice(*allPetFoodBtnAmountText.at(i++), PriceOf(pack));
}

void StoreScreen::UpdateCoinCount() {
    shownCoins = UserDetail::Profile().coinCount;
    coinCount->SetText(CountText(shownCoins));
}

void StoreScreen::PurchasePetFood(int buttonIndex) {
    const PetFoodPack& pack = PET_FOOD_PACKS.at(buttonIndex);
    AudioManager::PlayButtonSound();
    AnalyticManager::RegisterPetFoodPurchase(pack.analyticsKey, true, false);

    UserData& profile = UserDetail::Profile();
    const int price = PriceOf(pack);
    // With 7000 coins and a price of 10000, the first shortage asks for a pop-up about the missing
    // 3000. IsIapDpShown is then set, and later shortages scroll to the bundles instead.
    if (profile.coinCount < price) {
        if (!std::exchange(*IsIapDpShown, true))
            return EventConstants::IapDynamicPopUp.Broadcast(price - profile.coinCount, Action());
        AnalyticManager::RegisterPetFoodPurchase(pack.analyticsKey, false, false);
        return MoveSliderTo(1);
    }
    engine::AddSaturating(profile.FeatherCount, pack.feathers);
    AnalyticManager::RegisterPetFoodPurchase(pack.analyticsKey, false, true);
    UserDetail::SpendCoins(price, CoinDecreasedTriggerPoint::ShopScreen);
    AnalyticManager::ReportWithoutDesignEvent("pet_food", "coin_purchase", pack.feathers);
    StoreUtil::ShowPurchaseSuccess();
    onStorePurchse.Raise();
    // This screen listens too, so the broadcast also redraws its own coin count.
    EventConstants::ItemsModified.Broadcast();
}

void StoreScreen::ItemPurchase(int index) {
    Purchase(index, nullptr);
}

void StoreScreen::PurchaseOffer(int index, const Goods& goods) {
    Purchase(index, &goods);
}

// A null promise means that the catalogue decides the goods. A VIP tier or a missing connection
// ends the request before the loading screen appears.
void StoreScreen::Purchase(int index, const Goods* promised) {
    if (Products::IsVip(index))
        return Log::PrintWarning("Product {} is sold on the VIP screen only", index);
    if (!StoreUtil::RequireConnection())
        return;
    LoadingScreen::Show();
    AudioManager::PlayButtonSound();

    const auto purchases = PurchaseController::Instance();
    constexpr IapTriggerPoint HERE = IapTriggerPoint::ShopScreen;
    // Tested before the other permanent products, because its success must also unlock the
    // location through RestApiMethods.
    if (index == Products::RIYADH)
        return purchases->PurchaseNonConsumableProduct(index, OnRiyadWorldSuccess, HERE);
    if (Products::IsPermanent(index))
        return purchases->PurchaseNonConsumableProduct(
            index, [](bool) { StoreUtil::ShowPurchaseSuccess(); }, HERE);

    const MasterIapScriptableObject& catalogue = PurchaseController::Catalogue();
    // A promise outranks the catalogue. The goods are copied, because the callback may run after
    // the caller's object is gone.
    const Goods goods = promised                    ? *promised
                        : Products::IsBundle(index) ? catalogue.GetExitingBundle(index)
                                                    : catalogue.GetGoods(index);
    purchases->PurchaseConsumableProduct(index, {this, [goods](bool) { OnConsumableSuccess(goods); }}, HERE, goods);
}

// Adds no coins itself: it reports them, if there are any, and uploads the user data after raising
// onStorePurchse.
void StoreScreen::OnConsumableSuccess(const Goods& goods) {
    if (goods.coins > 0)
        AnalyticManager::ReportCoinsIncreased(UserDetail::Profile().coinCount, CoinIncreasedTriggerPoint::ShopScreen,
                                              goods.coins);
    onStorePurchse.Raise();
    UserDetailsModule::UploadUserData();
    StoreUtil::ShowPurchaseSuccess();
}

void StoreScreen::OnRiyadWorldSuccess(bool) {
    RestApiMethods::UnlockLocation(static_cast<int>(GameplayRoadTheme::Riyadh), {}, {});
    StoreUtil::ShowPurchaseSuccess();
}

// Both counts stop at the limit of their type instead of wrapping. The coins are added first, so
// the report carries the new balance.
void StoreScreen::OnPurchasesucess(int coins, int headStarts, const std::string&) {
    UserData& profile = UserDetail::Profile();
    engine::AddSaturating(profile.coinCount, coins);
    engine::AddSaturating(profile.headStartCount, headStarts);
    AnalyticManager::ReportCoinsIncreased(profile.coinCount, CoinIncreasedTriggerPoint::ShopScreen, coins);
    onStorePurchse.Raise();
}

void StoreScreen::OnClickVIPButton() {
    AudioManager::PlayButtonSound();
    ScreenFactory::Instance()->Activate<Example01Scene>();
}

void StoreScreen::OnClickCloseButton() {
    isOfferAvailable = false;
    ScreenFactory::Instance()->Deactivate<Example01Scene>();
    Refresh();
}

} // namespace game
