#pragma once

#include "game/Engine.h"
#include "game/services/analytics/TriggerPoints.h"
#include "game/shop/purchase/MasterIapScriptableObject.h"
#include "game/shop/purchase/Products.h"

#include <deque>
#include <optional>
#include <set>

namespace platform {
struct StorePurchase;
}

namespace game {

struct VipPetFoodGetDetailResponse;

/// One choice of the revive screen's coin panel.
struct IAPPoint {
    std::string name;
    int coinCount = 0;
    int xp = 0;
    int headStartCount = 0;
    int master_iap_id = 0;
};

/// The one door to the platform store, and the keeper of one promise: what was paid for arrives exactly once.
/// A payment is saved with its goods before the store is told to forget it, and reported until the backend answers.
class PurchaseController : public Component {
public:
    static inline Event<int /*coins*/, int /*headStarts*/, const std::string& /*iapData*/> onSuccessfullCoinPurchase;

    static Ref<PurchaseController> Instance() { return engine::FindSingleton<PurchaseController>(); }
    static MasterIapScriptableObject& Catalogue() { return Instance()->masterIapData; }

    /// Brings the store up, once there is a connection, and takes up unfinished purchases. Needs the gameplay scene.
    void InitialiseIAP();
    bool ISInitialisePurchased() const { return isInitialised; }

    // A callback only tells the buyer that the purchase is in the profile: it must grant nothing itself. It gets
    // true, or is never called: after a cancel, a failure, or a delivery that has to wait for the backend.
    /// Gives `goods`, or else what the catalogue has for the product.
    void PurchaseConsumableProduct(int index, Callback<bool> purchaseSuccess, IapTriggerPoint triggerPoint,
                                   std::optional<Goods> goods = {});
    void PurchaseNonConsumableProduct(int index, Callback<bool> purchaseSuccess, IapTriggerPoint triggerPoint);
    /// The tier is active, and the callback runs, without waiting for the backend.
    void PurchaseSubscriptionProduct(int index, Callback<bool> purchaseResult, IapTriggerPoint triggerPoint);
    /// The store's answer, also to a purchase of an earlier launch.
    void PurchaseResult(bool isSuccess, std::string_view reason, const platform::StorePurchase& purchase);

    void ResetNonConsumableState() { SetNonConsumableState(false, false); }
    void SetNonConsumableState(bool adsRemoved, bool doubleCoins);

    int GetCoinValue(int i) const { return iapPoints.at(i).coinCount; }
    int GetHeadValue(int i) const { return iapPoints.at(i).headStartCount; }
    const std::string& GetDefaultPrice(int i) const { return IAPPrice.at(i); }
    /// The first point with more coins than that, or else the last.
    int GetNearestIndex(int coinRequired) const;
    static void UpdatePoints(int coins, int headStarts, const std::string& iapData);

    static int GetPetFoodCount();
    /// Offers a VIP the day's feathers, if they are due and the home screen is showing.
    static void OnVipPetFoodDetails(const VipPetFoodGetDetailResponse& reply);

    bool isAdsRemoved = false;
    bool isDoubleCoin = false;
    bool isRiyadPurchased = false;

private:
    /// What a buyer has asked the store for.
    struct Request {
        int index = 0;
        Callback<bool> done;
        IapTriggerPoint triggerPoint{};
        std::optional<Goods> goods;
    };

    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override;

    void Initialise();
    void InitialisingStates(bool initialised);
    Routine InitialiseOnceOnline();

    void Buy(Request request);
    void BuyOnceTheStoreIsUp(Request request);
    /// Asks the store, keeping on the disk what the request promises until the store answers.
    void SendToStore(Request request);
    /// The oldest request for the product; for a purchase that nobody is waiting for, one with only the goods that
    /// an earlier launch promised for it.
    Request TakeRequest(int index);
    void HandleOnPurchseSuccess(const Request& request, const platform::StorePurchase& purchase, bool isDuplicate);
    PurchaseRecord MakeRecord(const Request& request, const platform::StorePurchase& purchase) const;

    /// What the backend has confirmed, and who waits for it.
    struct Confirmation {
        std::string transactionId;
        /// The user whom it was reported for.
        int userId = 0;
        /// Empty when the buyer has moved on.
        Callback<bool> done;
    };
    /// The purchases that wait for the backend, reported a few at a time, however many there are, and what the
    /// backend has said of them: that is taken into the profile in one sweep and one save for many of them.
    struct ReportRound {
        std::deque<PurchaseRecord> due;
        int onTheirWay = 0;
        std::vector<Confirmation> confirmed;
        std::vector<std::string> refused;
        /// Another round was asked for while this one went on.
        bool isAskedAgain = false;
    };

    void ReportPendingPurchases();
    void SendRoundReports();
    void OnRoundAnswered(const std::string& transactionId, int userId, std::optional<int> failure);
    /// For a buyer who waits.
    void Report(const PurchaseRecord& record, Callback<bool> done);
    void OnReportConfirmed(const std::string& transactionId, int userId, const Callback<bool>& done);
    void OnReportFailed(const std::string& transactionId, int responseCode, bool isBuyerWaiting);
    /// Grants, strikes and saves what the backend has confirmed or refused, in one sweep of the pending purchases.
    void TakeIn(const std::vector<Confirmation>& confirmed, const std::vector<std::string>& refused);
    void OnConsumableSuccess(const PurchaseRecord& record);
    /// For goods that arrive when nobody waits for them any more: what their buyer would have told the others.
    void TellOfLateDelivery(const PurchaseRecord& record);

    void OnUserDetail();
    /// Sets the flags from the profile, and from the purchases that the server's copy may not show yet.
    void LoadEntitlements();
    void SetFlagOf(int index);

    MasterIapScriptableObject masterIapData;
    std::vector<IAPPoint> iapPoints;
    std::vector<std::string> IAPPrice;
    float initialisationTime = 7;
    bool isInitialised = false;
    /// A grant may open the level-up screen, so nothing is reported before there are screens.
    bool canDeliver = false;

    std::vector<Request> requests;
    /// Refused because the store was not set up yet, and asked for again once it is.
    std::vector<Request> waitingForStore;
    /// The transactions whose report is on its way.
    std::set<std::string> reporting;
    ReportRound round;
    /// Confirmed in this launch; a user detail that was already on its way does not have them.
    std::vector<PurchaseRecord> freshEntitlements;
};

} // namespace game
