/*
 * Claims the profile for the first network on start and logs offerwall credits.
 */
#include "game/services/ads/legacy/IronSourceAdsManager.h"

#include "engine/scene/Binder.h"
#include "game/backend/profile/UserData.h"
#include "game/core/common/Log.h"

namespace game {

REGISTER_COMPONENT(IronSourceAdsManager);

void IronSourceAdsManager::OnStart() {
    // The claim also marks the profile's source as initialised; otherwise nothing happens here.
    if (ClaimProfile(AdSource::First))
        Log::Print("<color=blue>Initializing Iron Source Ads</color>");
}

void IronSourceAdsManager::OnOfferwallCredited(int credits, int totalCredits) {
    Log::Print("credits: {}, totalCredits: {}", credits, totalCredits);
}

} // namespace game
