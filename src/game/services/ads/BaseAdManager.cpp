/*
 * Requests the ad configuration, passes the first one to each source found and answers which
 * source is active.
 */
#include "game/services/ads/BaseAdManager.h"

#include "game/backend/modules/IapModule.h"

namespace game {

void BaseAdManager::FetchAdsConfig() {
    // Repeated fetches keep a single subscription.
    IapModule::onGetAdsMasterDataSuccess.AddIfAbsent({this, &BaseAdManager::OnAdConfigDataFetched});
    IapModule::GetAdsMasterData();
}

void BaseAdManager::OnAdConfigDataFetched(const AdConfigResponse& config) {
    // Later configurations are dropped. The flag goes up before the loop, so sources can already
    // be looked up from within it.
    if (std::exchange(IsAdConfigFetched, true))
        return;
    adConfigResponse = config;
    for (const Ref<BaseAdSource>& source : adSources)
        if (source)
            source->OnAdConfigFetched(adConfigResponse);
    // Raised last, so that listeners find the sources already configured.
    OnAdsInitialised.Raise();
}

AdSourceType BaseAdManager::GetActiveAdSourceType() const {
    const Adsource* partner = adConfigResponse.GetActiveAdSource();
    return partner ? partner->ad_partner_id : AdSourceType::NONE;
}

Ref<BaseAdSource> BaseAdManager::GetAdSource(AdSourceType type) const {
    for (const Ref<BaseAdSource>& source : adSources)
        if (IsAdConfigFetched && source && source->GetAdSourceType() == type)
            return source;
    return {};
}

} // namespace game
