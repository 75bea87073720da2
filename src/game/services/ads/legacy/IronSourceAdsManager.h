/*
 * Adapts the shared manager to the first network, where an interstitial request does nothing and
 * the end of a run is raised on a static event.
 */
#pragma once

#include "game/services/ads/legacy/UnconnectedAdManager.h"

namespace game {

/// The manager of the profile's first network.
class IronSourceAdsManager : public UnconnectedAdManager {
public:
    static inline Event<> onGameOver;

    void ShowInterstitialAd() override {}
    void OnRewardedVideoAvailabilityChanged(bool available) { loadRewardAdsFailed = available; }
    static void OnOfferwallCredited(int credits, int totalCredits);

private:
    void OnStart() override;
    void RaiseGameOver() override { onGameOver.Raise(); }
};

} // namespace game
