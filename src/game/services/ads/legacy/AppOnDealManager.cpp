/*
 * Starts the mediation service with the key from the settings and limits interstitial requests to
 * ads that are already loaded.
 */
#include "game/services/ads/legacy/AppOnDealManager.h"

#include "engine/scene/Binder.h"
#include "game/backend/config/Settings.h"
#include "game/core/common/Log.h"

namespace game {

REGISTER_COMPONENT(AppOnDealManager);

void AppOnDealManager::OnStart() {
    InitializeWithConsent(LoadSettings<AdsData>().mediationAppKey);
}

void AppOnDealManager::ShowInterstitialAd() {
    // Unlike the inherited version, a missing ad neither starts a load nor runs the failed
    // callback.
    if (IsInterstialAdLoaded())
        return MediatedAds::ShowInterstitialAd();
    Log::Print("<color=red>InterstitialAd not initialized</color>");
}

} // namespace game
