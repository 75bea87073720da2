/*
 * Starts the mediation service once the configuration lists it as a partner.
 */
#include "game/services/ads/AppodealAdSource.h"

#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(AppodealAdSource);

void AppodealAdSource::OnAdConfigFetched(const AdConfigResponse& config) {
    // The base call must come first: it fills adsourceData and sets the test mode before the
    // service starts.
    BaseAdSource::OnAdConfigFetched(config);
    if (adsourceData)
        InitializeWithConsent(adsourceData->android_id);
}

void AppodealAdSource::SetTestMode(bool testing) {
    BaseAdSource::SetTestMode(testing);
    platform::Services::Ads().SetTesting(testing);
}

} // namespace game
