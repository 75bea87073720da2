#pragma once

#include "game/hud/revive/ReviveOffer.h"
#include "game/hud/revive/ReviveType.h"
#include "game/hud/revive/TimeRing.h"

namespace game {

/// Five seconds in which to go on with the run: for feathers or, failing those, coins, each doubling in price within
/// a run; or for an ad, which also earns a power-up.
class ReviveScreen : public ReviveOffer {
public:
    static inline Event<> onReviveSuccessful;
    static inline Event<> dailyRewardClaim;
    /// The first shortfall of a launch is met with a special offer, later ones with the coin packs.
    static inline Global<bool> IsIapDpShown;

    void Activate() override;

    /// The prices of the run's `n`th revive of each kind, from 1.
    static int GetTotalCoinsForRevive(int n);
    static int GetReviveFeatherCount(int n);
    bool CanPlayerRevive() const;

    /// Both let the time run on.
    void PurchasedIAP() { isEnabledIAPPanel = false; }
    void PurchaseFailed();

    /// For an ad that gives no callback: revives once `isAdsIsPlayed` is set. No ad source works this way at present.
    Routine ReviveAdsChecker();
    bool isAdsIsPlayed = false;

private:
    static constexpr int AD_REVIVES_PER_RUN = 3;

    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnUpdate() override;

    void ResetReviveAdsCount();
    void ShowGift();
    void CheckReviveType();
    void ReviveUsingCoins();
    bool CanReviveUsingAds() const;
    void ShowAdOffer();
    bool IsTimeHeld() const;
    void ReduceTimeByOneSecond();

    void StartReviving(ReviveType type);
    void FeatherRevive();
    void CoinsRevive();
    void OfferCoins(int shortfall);
    void OnCoinOfferClosed();
    void WatchReviveAds();
    void OnAdWatched(ReviveType type);
    void ContinueRevive();
    void OnAdLoadFailure() { EndRunWithoutAd("VIDEO_ADS_NOT_AVAILABLE"); }
    void OnAdFailed();
    void EndRunWithoutAd(std::string_view messageKey);

    TimeRing ring;
    Ref<engine::ui::Image> powerUpIconPlaceHolder;
    Ref<engine::ui::Text> powerUpTypeText, coinAmount1Text, totalCoincount, requireLiveToReviveText, totalLiveCount;
    Ref<Object> watchAdBtn, watchAdBtn2;
    std::vector<Ref<Object>> liveRevive, coinRevive;
    Color darkGreeen;

    int reviveAdsCount = AD_REVIVES_PER_RUN;
    // The numbers that the next revives will have.
    int coinReviveCount = 1;
    int featherReviveCount = 1;
    // The time stands still while an ad or an offer of coins is on top.
    bool watchInProgress = false;
    bool isEnabledIAPPanel = false;
};

} // namespace game
