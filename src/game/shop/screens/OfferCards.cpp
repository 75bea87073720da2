/*
 * Draws the rows of the shop's offers and starts their purchases. A card is initialised with a
 * catalogue entry, of which it keeps the common part; the product index in there later selects the
 * price, the bundle's contents and the product to buy. Clicks arrive in the base card, which plays
 * the sound and hands over to the concrete card's OnBuyClick. Cards whose look depends on
 * ownership or VIP state also listen to events and redraw from the kept entry.
 */
#include "game/shop/screens/OfferCards.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Widgets.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/shop/purchase/PurchaseScript.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/text/Counts.h"
#include "game/ui/text/Localizer.h"

namespace game {

// OfferCard and BaseAbstractPack are missing from this list because they leave OnBuyClick pure
// virtual and cannot be instantiated.
REGISTER_COMPONENT(ShopHeader);
REGISTER_COMPONENT(CoinPack);
REGISTER_COMPONENT(FeatherPack);
REGISTER_COMPONENT(CarpetPack);
REGISTER_COMPONENT(ExcitingBundle);
REGISTER_COMPONENT(PremiumPack);

void ShopHeader::Bind(Binder& scene) {
    scene.Field("bgImage", bgImage);
    scene.Field("header", header);
}

void ShopHeader::Initialize(std::string_view titleKey, const engine::ui::Sprite& background, Color titleColor) {
    bgImage->SetSprite(background);
    header->SetKey(titleKey);
    header->SetColor(titleColor);
}

void OfferCard::Bind(Binder& scene) {
    scene.Field("icon", icon);
    scene.Field("nameText", nameText);
    scene.Field("description", description);
    scene.Field("priceText", priceText);
    engine::ui::BindClick(scene, "buyBtn", {this, [this] {
                                                AudioManager::PlayButtonSound();
                                                OnBuyClick();
                                            }});
}

void OfferCard::SetItemInfo(const BaseIap& entry) {
    // Copies just the BaseIap part, so anything a derived entry adds, such as a pack's count, must
    // be read during Initialize. The price, the bundle contents and the purchase all read this
    // copy, which is why SetItemInfo comes first in each Initialize.
    item = entry;
    icon->SetSprite(entry.icon);
    nameText->SetKey(StoreUtil::KeyOf(entry.iap_name));
    description->SetKey(StoreUtil::KeyOf(entry.iap_description));
}

void OfferCard::SetItemPrice() {
    // Remembers the store state the label was made for. OnUpdate compares it with the current
    // state, so the label is rebuilt once per change and not in every frame, and also if the store
    // goes back to uninitialised.
    shownPrice = PurchaseScript::Instance()->IsInitialized();
    priceText->SetText(StoreUtil::PriceLabel(item.androidProductIndex));
}

void OfferCard::OnUpdate() {
    if (shownPrice != PurchaseScript::Instance()->IsInitialized())
        SetItemPrice();
}

// Offline, the callback is dropped without being called and the player gets a popup instead, so
// callers must not count on it for cleanup.
void OfferCard::BuyConsumable(Callback<bool> onSuccess) const {
    if (InternetConnection::IsAvailable())
        PurchaseController::Instance()->PurchaseConsumableProduct(item.androidProductIndex, std::move(onSuccess),
                                                                  IapTriggerPoint::ShopScreen);
    else
        CommonPopUpScreen::GetInstance()->ShowNoInternetPopUp(Localizer::GetLocalizedValue("NO_NETWORK_CONNECTION"), {},
                                                              Localizer::GetLocalizedValue("ALERT"),
                                                              Localizer::GetLocalizedValue("OKAY"));
}

void BaseAbstractPack::Bind(Binder& scene) {
    OfferCard::Bind(scene);
    scene.Field("countText", countText);
}

void BaseAbstractPack::Initialize(const Pack& pack) {
    SetItemInfo(pack);
    SetItemPrice();
    countText->SetText(fmt::format("x {}", CountText(pack.count)));
}

void CoinPack::OnBuyClick() {
    BuyConsumable([](bool) { StoreUtil::ShowPurchaseSuccess(); });
}

void FeatherPack::OnBuyClick() {
    // Captures nothing, so it can run after the shop has closed and the card is destroyed. The
    // broadcast lets listeners elsewhere react without knowing the card.
    BuyConsumable([](bool) {
        StoreUtil::ShowPurchaseSuccess();
        EventConstants::PurchasedFeather.Broadcast();
    });
}

void CarpetPack::OnBuyClick() {
    BuyConsumable([](bool) {
        StoreUtil::ShowPurchaseSuccess();
        EventConstants::PurchasedCarpet.Broadcast();
    });
}

void ExcitingBundle::Bind(Binder& scene) {
    OfferCard::Bind(scene);
    scene.Field("coinCountText", coinCountText);
    scene.Field("featherCountText", featherCountText);
    scene.Field("headStartCountText", headStartCountText);
    scene.Field("carpetCountText", carpetCountText);
}

void ExcitingBundle::Initialize(const IapBundle& bundle) {
    SetItemInfo(bundle);
    // Needs the entry stored by the line above, since the goods are looked up by its product
    // index.
    SetInfo();
    SetItemPrice();
    // The goods of a bundle depend on the VIP tier, so a subscription bought while the card shows
    // has to refill the four counts.
    EventConstants::VipSubscriptionPurchased.AddListener({this, &ExcitingBundle::SetInfo});
}

void ExcitingBundle::SetInfo() {
    const Goods goods = PurchaseController::Catalogue().GetGoods(item.androidProductIndex);
    coinCountText->SetText(CountText(goods.coins));
    featherCountText->SetText(CountText(goods.feathers));
    headStartCountText->SetText(CountText(goods.headStarts));
    carpetCountText->SetText(CountText(goods.carpets));
}

void ExcitingBundle::OnBuyClick() {
    // The name is captured by value and not through the card, which may be gone when the purchase
    // ends. Unowned marks the callback as belonging to no component.
    BuyConsumable(Callback<bool>::Unowned([name = item.iap_name](bool success) {
        Log::Print("[ExcitingBundle] ::: status: {} name:{}", TrueOrFalse(success), name);
        UserDetailsModule::UploadUserData();
        StoreUtil::ShowPurchaseSuccess();
    }));
}

void PremiumPack::Bind(Binder& scene) {
    OfferCard::Bind(scene);
    // The same scene id that the base card binds for clicks, taken here as an object so that it
    // can be hidden once the item is owned.
    scene.Field("buyBtn", buyBtn);
    scene.Field("purchased", purchased);
}

void PremiumPack::Initialize(const IapPermanentPurchas& entry) {
    SetItemInfo(entry);
    SetItemPurchaseState();
    // Ownership can also change without a click on this card, through a VIP benefit or a change of
    // the player's items, so both events recompute it.
    EventConstants::VipRemoveAds.AddListener({this, &PremiumPack::SetItemPurchaseState});
    EventConstants::ItemsModified.AddListener({this, &PremiumPack::SetItemPurchaseState});
}

void PremiumPack::SetItemPurchaseState() {
    const auto purchases = PurchaseController::Instance();
    UserData& profile = UserDetail::Profile();
    Log::Print("[PremiumPack] ::: double purchased: {}, {}", TrueOrFalse(purchases->isDoubleCoin),
               TrueOrFalse(profile.isDoubleCoinPurChased));
    Log::Print("[PremiumPack] ::: Remove Ads : {}, {}", TrueOrFalse(purchases->isAdsRemoved),
               TrueOrFalse(profile.isRemoveAdPurchased));
    bool isOwned = false;
    // Ownership is the OR of the profile's flag and the controller's, and the result is written
    // back to the profile. With the profile at false and the controller at true, the profile
    // becomes true and the card shows as purchased; a profile already at true stays so even if the
    // controller says false. An entry with any other id returns early, with its badge, button and
    // price untouched.
    if (item.master_iap_id == MasterIapIds::REMOVE_ADS)
        isOwned = profile.isRemoveAdPurchased |= purchases->isAdsRemoved;
    else if (item.master_iap_id == MasterIapIds::DOUBLE_COINS)
        isOwned = profile.isDoubleCoinPurChased |= purchases->isDoubleCoin;
    else
        return;
    purchased->SetActive(isOwned);
    buyBtn->SetActive(!isOwned);
    SetItemPrice();
}

void PremiumPack::OnBuyClick() {
    if (InternetConnection::IsAvailable())
        PurchaseController::Instance()->PurchaseNonConsumableProduct(
            item.androidProductIndex, [](bool) { StoreUtil::ShowPurchaseSuccess(); }, IapTriggerPoint::ShopScreen);
}

} // namespace game
