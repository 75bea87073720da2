/*
 * Adapts the shared manager to the second network, with a start step that claims the profile and a
 * static event of its own for the end of a run.
 */
#pragma once

#include "game/services/ads/legacy/UnconnectedAdManager.h"

namespace game {

/// The manager of the profile's second network.
class AdMobManager : public UnconnectedAdManager {
public:
    static inline Event<> onGameOver;

    void ShowInterstitialAd() override { ShowInterstitialAds(); }
    // Only clears the flag; no load is requested here.
    void ReloadAdsIfFailedToLoad() override { loadRewardAdsFailed = false; }
    void OnRewardedVideoLoaded() { loadRewardAdsFailed = false; }
    void OnLeavingApplication() { adSuccess(true, "Application Event closed eward is not allowed"); }

    Callback<bool, const std::string&> adSuccess;
    std::string appId, gameOverInterstitialId, reviveRewardedId;

private:
    void OnStart() override;
    void RaiseGameOver() override { onGameOver.Raise(); }
};

} // namespace game
