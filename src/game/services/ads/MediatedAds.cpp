/*
 * Drives rewarded videos and interstitials through the platform ad service and answers each
 * request through stored callbacks. InitializeWithConsent has to run first, because it starts the
 * service, subscribes to its events and asks for an ad of each kind. A video event only records an
 * outcome in `video`; DeliverVideoResult, called on every step, picks it up later and runs the
 * matching callback. Interstitial events run their callbacks directly from the event handler.
 */
#include "game/services/ads/MediatedAds.h"

#include "game/core/common/Log.h"

namespace game {

using platform::AdEvent;
using platform::AdKind;
using platform::Services;

void MediatedAds::InitializeWithConsent(std::string key) {
    AppKey = std::move(key);
    // Takes the consent answer received so far. One that arrives after this call is stored but
    // does not restart the service.
    Services::Ads().Start(AppKey, currentConsent.value_or(platform::AdConsent{.status = "GIVEN"}));
    // Subscribes before the two loads, so that none of their events goes unheard.
    RegisterCallbacks();
    CacheAds(AdKind::Interstitial);
    CacheAds(AdKind::Rewarded);
}

void MediatedAds::RegisterCallbacks() {
    const auto listener = [this](AdKind kind, AdEvent event) {
        kind == AdKind::Rewarded ? OnVideoEvent(event) : OnInterstitialEvent(event);
    };
    Services::Ads().onEvent.Add({&owner, listener});
}

void MediatedAds::CacheAds(AdKind kind) {
    Services::Ads().Load(kind);
}

bool MediatedAds::IsRewardedVideoLoaded() const {
    return Services::Ads().IsLoaded(AdKind::Rewarded);
}

bool MediatedAds::IsInterstialAdLoaded() const {
    return Services::Ads().IsLoaded(AdKind::Interstitial);
}

void MediatedAds::ShowRewardReviveAds(Callback<ReviveType> success, Action failure) {
    // Fails at once only when no video is under way. While one is showing, or its result is
    // waiting, the request attaches to that video instead.
    if (video == Video::None && !IsRewardedVideoLoaded()) {
        lastOutcome = Video::FailedToShow;
        return failure();
    }
    OnRewardAdSuccess = std::move(success);
    OnRewardAdFailure = std::move(failure);
    // The callbacks have just been replaced, so the result of the running video goes to the latest
    // request and those of the earlier one are dropped.
    if (video != Video::None)
        return;
    // Set before Show, because endAs ignores any outcome that arrives in another state.
    video = Video::Showing;
    Services::Ads().Show(AdKind::Rewarded);
}

void MediatedAds::OnVideoEvent(AdEvent event) {
    // The first outcome counts: a finished video is closed too.
    const auto endAs = [this](Video outcome) {
        if (video == Video::Showing)
            video = outcome;
    };
    switch (event) {
        case AdEvent::Finished: return endAs(Video::Finished);
        case AdEvent::Closed: return endAs(Video::Skipped);
        case AdEvent::FailedToShow: return endAs(Video::FailedToShow);
        case AdEvent::Loaded: return Log::Print("Video loaded");
        case AdEvent::FailedToLoad: return Log::Print("Video failed");
        case AdEvent::Clicked: return Log::Print("Video clicked");
        case AdEvent::Expired: return Log::Print("Video expired");
        case AdEvent::Shown: return;
    }
}

void MediatedAds::DeliverVideoResult() {
    if (video == Video::None || video == Video::Showing)
        return;
    // State and callbacks are emptied before either callback runs, so a callback can request
    // another video without having its request wiped afterwards.
    const Video outcome = std::exchange(video, Video::None);
    // Stored before the callbacks run, so that a failure callback can already ask
    // WasRewardedVideoClosedEarly.
    lastOutcome = outcome;
    const auto success = std::exchange(OnRewardAdSuccess, {});
    const auto failure = std::exchange(OnRewardAdFailure, {});
    if (outcome == Video::Finished) {
        Log::Print("Rewarded");
        CacheAds(AdKind::Rewarded);
        return success(ReviveType::Ads);
    }
    failure();
    // A video that could not be shown also gives up the waiting run. After a skipped one the run
    // is left alone, and the failure callback decides what follows.
    if (outcome == Video::FailedToShow)
        GiveUpRevive();
}

void MediatedAds::ShowInterstitialAd() {
    if (IsInterstialAdLoaded())
        return Services::Ads().Show(AdKind::Interstitial);
    // Asks for an ad for a later request; this one still fails now.
    CacheAds(AdKind::Interstitial);
    Log::Print("<color=red>InterstitialAd not initialized</color>");
    PerformOnFailedInterstitial();
}

void MediatedAds::OnInterstitialEvent(AdEvent event) {
    switch (event) {
        // The slot is emptied before the callback is called, so the callback can set its successor
        // and still runs only once.
        case AdEvent::Closed: std::exchange(onInterstitialClosed, {})(); return CacheAds(AdKind::Interstitial);
        case AdEvent::FailedToShow:
        case AdEvent::Expired: return PerformOnFailedInterstitial();
        case AdEvent::Loaded: return Log::Print("onInterstitialLoaded");
        case AdEvent::FailedToLoad: return Log::Print("Interstitial failed");
        case AdEvent::Shown: return Log::Print("Interstitial opened");
        case AdEvent::Clicked: return Log::Print("Interstitial clicked");
        case AdEvent::Finished: return;
    }
}

void MediatedAds::RequestConsentInfoUpdate() {
    Services::Ads().RequestConsent(AppKey, {&owner, [this](const platform::AdConsent& now) { currentConsent = now; }});
}

void MediatedAds::ShouldShowForm() const {
    Log::Print("shouldShowConsentDialog: {}", Consent().shouldShowForm);
}

void MediatedAds::GetConsentZone() const {
    Log::Print("getConsentZone: {}", Consent().zone);
}

void MediatedAds::GetConsentStatus() const {
    Log::Print("getConsentStatus: {}", Consent().status);
}

void MediatedAds::LoadConsentForm() {
    // False means asked for but not yet loaded, which differs from empty, where
    // IsLoadedConsentForm logs nothing.
    isConsentFormLoaded = false;
    Services::Ads().LoadConsentForm({&owner, [this] { isConsentFormLoaded = true; }});
}

void MediatedAds::IsLoadedConsentForm() const {
    if (isConsentFormLoaded)
        Log::Print("isLoadedConsentForm:  {}", TrueOrFalse(*isConsentFormLoaded));
}

} // namespace game
