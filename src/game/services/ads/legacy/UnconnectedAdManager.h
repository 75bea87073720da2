#pragma once

#include "game/services/ads/ISorrikAdSource.h"

namespace game {

enum class AdSource : std::int16_t;

/// What the managers of the two networks that are no longer linked in have in common. They keep their state and
/// their callbacks, but never have a video to show.
class UnconnectedAdManager : public Component, public ISorrikAdSource {
public:
    void ShowRewardReviveAds(Callback<ReviveType> success, Action failure) override;
    bool IsRewardedVideoLoaded() const override { return false; }
    bool IsInterstialAdLoaded() const override { return isInterstialAdLoaded; }
    void ShowInterstitialAds() const;

    void ReviveDone() { rewardAdSuccess(ReviveType::Ads); }
    static void PlayGameoverSounds();
    /// Waits for the video to be closed, then revives the runner or ends the run.
    Routine ReviveAdsChecker();
    Routine RemoveReviveScreen();

    // For a network's events.
    void OnUserRewarded() { userIsRewarded = true; }
    void OnRewardedVideoClosed() { (userIsRewarded ? isAdsIsSuccess : isAdsFailed) = true; }
    void OnInterstitialLoaded() { isInterstialAdLoaded = true; }
    void OnInterstitialClosed() { std::exchange(onInterstitialClosed, {})(); }

    bool loadRewardAdsFailed = false;

protected:
    /// False when the profile names another network. Otherwise the server can no longer change the profile's choice.
    bool ClaimProfile(AdSource network);
    virtual void RaiseGameOver() = 0;

private:
    Callback<ReviveType> rewardAdSuccess;
    bool userIsRewarded = false;
    bool isInterstialAdLoaded = false;
    bool isAdsIsSuccess = false;
    bool isAdsFailed = false;
};

} // namespace game
