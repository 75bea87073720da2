// PROVISIONAL
#pragma once

#include "game/Engine.h"
#include "game/hud/revive/ReviveType.h"

namespace game {

class SorrikAdManager : public Component {
public:
    static Ref<SorrikAdManager> Instance() { return engine::FindSingleton<SorrikAdManager>(); }

    void ReloadAdsIfFailedToLoad() {}
    bool IsRewardedVideoLoaded() const { return false; }
    void ShowRewardReviveAds(Callback<ReviveType> /*success*/, Action failure) { failure(); }
    void ShowInterstitialAds() {}
    void OnInterstitialAddClosed(Action) {}
    void OnInterstitialAddFailed(Action) {}

    bool IsAdConfigFetched = false;
    void FetchAdsConfig() {}
};

} // namespace game
