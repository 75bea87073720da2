#pragma once

#include "game/services/ads/ISorrikAdSource.h"
#include "platform/AdService.h"

#include <optional>

namespace game {

/// The part of a component that drives the mediation service: it keeps an ad of each kind cached, and turns the
/// service's events into the game's one-shot callbacks.
class MediatedAds : public ISorrikAdSource {
public:
    void ShowRewardReviveAds(Callback<ReviveType> success, Action failure) override;
    void ShowInterstitialAd() override;
    bool IsRewardedVideoLoaded() const override;
    bool IsInterstialAdLoaded() const override;
    bool WasRewardedVideoClosedEarly() const override { return lastOutcome == Video::Skipped; }

    // For where consent has to be asked for. The three getters only log.
    void RequestConsentInfoUpdate();
    void ShouldShowForm() const;
    void GetConsentZone() const;
    void GetConsentStatus() const;
    void LoadConsentForm();
    void IsLoadedConsentForm() const;

protected:
    explicit MediatedAds(const Component& owner) : owner(owner) {}
    ~MediatedAds() = default;

    void InitializeWithConsent(std::string key);
    static void CacheAds(platform::AdKind kind);
    /// Call on every step.
    void DeliverVideoResult();

private:
    enum class Video { None, Showing, Finished, Skipped, FailedToShow };

    void RegisterCallbacks();
    void OnVideoEvent(platform::AdEvent event);
    void OnInterstitialEvent(platform::AdEvent event);
    void PerformOnFailedInterstitial() { std::exchange(onInterstitialFailed, {})(); }
    platform::AdConsent Consent() const { return currentConsent.value_or(platform::AdConsent()); }

    const Component& owner;
    std::string AppKey;
    Video video = Video::None;
    Video lastOutcome = Video::None;
    Callback<ReviveType> OnRewardAdSuccess;
    Action OnRewardAdFailure;
    std::optional<platform::AdConsent> currentConsent;
    /// Empty until a form is asked for.
    std::optional<bool> isConsentFormLoaded;
};

} // namespace game
