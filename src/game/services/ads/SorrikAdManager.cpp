/*
 * Forwards each ad request to the source that is active at that moment, and answers by itself when
 * there is none. A rewarded video pauses the background music, and both of its callbacks are
 * wrapped so that whichever one runs also resumes it. The source is looked up anew on each call,
 * so no pointer to it is kept.
 */
#include "game/services/ads/SorrikAdManager.h"

#include "engine/scene/Binder.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Singleton.h"

namespace game {

REGISTER_COMPONENT(SorrikAdManager);

namespace {

template <class... Args>
Callback<Args...> ThenResumeMusic(Callback<Args...> callback) {
    // The audio manager is looked up when the result arrives, since it may be gone by then.
    return Callback<Args...>::Unowned([callback](Args... args) {
        callback(args...);
        if (const auto audio = AudioManager::Instance())
            audio->ResumeBGMuic();
    });
}

} // namespace

void SorrikAdManager::OnCreate() {
    BaseAdManager::OnCreate();
    DestroyIfDuplicate(*this);
}

ISorrikAdSource* SorrikAdManager::Source() const {
    // Null when no source is active, and also when the active component does not implement
    // ISorrikAdSource.
    return dynamic_cast<ISorrikAdSource*>(GetActiveAdSource().Get());
}

void SorrikAdManager::ShowRewardReviveAds(Callback<ReviveType> success, Action failure) {
    // Checked before the music pauses, because this unwrapped failure would not resume it.
    if (!Source())
        return failure();
    if (const auto audio = AudioManager::Instance())
        audio->PauseBGMusic();
    Source()->ShowRewardReviveAds(ThenResumeMusic(std::move(success)), ThenResumeMusic(std::move(failure)));
}

bool SorrikAdManager::IsRewardedVideoLoaded() const {
    return Source() && Source()->IsRewardedVideoLoaded();
}

bool SorrikAdManager::WasRewardedVideoClosedEarly() const {
    return Source() && Source()->WasRewardedVideoClosedEarly();
}

void SorrikAdManager::OnInterstitialAddClosed(Action callback) {
    if (Source())
        Source()->OnInterstitialAddClosed(std::move(callback));
}

void SorrikAdManager::OnInterstitialAddFailed(Action callback) {
    if (Source())
        Source()->OnInterstitialAddFailed(std::move(callback));
    else
        onInterstitialWithoutSource = std::move(callback);
}

void SorrikAdManager::ShowInterstitialAds() {
    if (Source())
        Source()->ShowInterstitialAd();
    else
        std::exchange(onInterstitialWithoutSource, {})();
}

bool SorrikAdManager::IsInterstialAdLoaded() const {
    return Source() && Source()->IsInterstialAdLoaded();
}

void SorrikAdManager::ReloadAdsIfFailedToLoad() {
    if (Source())
        Source()->ReloadAdsIfFailedToLoad();
}

} // namespace game
