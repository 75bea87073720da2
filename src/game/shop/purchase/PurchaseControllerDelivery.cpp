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

#include <unordered_map>
#include <unordered_set>

namespace game {

using engine::Preferences;
using Kind = platform::StoreProduct::Kind;

namespace {

// The one failure code that is final: the record is struck and its goods never come. After any
// other code the record stays pending and is reported again.
constexpr int PURCHASE_REFUSED = 257;
/// Reports of a round on their way at once. The backend hears one purchase a request.
constexpr int MOST_ROUND_REPORTS = 4;
/// A round takes in what the backend has confirmed once it is this many, or a quarter of what is pending, so that
/// the goods come in as they are confirmed while the sweeps and saves of a long list still cost it only a few times
/// its length.
constexpr std::size_t FEWEST_TAKEN_IN = 64;
constexpr char ADS_REMOVED_KEY[] = "IsAdsRemoved";
constexpr char DOUBLE_COINS_KEY[] = "IsDoubleCoinPurchased";
constexpr char RIYADH_KEY[] = "IsRiyadPurchased";

// The record's index is a position in the store's product list, and GetProduct throws for one
// outside it. Records outlast a launch, so reordering that list would change what the saved ones
// stand for.
Kind KindOf(const PurchaseRecord& record) {
    return PurchaseScript::Instance()->GetProduct(record.productIndex).type;
}

// Null when the transaction is not pending. The pointer goes into the profile's vector, so it
// holds only until a record is added or erased; callers look the record up again instead of
// keeping it.
PurchaseRecord* FindPending(const std::string& transactionId) {
    std::vector<PurchaseRecord>& pending = UserDetail::Profile().pendingPurchases;
    const auto found = std::ranges::find(pending, transactionId, &PurchaseRecord::transactionId);
    return found == pending.end() ? nullptr : &*found;
}

// User 0 marks a purchase made before the first sign-in, which fits whatever profile is loaded.
bool BelongsToProfile(const PurchaseRecord& record) {
    return record.userId == 0 || record.userId == UserDetail::Profile().userId;
}

/// While the player changes accounts the profile is about to be replaced, and goods put into it would be lost.
bool CanGrantNow(const PurchaseRecord& record) {
    // Both conditions count: with profile 5 loaded while UserId is already 7, even a record of
    // user 0 has to wait. Before any sign-in both ids are 0 and goods can be granted.
    return UserDetail::Profile().userId == GameVariables::UserId && BelongsToProfile(record);
}

/// Puts a permanent product or a tier into the profile. Doing it again changes nothing.
void Entitle(int index) {
    // Flags are only ever raised here, which is what lets LoadEntitlements replay the same records
    // as often as it likes. A tier also removes the ads.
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

// Every other trigger point counts as the shop, so a new one needs its own case only if it should
// be told apart.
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

// Fixes at the time of payment what will be given, so a later change of the catalogue does not
// alter a purchase that is still waiting. The initialiser follows the field order of
// PurchaseRecord: the second `index` is the masterIapId, which a non-consumable keeps and the
// other kinds replace.
PurchaseRecord PurchaseController::MakeRecord(const Request& request, const platform::StorePurchase& purchase) const {
    const int index = request.index;
    PurchaseRecord record{purchase.transactionId, purchase.receipt, index, index, 0, GameVariables::UserId};
    record.triggerPoint = request.triggerPoint;
    if (KindOf(record) == Kind::Subscription) {
        record.masterIapId = MasterIapIds::OfVipProduct(index);
    } else if (KindOf(record) == Kind::Consumable) {
        record.goods = request.goods.value_or(masterIapData.GetGoods(index));
        std::tie(record.masterIapId, record.amount) = masterIapData.GetConsumableMasterIapId(index);
        // The amount reported for this offer has to match the coins really given, which the
        // request may have set: for goods of 5000 coins, 5000 is reported, whatever amount the
        // catalogue has.
        if (index == Products::SPECIAL_COIN_OFFER)
            record.amount = record.goods.coins;
    }
    return record;
}

// The order here keeps the purchase from being lost: the record goes into the profile, the profile
// is saved, the store is told to forget the purchase, and only then is the backend asked. If the
// game stops in between, either the store or the saved record still has it.
void PurchaseController::HandleOnPurchseSuccess(const Request& request, const platform::StorePurchase& purchase,
                                                bool isDuplicate) {
    PurchaseRecord record = MakeRecord(request, purchase);
    const Kind kind = KindOf(record);
    Log::Print("[HandleOnPurchase] ::: {}, Index: {}, Id: {}", engine::EnumName(kind), request.index,
               purchase.productId);
    EventConstants::InApp.Broadcast(false);

    UserData& profile = UserDetail::Profile();
    // The store may deliver a transaction again whose goods were given already. It is then not
    // queued a second time, but still confirmed below, so that the store stops sending it.
    const bool wasGranted = std::ranges::count(profile.grantedTransactions, record.transactionId) > 0;
    // A new tier works at once, without the backend. A duplicate gets no such head start and is
    // entitled when its report is confirmed.
    const bool activatesTier = kind == Kind::Subscription && !isDuplicate;
    if (activatesTier) {
        // The store has ended the earlier tier, whose late report would bring it back.
        const auto isTier = [](const PurchaseRecord& r) { return Products::IsVip(r.productIndex); };
        std::erase_if(profile.pendingPurchases, isTier);
        std::erase_if(freshEntitlements, isTier);
        // With this set, TakeIn does not count the backend's confirmation as news, and
        // LoadEntitlements restores the tier as long as the record is pending.
        record.isGranted = true;
        Entitle(request.index);
    }
    // Checked after the old tiers are erased, so a tier delivered again comes back as a granted
    // record, while any other transaction that is already pending is not added twice.
    if (!wasGranted && !FindPending(record.transactionId))
        profile.pendingPurchases.push_back(record);
    // The flags for this launch change now, before the backend has answered; a consumable leaves
    // them as they are.
    SetFlagOf(request.index);

    // If it cannot be saved, the store's copy is the only one that outlasts this launch.
    if (UserDetail::GetInstance()->Save())
        PurchaseScript::CompletePurchase(purchase);

    // Looked up again because the record may have been added just now, or not at all if its goods
    // were given before. A subscription's callback is held back here, as HandleSubscribedProduct
    // gets it below and it would otherwise run twice.
    if (const PurchaseRecord* pending = FindPending(record.transactionId))
        Report(*pending, kind == Kind::Subscription ? nullptr : request.done);
    if (activatesTier)
        SubscriptionController::Instance()->HandleSubscribedProduct(request.index, request.done);
}

// Starts a round over copies of the pending records. Only one round runs at a time: a call during
// it just leaves a mark, and SendRoundReports starts the next round from the list as it is by
// then.
void PurchaseController::ReportPendingPurchases() {
    if (!round.due.empty() || round.onTheirWay > 0) {
        round.isAskedAgain = true;
        return;
    }
    // Leaves out a granted record without a buyer while nobody is signed in: TakeIn would keep it
    // pending anyway, so reporting it would change nothing.
    for (const PurchaseRecord& record : UserDetail::Profile().pendingPurchases)
        if (!record.isGranted || record.userId != 0 || GameVariables::UserId != 0)
            round.due.push_back(record);
    SendRoundReports();
}

// Fills the free places, and is called again after each answer, so the round drives itself until
// nothing is due or on its way.
void PurchaseController::SendRoundReports() {
    while (round.onTheirWay < MOST_ROUND_REPORTS && !round.due.empty()) {
        const PurchaseRecord record = std::move(round.due.front());
        round.due.pop_front();
        const std::string id = record.transactionId;
        // Checked for each record when its turn comes, since the account may have changed since
        // the round began. The insertion stands last so that an id is marked only if its report is
        // really sent; a record that is passed over stays pending in the profile.
        if (!canDeliver || !CanGrantNow(record) || !reporting.insert(id).second)
            continue;
        ++round.onTheirWay;
        // Taken when the report is sent: the answer may come after a change of accounts and must
        // be credited to the user it was asked for.
        const int userId = GameVariables::UserId;
        IapModule::CreateIapPurchaseRequest(record.masterIapId, static_cast<float>(record.amount), record.receipt)
            .OnSuccess({this, [=, this](const IapPurchaseResponse&) { OnRoundAnswered(id, userId, std::nullopt); }})
            .OnFailure(
                {this,
                 [=, this](const IapPurchaseResponse& reply) { OnRoundAnswered(id, userId, reply.responseCode); }})
            .RequestPost();
    }
    // With 1000 purchases pending, 250 answers are gathered before a sweep; with 100, a quarter
    // would be 25, so the minimum of 64 applies. The end of the round takes in whatever is left.
    const std::size_t enough = std::max(FEWEST_TAKEN_IN, UserDetail::Profile().pendingPurchases.size() / 4);
    const bool isOver = round.onTheirWay == 0 && round.due.empty();
    // The lists are emptied before TakeIn runs, so nothing that its callbacks set off can take the
    // same answers in twice.
    if (isOver || round.confirmed.size() + round.refused.size() >= enough)
        TakeIn(std::exchange(round.confirmed, {}), std::exchange(round.refused, {}));
    if (isOver && std::exchange(round.isAskedAgain, false))
        ReportPendingPurchases();
}

// `failure` is empty on success. The id is released first, so that a purchase whose report failed
// can be reported again.
void PurchaseController::OnRoundAnswered(const std::string& transactionId, int userId, std::optional<int> failure) {
    reporting.erase(transactionId);
    --round.onTheirWay;
    if (!failure) {
        round.confirmed.push_back({transactionId, userId, nullptr});
    } else if (*failure == PURCHASE_REFUSED) {
        round.refused.push_back(transactionId);
    } else {
        // The backend is out of reach, and the rest would fail too: they are reported again in a while.
        Log::Print("[HandleOnPurchase] ::: failure ::: {}", *failure);
        // Reports already sent still get their answers, and the round ends with the last of them.
        round.due.clear();
    }
    SendRoundReports();
}

// If the report cannot go now, or one for the same transaction is on its way, `done` is dropped
// and never called; the record stays pending for a later round. The handlers capture copies,
// because `record` lies in the profile's vector, which may change before the answer.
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
    // The goods are taken in whether or not somebody waits; without a callback, TakeIn announces
    // them as a late delivery.
    TakeIn({{transactionId, userId, isAwaited ? done : nullptr}}, {});
}

void PurchaseController::OnReportFailed(const std::string& transactionId, int responseCode, bool isBuyerWaiting) {
    Log::Print("[HandleOnPurchase] ::: failure ::: {}", responseCode);
    reporting.erase(transactionId);
    if (responseCode == PURCHASE_REFUSED)
        TakeIn({}, {transactionId});
    else if (isBuyerWaiting)
        Toast("PURCHASE_PENDING");
}

// Works in three steps whose order matters: change the records and the profile, save once, then
// tell the buyers. Answers for transactions that are no longer pending are passed over.
void PurchaseController::TakeIn(const std::vector<Confirmation>& confirmed, const std::vector<std::string>& refused) {
    if (confirmed.empty() && refused.empty())
        return;
    // The keys here and in `struck` are views into the arguments, which therefore have to outlive
    // the call.
    std::unordered_map<std::string_view, const Confirmation*> confirmations;
    for (const Confirmation& confirmation : confirmed)
        confirmations.emplace(confirmation.transactionId, &confirmation);
    std::unordered_set<std::string_view> struck(refused.begin(), refused.end());
    // A copy of the record, since the original may be erased before its buyer is told.
    struct Granted {
        PurchaseRecord record;
        bool isNews = false;
        Callback<bool> done;
    };
    std::vector<Granted> granted;
    bool isEntitled = false;

    for (PurchaseRecord& record : UserDetail::Profile().pendingPurchases) {
        const auto found = confirmations.find(record.transactionId);
        if (found == confirmations.end())
            continue;
        const Confirmation& confirmation = *found->second;
        // A record without a buyer adopts the user it was confirmed for: 0 and 42 give 42. This
        // happens before the check below, so if the accounts are just changing, the record stays
        // pending and later goes only to user 42.
        record.userId = std::max(record.userId, confirmation.userId);
        if (!CanGrantNow(record))
            continue;
        Log::Print("[HandleOnPurchase][{}] ::: success ::: {}", engine::EnumName(KindOf(record)), record.productIndex);
        // False for goods given earlier. A consumable confirmed for user 0 is granted and stays
        // pending; when it is confirmed again for user 42, it is struck without its coins being
        // added twice.
        const bool isNews = !std::exchange(record.isGranted, true);
        const bool isConsumable = KindOf(record) == Kind::Consumable;
        // No consumable gives nothing: these goods were lost with a damaged profile, and the product's own stand in.
        if (isConsumable && record.goods == Goods{})
            record.goods = masterIapData.GetGoods(record.productIndex);
        if (!isConsumable && record.userId != 0)
            freshEntitlements.push_back(record);
        isEntitled |= !isConsumable;
        if (isConsumable && isNews)
            OnConsumableSuccess(record);
        // An entitlement that the profile held already, as it does a tier or a duplicate, is still the buyer's news.
        const bool isTold = isNews || !isConsumable;
        granted.push_back({record, isNews, isTold ? confirmation.done : nullptr});
        // Without a user the server has nobody to remember it for: it is reported again after the first sign-in.
        if (confirmation.userId != 0)
            struck.insert(found->first);
    }
    // Struck only after the loop, which could not go on over a vector being erased from.
    if (!struck.empty())
        std::erase_if(UserDetail::Profile().pendingPurchases,
                      [&](const PurchaseRecord& record) { return struck.contains(record.transactionId); });
    // Entitlements just struck are still found in freshEntitlements, and those without a user are
    // still pending, so each is replayed either way.
    if (isEntitled)
        LoadEntitlements();
    // One write holds the goods, the granted ids and the struck records together, and it comes
    // before any callback.
    UserDetail::GetInstance()->Save();

    bool isToasted = false;
    for (const Granted& each : granted) {
        if (each.done) {
            each.done(true);
        } else if (each.isNews) {
            // Three late deliveries in one sweep show one toast, but each is still told to the
            // rest of the game.
            if (!std::exchange(isToasted, true))
                Toast("PURCHASE_DELIVERED");
            TellOfLateDelivery(each.record);
        }
    }
    if (!refused.empty())
        StoreUtil::ShowAlert("PURCHASE_FAILED");
    EventConstants::ItemsModified.Broadcast();
}

// Runs after the grant, so the coin count passed to the analytics already includes these coins.
void PurchaseController::TellOfLateDelivery(const PurchaseRecord& record) {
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
    // Remembers the transaction, so that HandleOnPurchseSuccess does not queue it again if the
    // store repeats it.
    profile.grantedTransactions.push_back(record.transactionId);
    engine::AddSaturating(profile.coinCount, record.goods.coins);
    engine::AddSaturating(profile.FeatherCount, record.goods.feathers);
    engine::AddSaturating(profile.headStartCount, record.goods.headStarts);
    engine::AddSaturating(profile.carpetCount, record.goods.carpets);
    if (record.goods.xp > 0)
        profile.UpdateXp(record.goods.xp);
}

void PurchaseController::OnUserDetail() {
    // Entitlements come first, as the profile may lack some that were confirmed in this launch;
    // reporting may then strike their records.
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
    // The unlocked environment decides, not the old flag, so Entitle must have run before.
    isRiyadPurchased = profile.isRiyadWorldPurchased = EnvironmentManager::IsUnlocked(GameplayRoadTheme::Riyadh);
    SetNonConsumableState(profile.isRemoveAdPurchased || profile.is_vip_user, profile.isDoubleCoinPurChased);
    // Written last, because SetNonConsumableState may raise the flag again for a purchase that is
    // still pending.
    Preferences::SetBool(RIYADH_KEY, isRiyadPurchased);
}

// The arguments are only a starting point: purchases still pending for this profile raise their
// flags again. Even a reset to false leaves the ads removed while a paid REMOVE_ADS waits for the
// backend.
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

// Raises the flags of this launch without touching the profile, so it also suits purchases that
// are paid for but not confirmed.
void PurchaseController::SetFlagOf(int index) {
    isDoubleCoin |= index == Products::DOUBLE_COINS;
    isAdsRemoved |= index == Products::REMOVE_ADS || Products::IsVip(index);
    isRiyadPurchased |= index == Products::RIYADH;
}

} // namespace game
