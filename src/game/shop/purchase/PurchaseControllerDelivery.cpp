// From the store's "paid" to the goods in the profile, across failures and restarts.

#include "game/shop/purchase/PurchaseController.h"

#include "engine/base/Saturating.h"
#include "engine/saves/Preferences.h"
#include "game/backend/modules/IapModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/purchase/PurchaseScript.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/shop/screens/StoreScreen.h"
#include "game/shop/vip/StoreData.h"
#include "game/shop/vip/SubscriptionController.h"
#include "game/track/cities/EnvironmentManager.h"
#include "game/ui/popups/ToastMessageController.h"
#include "game/ui/text/Localizer.h"

namespace game {

using engine::Preferences;
using Kind = platform::StoreProduct::Kind;

namespace {

constexpr int PURCHASE_REFUSED = 257;
constexpr char ADS_REMOVED_KEY[] = "IsAdsRemoved";
constexpr char DOUBLE_COINS_KEY[] = "IsDoubleCoinPurchased";
constexpr char RIYADH_KEY[] = "IsRiyadPurchased";

Kind KindOf(const PurchaseRecord& record) {
    return PurchaseScript::Instance()->GetProduct(record.productIndex).type;
}

PurchaseRecord* FindPending(const std::string& transactionId) {
    std::vector<PurchaseRecord>& pending = UserDetail::Profile().pendingPurchases;
    const auto found = std::ranges::find(pending, transactionId, &PurchaseRecord::transactionId);
    return found == pending.end() ? nullptr : &*found;
}

void StrikePending(const std::string& transactionId) {
    std::erase_if(UserDetail::Profile().pendingPurchases,
                  [&](const PurchaseRecord& record) { return record.transactionId == transactionId; });
}

bool BelongsToProfile(const PurchaseRecord& record) {
    return record.userId == 0 || record.userId == UserDetail::Profile().userId;
}

/// While the player changes accounts the profile is about to be replaced, and goods put into it would be lost.
bool CanGrantNow(const PurchaseRecord& record) {
    return UserDetail::Profile().userId == GameVariables::UserId && BelongsToProfile(record);
}

/// Puts a permanent product or a tier into the profile. Doing it again changes nothing.
void Entitle(int index) {
    UserData& profile = UserDetail::Profile();
    profile.isDoubleCoinPurChased |= index == Products::DOUBLE_COINS;
    profile.isRemoveAdPurchased |= index == Products::REMOVE_ADS || Products::IsVip(index);
    if (index == Products::RIYADH)
        EnvironmentManager::UnlockEnvironment(GameplayRoadTheme::Riyadh);
    if (Products::IsVip(index))
        StoreData::SetTier(StoreData::TierOfProduct(index));
}

template <class Pack>
bool HasPack(const std::vector<Pack>& packs, int productIndex) {
    return std::ranges::count(packs, productIndex, &Pack::androidProductIndex) > 0;
}

CoinIncreasedTriggerPoint CoinSourceOf(IapTriggerPoint where) {
    switch (where) {
        case IapTriggerPoint::ReviveScreen: return CoinIncreasedTriggerPoint::ReviveScreen;
        case IapTriggerPoint::DynamicIapPopup: return CoinIncreasedTriggerPoint::DynamicPopupIAP;
        default: return CoinIncreasedTriggerPoint::ShopScreen;
    }
}

void Toast(std::string_view key) {
    if (const auto toasts = ToastMessageController::Instance())
        toasts->ShowPurchaseMessage(Localizer::GetLocalizedValue(key));
}

} // namespace

PurchaseRecord PurchaseController::MakeRecord(const Request& request, const platform::StorePurchase& purchase) const {
    const int index = request.index;
    PurchaseRecord record{purchase.transactionId, purchase.receipt, index, index, 0, GameVariables::UserId};
    record.triggerPoint = request.triggerPoint;
    if (KindOf(record) == Kind::Subscription) {
        record.masterIapId = MasterIapIds::OfVipProduct(index);
    } else if (KindOf(record) == Kind::Consumable) {
        record.goods = request.goods.value_or(masterIapData.GetGoods(index));
        std::tie(record.masterIapId, record.amount) = masterIapData.GetConsumableMasterIapId(index);
        if (index == Products::SPECIAL_COIN_OFFER)
            record.amount = record.goods.coins;
    }
    return record;
}

void PurchaseController::HandleOnPurchseSuccess(const Request& request, const platform::StorePurchase& purchase,
                                                bool isDuplicate) {
    PurchaseRecord record = MakeRecord(request, purchase);
    const Kind kind = KindOf(record);
    Log::Print("[HandleOnPurchase] ::: {}, Index: {}, Id: {}", engine::EnumName(kind), request.index,
               purchase.productId);
    EventConstants::InApp.Broadcast(false);

    UserData& profile = UserDetail::Profile();
    const bool wasGranted = std::ranges::count(profile.grantedTransactions, record.transactionId) > 0;
    const bool activatesTier = kind == Kind::Subscription && !isDuplicate;
    if (activatesTier) {
        // The store has ended the earlier tier, whose late report would bring it back.
        const auto isTier = [](const PurchaseRecord& r) { return Products::IsVip(r.productIndex); };
        std::erase_if(profile.pendingPurchases, isTier);
        std::erase_if(freshEntitlements, isTier);
        record.isGranted = true;
        Entitle(request.index);
    }
    if (!wasGranted && !FindPending(record.transactionId))
        profile.pendingPurchases.push_back(record);
    SetFlagOf(request.index);

    // If it cannot be saved, the store's copy is the only one that outlasts this launch.
    if (UserDetail::GetInstance()->Save())
        PurchaseScript::CompletePurchase(purchase);

    if (const PurchaseRecord* pending = FindPending(record.transactionId))
        Report(*pending, kind == Kind::Subscription ? nullptr : request.done);
    if (activatesTier)
        SubscriptionController::Instance()->HandleSubscribedProduct(request.index, request.done);
}

void PurchaseController::ReportPendingPurchases() {
    for (const PurchaseRecord& record : UserDetail::Profile().pendingPurchases)
        if (!record.isGranted || record.userId != 0 || GameVariables::UserId != 0)
            Report(record, nullptr);
}

void PurchaseController::Report(const PurchaseRecord& record, Callback<bool> done) {
    const std::string id = record.transactionId;
    if (!canDeliver || !CanGrantNow(record) || !reporting.insert(id).second)
        return;
    const int userId = GameVariables::UserId;
    const auto onSuccess = [=, this](const IapPurchaseResponse&) { OnReportConfirmed(id, userId, done); };
    const auto onFailure = [=, this](const IapPurchaseResponse& reply) {
        OnReportFailed(id, reply.responseCode, static_cast<bool>(done));
    };
    IapModule::CreateIapPurchaseRequest(record.masterIapId, static_cast<float>(record.amount), record.receipt)
        .OnSuccess({this, onSuccess})
        .OnFailure({this, onFailure})
        .RequestPost();
}

void PurchaseController::OnReportConfirmed(const std::string& transactionId, int userId, const Callback<bool>& done) {
    // A request that has failed may be sent again, and succeed, when its buyer has long moved on.
    const bool isAwaited = reporting.erase(transactionId) > 0;
    PurchaseRecord* record = FindPending(transactionId);
    if (!record)
        return;
    record->userId = std::max(record->userId, userId);
    if (!CanGrantNow(*record))
        return;
    Log::Print("[HandleOnPurchase][{}] ::: success ::: {}", engine::EnumName(KindOf(*record)), record->productIndex);

    const bool isNews = !std::exchange(record->isGranted, true);
    const PurchaseRecord confirmed = *record;
    // Without a user the server has nobody to remember it for: it is reported again after the first sign-in.
    if (userId != 0)
        StrikePending(transactionId);
    const bool isConsumable = KindOf(confirmed) == Kind::Consumable;
    if (!isConsumable)
        OnEntitlementConfirmed(confirmed);
    else if (isNews)
        OnConsumableSuccess(confirmed);
    UserDetail::GetInstance()->Save();

    if (done && isAwaited && (isNews || !isConsumable))
        done(true);
    else if (isNews)
        AnnounceLateDelivery(confirmed);
    EventConstants::ItemsModified.Broadcast();
}

void PurchaseController::AnnounceLateDelivery(const PurchaseRecord& record) {
    Toast("PURCHASE_DELIVERED");
    if (KindOf(record) != Kind::Consumable)
        return;
    // What the buyer would have told the missions, the counters and the analytics.
    if (record.goods.coins > 0)
        AnalyticManager::ReportCoinsIncreased(UserDetail::Profile().coinCount, CoinSourceOf(record.triggerPoint),
                                              record.goods.coins);
    StoreScreen::onStorePurchse.Raise();
    const MasterIapList& catalogue = masterIapData.masterIapList;
    if (HasPack(catalogue.featherPacks, record.productIndex))
        EventConstants::PurchasedFeather.Broadcast();
    if (HasPack(catalogue.carpetPacks, record.productIndex))
        EventConstants::PurchasedCarpet.Broadcast();
}

void PurchaseController::OnConsumableSuccess(const PurchaseRecord& record) {
    UserData& profile = UserDetail::Profile();
    profile.grantedTransactions.push_back(record.transactionId);
    engine::AddSaturating(profile.coinCount, record.goods.coins);
    engine::AddSaturating(profile.FeatherCount, record.goods.feathers);
    engine::AddSaturating(profile.headStartCount, record.goods.headStarts);
    engine::AddSaturating(profile.carpetCount, record.goods.carpets);
    if (record.goods.xp > 0)
        profile.UpdateXp(record.goods.xp);
}

void PurchaseController::OnEntitlementConfirmed(const PurchaseRecord& record) {
    if (record.userId != 0)
        freshEntitlements.push_back(record);
    LoadEntitlements();
}

void PurchaseController::OnReportFailed(const std::string& transactionId, int responseCode, bool isBuyerWaiting) {
    Log::Print("[HandleOnPurchase] ::: failure ::: {}", responseCode);
    reporting.erase(transactionId);
    if (responseCode == PURCHASE_REFUSED) {
        StrikePending(transactionId);
        UserDetail::GetInstance()->Save();
        StoreUtil::ShowAlert("PURCHASE_FAILED");
    } else if (isBuyerWaiting) {
        Toast("PURCHASE_PENDING");
    }
}

void PurchaseController::OnUserDetail() {
    LoadEntitlements();
    ReportPendingPurchases();
}

void PurchaseController::LoadEntitlements() {
    UserData& profile = UserDetail::Profile();
    for (const auto* records : {&freshEntitlements, &profile.pendingPurchases})
        for (const PurchaseRecord& record : *records)
            if (record.isGranted && BelongsToProfile(record))
                Entitle(record.productIndex);
    profile.currentVipData = StoreData::ActiveVipData();
    isRiyadPurchased = profile.isRiyadWorldPurchased = EnvironmentManager::IsUnlocked(GameplayRoadTheme::Riyadh);
    SetNonConsumableState(profile.isRemoveAdPurchased || profile.is_vip_user, profile.isDoubleCoinPurChased);
    Preferences::SetBool(RIYADH_KEY, isRiyadPurchased);
}

void PurchaseController::SetNonConsumableState(bool adsRemoved, bool doubleCoins) {
    Log::Print("[PurchaseController] :: setting non consumable state");
    isAdsRemoved = adsRemoved;
    isDoubleCoin = doubleCoins;
    for (const PurchaseRecord& record : UserDetail::Profile().pendingPurchases)
        if (BelongsToProfile(record))
            SetFlagOf(record.productIndex);
    Preferences::SetBool(ADS_REMOVED_KEY, isAdsRemoved);
    Preferences::SetBool(DOUBLE_COINS_KEY, isDoubleCoin);
}

void PurchaseController::SetFlagOf(int index) {
    isDoubleCoin |= index == Products::DOUBLE_COINS;
    isAdsRemoved |= index == Products::REMOVE_ADS || Products::IsVip(index);
    isRiyadPurchased |= index == Products::RIYADH;
}

} // namespace game
