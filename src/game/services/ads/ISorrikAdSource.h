#pragma once

#include "game/Engine.h"
#include "game/hud/revive/ReviveType.h"

namespace game {

/// What the game asks of an ad network.
class ISorrikAdSource {
public:
    /// Replaces the callbacks of an earlier request.
    virtual void ShowRewardReviveAds(Callback<ReviveType> success, Action failure) = 0;
    virtual void ShowInterstitialAd() = 0;
    virtual void ReloadAdsIfFailedToLoad() {}
    virtual bool IsRewardedVideoLoaded() const = 0;
    virtual bool IsInterstialAdLoaded() const = 0;
    /// Whether the last rewarded video failed because the player closed it before its end.
    virtual bool WasRewardedVideoClosedEarly() const { return false; }

    // Each runs once; an empty one clears.
    void OnInterstitialAddClosed(Action callback) { onInterstitialClosed = std::move(callback); }
    void OnInterstitialAddFailed(Action callback) { onInterstitialFailed = std::move(callback); }

protected:
    ~ISorrikAdSource() = default;

    /// Ends the run if it is still waiting to be revived, and returns whether it did.
    static bool GiveUpRevive();

    Action onInterstitialClosed, onInterstitialFailed;
};

} // namespace game
