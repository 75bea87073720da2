#pragma once

#include "game/services/ads/ISorrikAdSource.h"

namespace game {

enum class AdSource : std::int16_t;
class AdMobManager;
class AppOnDealManager;
class IronSourceAdsManager;

/// Sends an ad request to the network that the profile names. `SorrikAdManager` has taken its place, and no scene
/// holds it or its managers.
class AdsManagerSelector : public Component {
public:
    static Ref<AdsManagerSelector> GetInstance() { return engine::FindSingleton<AdsManagerSelector>(); }

    void ShowRewardReviveAds(AdSource source, Callback<ReviveType> success, Action failure);
    void ShowInterstitialAds(AdSource source);
    void ReloadAdsIfFailedToLoad(AdSource source);
    bool IsRewardedVideoLoaded(AdSource source) const;
    bool IsInterstialAdLoaded(AdSource source) const;
    // These two throw for an unknown source, which the others ignore.
    void OnInterstitialAddClosed(AdSource source, Action callback);
    void OnInterstitialAddFailed(AdSource source, Action callback);

private:
    void Bind(Binder& scene) override;
    ISorrikAdSource* Find(AdSource source) const;
    ISorrikAdSource& Require(AdSource source) const;

    Ref<IronSourceAdsManager> ironSourceAdsManager;
    Ref<AdMobManager> adMobManager;
    Ref<AppOnDealManager> appOnDealManager;
};

} // namespace game
