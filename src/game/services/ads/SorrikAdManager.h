#pragma once

#include "game/services/ads/BaseAdManager.h"
#include "game/services/ads/ISorrikAdSource.h"

namespace game {

/// The screens' one way to ads. Every request ends in exactly one of its two callbacks; one that cannot be served
/// fails inside the call.
class SorrikAdManager : public BaseAdManager {
public:
    static Ref<SorrikAdManager> Instance() { return engine::FindSingleton<SorrikAdManager>(); }

    /// The music pauses meanwhile. A video that is closed early is a failure.
    void ShowRewardReviveAds(Callback<ReviveType> success, Action failure);
    bool IsRewardedVideoLoaded() const;
    /// Tells a failure of the player's own making from an ad that could not be shown.
    bool WasRewardedVideoClosedEarly() const;

    // Set both, then show. An empty one clears.
    void OnInterstitialAddClosed(Action callback);
    void OnInterstitialAddFailed(Action callback);
    void ShowInterstitialAds();
    bool IsInterstialAdLoaded() const;

    void ReloadAdsIfFailedToLoad();
    void ShowBannerAds() {}

private:
    void OnCreate() override;
    ISorrikAdSource* Source() const;

    Action onInterstitialWithoutSource;
};

} // namespace game
