/*
 * Claims the profile for the second network on start, then copies the app id and ad unit ids from
 * the settings.
 */
#include "game/services/ads/legacy/AdMobManager.h"

#include "engine/scene/Binder.h"
#include "game/backend/config/Settings.h"
#include "game/backend/profile/UserData.h"
#include "game/core/common/Log.h"

namespace game {

REGISTER_COMPONENT(AdMobManager);

void AdMobManager::OnStart() {
    // When the profile names another network, the ids stay empty and the profile is untouched.
    if (!ClaimProfile(AdSource::Second))
        return;
    Log::Print("<color=blue>Initializing AdMob Ads</color>");
    const auto settings = LoadSettings<AdsData>();
    appId = settings.appId.productionEndPoint.androidAdUnitId;
    gameOverInterstitialId = settings.interstitialAds.productionEndPoint.androidAdUnitId;
    reviveRewardedId = settings.rewardAds.productionEndPoint.androidAdUnitId;
}

} // namespace game
