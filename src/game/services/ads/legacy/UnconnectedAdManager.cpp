/*
 * Holds the reward flow shared by two ad managers. A request stores the success callback, the
 * network event methods set flags, and ReviveAdsChecker polls those flags until it can revive the
 * runner or end the run. OnUserRewarded has to come before OnRewardedVideoClosed, because closing
 * reads the reward flag to choose between success and failure.
 */
#include "game/services/ads/legacy/UnconnectedAdManager.h"

#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/hud/revive/ReviveScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/LoadingScreen.h"

namespace game {

namespace {

// In seconds, so a result is noticed about a tenth of a second late at worst, plus a frame.
constexpr float CHECK_INTERVAL = 0.1f;

void CloseReviveScreens() {
    LoadingScreen::Hide();
    if (const auto factory = ScreenFactory::Instance())
        factory->Deactivate<ReviveScreen>();
}

} // namespace

bool UnconnectedAdManager::ClaimProfile(AdSource network) {
    UserData& profile = UserDetail::Profile();
    if (profile.adSource != network)
        return false;
    profile.isAdSourceInitialised = true;
    loadRewardAdsFailed = false;
    return true;
}

void UnconnectedAdManager::ShowRewardReviveAds(Callback<ReviveType> success, Action) {
    rewardAdSuccess = std::move(success);
    // A reward from an earlier video must not count for this one.
    userIsRewarded = false;
}

void UnconnectedAdManager::ShowInterstitialAds() const {
    // Even with an ad loaded, this only logs two profile flags.
    if (!isInterstialAdLoaded)
        return;
    Log::Print("IsAdsRemoved : {}", UserDetail::Profile().isRemoveAdPurchased);
    Log::Print("is_vip_user : {}", UserDetail::Profile().is_vip_user);
}

void UnconnectedAdManager::PlayGameoverSounds() {
    if (const auto audio = AudioManager::Instance())
        audio->PlayBgMusic(audio->bgMainMenuMusic, AudioManager::mainMenuScreenVolume);
    if (UserDetail::GetInstance()->IsHighScore())
        AudioManager::Play(&AudioManager::newHighScore);
}

Routine UnconnectedAdManager::ReviveAdsChecker() {
    while (!isAdsIsSuccess && !isAdsFailed)
        co_await engine::Seconds(CHECK_INTERVAL);
    CloseReviveScreens();
    if (isAdsIsSuccess)
        ReviveDone();
    else if (GiveUpRevive())
        RaiseGameOver();
    StopAllRoutines();
}

Routine UnconnectedAdManager::RemoveReviveScreen() {
    co_await engine::NextFrame();
    CloseReviveScreens();
}

} // namespace game
