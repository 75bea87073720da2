/*
 * Takes a purchase from the buy tap to the delivery of its goods. The three Purchase methods meet
 * in Buy, which checks the index; SendToStore then keeps the promised goods on the disk, queues
 * the request and asks PurchaseScript. The answer comes to PurchaseResult, which pairs it with the
 * queued request and passes both on. If the store is not up, the request moves to waitingForStore
 * and is sent again when InitialisingStates hears of success.
 */
#include "game/shop/purchase/PurchaseController.h"

#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "engine/storage/Json.h"
#include "engine/time/Delay.h"
#include "game/backend/models/PowerUpModels.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/Log.h"
#include "game/core/common/Singleton.h"
#include "game/hud/rewards/RewardScreen.h"
#include "game/hud/run/GamePlayScreen.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/purchase/PurchaseScript.h"
#include "game/shop/purchase/StoreUtil.h"
#include "game/shop/vip/StoreData.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"

namespace game {

using engine::Preferences;

REGISTER_COMPONENT(PurchaseController);

namespace {

constexpr float CONNECTION_CHECK_INTERVAL = 0.1f;
constexpr float REPORT_RETRY_INTERVAL = 30;

/// The products' names in analytics, by index.
constexpr std::array<std::string_view, Products::COUNT> PRODUCT_KEYS{"coins_pack_1",
                                                                     "coins_pack_2",
                                                                     "coins_pack_3",
                                                                     "coins_pack_4",
                                                                     "coins_pack_5",
                                                                     "permanent_double_coin",
                                                                     "remove_Ads",
                                                                     "riyad",
                                                                     "vip_gold_subscription",
                                                                     "vip_platinum_subscription",
                                                                     "vip_diamond_subscription",
                                                                     "special_coin_offer",
                                                                     "coin_pack_1",
                                                                     "coin_pack_2",
                                                                     "coin_pack_3",
                                                                     "feather_pack_1",
                                                                     "feather_pack_2",
                                                                     "feather_pack_3",
                                                                     "carpet_pack_1",
                                                                     "carpet_pack_2",
                                                                     "carpet_pack_3"};

/// Goods promised for a product that the store may deliver in a later launch, by an offer's buy tap.
std::string PromiseKey(int index) {
    return "PromisedGoods" + std::to_string(index);
}

/// Kept on the disk before the store is asked, so that a purchase finished after a kill still gives what was shown.
/// The latest buy tap holds: one that promises nothing special forgets an earlier promise.
void KeepPromise(int index, const std::optional<Goods>& goods) {
    const std::string key = PromiseKey(index);
    if (goods)
        Preferences::SetString(key, engine::ToJsonText(*goods));
    else if (Preferences::HasKey(key))
        Preferences::DeleteKey(key);
    else
        return;
    // Reached only when a promise was written or dropped, so a plain purchase costs no write to
    // the disk.
    Preferences::Save();
}

std::optional<Goods> TakePromise(int index) {
    const std::string key = PromiseKey(index);
    if (!Preferences::HasKey(key))
        return {};
    const auto goods = engine::ParseJson<Goods>(Preferences::GetString(key));
    // Deleted whether or not it could be read, so an unreadable promise is not met again at the
    // next purchase.
    Preferences::DeleteKey(key);
    if (!goods)
        Log::PrintWarning("The goods promised for product {} cannot be read: {}", index, goods.Error());
    return goods ? std::optional(*goods) : std::nullopt;
}

template <class Screen>
bool IsShowing() {
    const auto factory = ScreenFactory::Instance();
    const Ref<Screen> screen = factory ? factory->GetScreen<Screen>() : nullptr;
    // Without a factory or a screen the answer is no, so callers need no checks of their own.
    return screen && screen->IsActive();
}

} // namespace

void PurchaseController::Bind(Binder& scene) {
    std::string catalogue;
    scene.RequiredValue("masterIapData", catalogue);
    masterIapData = engine::LoadJsonAsset<MasterIapScriptableObject>(catalogue);
    scene.Value("initialisationTime", initialisationTime);
    // Each record adds one entry to iapPoints and one to IAPPrice, so the same position in both
    // means the same point.
    scene.Records("iapPoint", [this](Binder& record) {
        IAPPoint& point = iapPoints.emplace_back();
        record.RequiredValue("name", point.name);
        record.RequiredValue("coinCount", point.coinCount);
        record.RequiredValue("xp", point.xp);
        record.RequiredValue("headStartCount", point.headStartCount);
        record.RequiredValue("masterIapId", point.master_iap_id);
        record.RequiredValue("price", IAPPrice.emplace_back());
    });
}

void PurchaseController::OnCreate() {
    DestroyIfDuplicate(*this);
    UserDetail::onUserDetailGet.Add({this, &PurchaseController::OnUserDetail});
}

void PurchaseController::OnStart() {
    LoadEntitlements();
    const auto retry = [this] {
        // A try that falls into a run or an offline moment is dropped; the next interval brings
        // another.
        if (InternetConnection::IsAvailable() && !IsShowing<GamePlayScreen>())
            ReportPendingPurchases();
    };
    engine::CallRepeating(REPORT_RETRY_INTERVAL, REPORT_RETRY_INTERVAL, {this, retry}, engine::Timeline::Real);
}

void PurchaseController::InitialiseIAP() {
    isInitialised = false;
    canDeliver = true;
    // Offline, both steps are put off: the routine brings the store up later, and pending reports
    // wait for the repeating retry set up in OnStart.
    if (!InternetConnection::IsAvailable()) {
        StartRoutine(InitialiseOnceOnline());
        return;
    }
    Initialise();
    ReportPendingPurchases();
}

Routine PurchaseController::InitialiseOnceOnline() {
    // As soon as the connection is back, so that the shop shows its prices.
    while (!InternetConnection::IsAvailable())
        co_await engine::Seconds(CONNECTION_CHECK_INTERVAL);
    // A buy tap may have brought the store up in the meantime, as BuyOnceTheStoreIsUp calls
    // Initialise too.
    if (!PurchaseScript::Instance()->IsInitialized())
        Initialise();
}

void PurchaseController::Initialise() {
    PurchaseScript::Instance()->InitialiseProduct({this, &PurchaseController::InitialisingStates});
}

void PurchaseController::InitialisingStates(bool initialised) {
    if (!initialised)
        LoadingScreen::Hide();
    // The flag follows after initialisationTime, while waiting requests go out at once. Until then
    // isInitialised can be false for a store that already takes purchases.
    engine::CallAfter(initialisationTime, {this, [this, initialised] { isInitialised = initialised; }});

    if (initialised) {
        // The list is emptied before the loop because sending can lead back, through
        // PurchaseResult, to BuyOnceTheStoreIsUp, which adds to waitingForStore. Adding to the
        // list being walked would break the iteration.
        for (Request& request : std::exchange(waitingForStore, {}))
            SendToStore(std::move(request));
    } else if (!waitingForStore.empty()) {
        // One alert covers all waiting taps. A start that fails with nobody waiting stays silent.
        waitingForStore.clear();
        StoreUtil::ShowAlert("STORE_UNAVAILABLE");
    }
}

void PurchaseController::BuyOnceTheStoreIsUp(Request request) {
    // Each tap is one purchase, so a second tap while the store comes up is not kept.
    if (std::ranges::count(waitingForStore, request.index, &Request::index) == 0)
        waitingForStore.push_back(std::move(request));
    LoadingScreen::Show();
    Initialise();
}

void PurchaseController::PurchaseConsumableProduct(int index, Callback<bool> purchaseSuccess,
                                                   IapTriggerPoint triggerPoint, std::optional<Goods> goods) {
    Buy({index, std::move(purchaseSuccess), triggerPoint, goods});
}

void PurchaseController::PurchaseNonConsumableProduct(int index, Callback<bool> purchaseSuccess,
                                                      IapTriggerPoint triggerPoint) {
    // No goods are passed, so KeepPromise forgets any earlier promise for this index.
    Buy({index, std::move(purchaseSuccess), triggerPoint});
}

void PurchaseController::PurchaseSubscriptionProduct(int index, Callback<bool> purchaseResult,
                                                     IapTriggerPoint triggerPoint) {
    Buy({index, std::move(purchaseResult), triggerPoint});
}

void PurchaseController::Buy(Request request) {
    const int index = request.index;
    // PRODUCT_KEYS.at would throw for an index outside 0 to 20, so this check has to come before
    // it.
    if (index < 0 || index >= Products::COUNT) {
        LoadingScreen::Hide();
        return Log::PrintWarning("There is no product {} to buy", index);
    }
    // Counted here and not in SendToStore, so a request sent again once the store is up remains
    // one attempt.
    AnalyticManager::RegisterCoinPurchaseAttempt(PRODUCT_KEYS.at(index));
    SendToStore(std::move(request));
}

void PurchaseController::SendToStore(Request request) {
    const int index = request.index;
    KeepPromise(index, request.goods);
    // Queued before the store is asked: if the answer came from within BuyProduct, TakeRequest
    // would otherwise find nothing and the callback would be lost.
    requests.push_back(std::move(request));
    PurchaseScript::Instance()->BuyProduct(index);
}

PurchaseController::Request PurchaseController::TakeRequest(int index) {
    // Taken even when the request is still in memory and brings its own goods. Left behind, the
    // promise could be applied to a later delivery of the same product.
    std::optional<Goods> promised = TakePromise(index);
    // With two requests for one product, the first answer takes the older one.
    const auto found = std::ranges::find(requests, index, &Request::index);
    // No request is queued when the purchase was begun in an earlier launch. The goods then come
    // from the promise alone, and there is no callback.
    if (found == requests.end())
        return {index, {}, {}, std::move(promised)};
    Request request = std::move(*found);
    requests.erase(found);
    return request;
}

void PurchaseController::PurchaseResult(bool isSuccess, std::string_view reason,
                                        const platform::StorePurchase& purchase) {
    LoadingScreen::Hide();
    const int index = PurchaseScript::Instance()->GetIndex(purchase.productId);
    // Left with the store, for a version of the game that knows what it is.
    if (index < 0)
        return Log::PrintWarning("The store has delivered the unknown product {}", purchase.productId);

    // Taken before the result is looked at, so a failed purchase leaves neither a request nor a
    // promise behind. When the store was not up, the request goes on whole, and SendToStore writes
    // its promise again.
    Request request = TakeRequest(index);
    if (!isSuccess) {
        Log::Print("Purchase failed  reason : {}", reason);
        // A store that was out of reach at launch is asked again, and the player's purchase goes on once it is up.
        if (reason == PurchaseScript::NOT_INITIALIZED)
            return BuyOnceTheStoreIsUp(std::move(request));
        // Other failures end here. A duplicate transaction that brings a receipt goes on to
        // delivery like a success, with the last argument of HandleOnPurchseSuccess set to true.
        if (reason != "DuplicateTransaction" || purchase.receipt.empty())
            return;
    }
    HandleOnPurchseSuccess(request, purchase, !isSuccess);
    // Covers indices 0 to 11; the coin, feather and carpet packs from 12 on are not registered
    // here. A duplicate is registered with isSuccess false.
    if (index <= Products::SPECIAL_COIN_OFFER)
        AnalyticManager::RegisterCoinPurchaseSuccess(PRODUCT_KEYS.at(index), isSuccess, request.triggerPoint);
}

int PurchaseController::GetNearestIndex(int coinRequired) const {
    // The first match wins, so the points need to stand in rising order of coins. With points of
    // 1000, 5000 and 10000, a need of 1000 gives 1, as an equal count is not enough, and a need of
    // 20000 gives 2, the last. Without points the result is -1.
    const auto enough = std::ranges::find_if(iapPoints, [=](const IAPPoint& p) { return p.coinCount > coinRequired; });
    return static_cast<int>(std::min(enough - iapPoints.begin(), std::ssize(iapPoints) - 1));
}

void PurchaseController::UpdatePoints(int coins, int headStarts, const std::string& iapData) {
    onSuccessfullCoinPurchase.Raise(coins, headStarts, iapData);
}

int PurchaseController::GetPetFoodCount() {
    // The amount is the tier's own number: tier 2 gives 2, and tier 0 gives none.
    return StoreData::ActiveTier();
}

void PurchaseController::OnVipPetFoodDetails(const VipPetFoodGetDetailResponse& reply) {
    // Away from the main menu the reply has no effect. IsShowing is true only if the factory
    // exists, so the next line can use it unchecked.
    if (reply.is_petfood_available && IsShowing<MainMenuScreen>())
        ScreenFactory::Instance()->GetScreen<RewardScreen>()->ShowPetFoodRewardPopUp(GetPetFoodCount(),
                                                                                     LoadingScreen::Hide);
}

} // namespace game
