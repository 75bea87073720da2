/*
 * Turns a source value into one of three managers and forwards the ad request to it. Find gives
 * null for an unknown value and for a manager that is not set. Showing, reloading and the loaded
 * checks then do nothing or answer false, while registering an interstitial callback goes through
 * Require, which throws.
 */
#include "game/services/ads/legacy/AdsManagerSelector.h"

#include "engine/scene/Binder.h"
#include "game/backend/profile/UserData.h"
#include "game/services/ads/legacy/AdMobManager.h"
#include "game/services/ads/legacy/AppOnDealManager.h"
#include "game/services/ads/legacy/IronSourceAdsManager.h"

namespace game {

REGISTER_COMPONENT(AdsManagerSelector);

void AdsManagerSelector::Bind(Binder& scene) {
    scene.Field("ironSourceAdsManager", ironSourceAdsManager);
    scene.Field("adMobManager", adMobManager);
    scene.Field("appOnDealManager", appOnDealManager);
}

ISorrikAdSource* AdsManagerSelector::Find(AdSource source) const {
    switch (source) {
        // The conversion to ISorrikAdSource needs the full class, which is why all three manager
        // headers are included.
        case AdSource::First: return ironSourceAdsManager.Get();
        case AdSource::Second: return adMobManager.Get();
        case AdSource::Third: return appOnDealManager.Get();
    }
    // An enumeration with a fixed underlying type can hold numbers that have no enumerator, and
    // those end up here.
    return nullptr;
}

ISorrikAdSource& AdsManagerSelector::Require(AdSource source) const {
    ISorrikAdSource* manager = Find(source);
    // A throw may stand in one branch of a conditional; the result is still a reference to the
    // manager.
    return manager ? *manager : throw std::out_of_range("source");
}

void AdsManagerSelector::ShowRewardReviveAds(AdSource source, Callback<ReviveType> success, Action failure) {
    // With no manager, neither callback runs.
    if (ISorrikAdSource* manager = Find(source))
        manager->ShowRewardReviveAds(std::move(success), std::move(failure));
}

void AdsManagerSelector::ShowInterstitialAds(AdSource source) {
    if (ISorrikAdSource* manager = Find(source))
        manager->ShowInterstitialAd();
}

void AdsManagerSelector::ReloadAdsIfFailedToLoad(AdSource source) {
    if (ISorrikAdSource* manager = Find(source))
        manager->ReloadAdsIfFailedToLoad();
}

bool AdsManagerSelector::IsRewardedVideoLoaded(AdSource source) const {
    return Find(source) && Find(source)->IsRewardedVideoLoaded();
}

bool AdsManagerSelector::IsInterstialAdLoaded(AdSource source) const {
    return Find(source) && Find(source)->IsInterstialAdLoaded();
}

void AdsManagerSelector::OnInterstitialAddClosed(AdSource source, Action callback) {
    Require(source).OnInterstitialAddClosed(std::move(callback));
}

void AdsManagerSelector::OnInterstitialAddFailed(AdSource source, Action callback) {
    Require(source).OnInterstitialAddFailed(std::move(callback));
}

} // namespace game
