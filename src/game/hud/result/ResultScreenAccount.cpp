/*
 * Signs the player in as a guest, links a social account to the signed-in one, and decides when
 * the daily reward is offered. Guest login and linking both subscribe to LoginModule's events
 * before sending their request, and the caller's isDone runs from those handlers unless the
 * account is already linked. The daily offer remembers in a member of the screen that it was made,
 * so repeated calls don't open it again.
 */
#include "game/hud/result/ResultScreen.h"

#include "engine/base/Saturating.h"
#include "game/backend/login/DataSyncPopup.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/modules/LoginModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/audio/AudioManager.h"
#include "game/hud/run/FriendsHighScore.h"
#include "game/meta/daily/DailyRewardCompletePnael.h"
#include "game/meta/daily/DailyRewardTimer.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/popups/InternetConnection.h"
#include "platform/DeviceService.h"

namespace game {

namespace {
constexpr int ITEMS_FOR_DAILY_REWARD = 5;
constexpr float INTERNET_WATCH_INTERVAL = 3;
} // namespace

void ResultScreen::OnFacebookLoginClick() {
    if (FacebookLogin::IsGoogleAccountReady())
        return FacebookLogin::GetInstance()->FBlogin();
    // A social account can only be linked to a game-services one.
    FacebookLogin::GetInstance()->isFbLoginPending = true;
    // The pending flag is raised before this starts, so it is already set if signing in finishes
    // at once.
    GooglePlayServices::GetInstance()->SignIn();
}

void ResultScreen::LoginUser(Action isDone) {
    const auto signIn = [isDone](const LoginResponse& reply) {
        FacebookLogin::GetInstance()->FBLogout();
        Identity::SignIn(reply.user_id, reply.access_token, RestApiConstants::GUEST_LOGIN);
        isDone();
    };
    LoginModule::onLoginSuccess.Add({this, signIn});
    LoginModule::UserLogin(RestApiConstants::GUEST_LOGIN, "", "", "", "", platform::Services::Device().UniqueId());
}

void ResultScreen::ForceLinkAccount(Action isDone) {
    const UserData& profile = UserDetail::Profile();
    // A token of "0" counts as no link, just like an empty one.
    if (!profile.facebookAccessToken.empty() && profile.facebookAccessToken != "0")
        return isDone();
    // Linking needs a game-services id; without one nothing is sent and isDone does not run.
    if (profile.googleId.empty())
        return;

    const std::string token = FacebookLogin::GetInstance()->GetAccessToken();
    const std::string name = FacebookLogin::GetInstance()->GetUserName();
    // The handlers outlive this call, so they hold their own copies of what they use.
    const auto onRefused = [isDone, token, name](const LinkUserResponse& reply) {
        isDone();
        if (reply.Is(BadRequestType::AlreadyLinkedAccount))
            DataSyncPopup::Open(RestApiConstants::FACEBOOK_LOGIN, token, name);
    };
    LoginModule::onLinkFailure.Add({this, onRefused});
    LoginModule::onLinkSuccess.Add({this, [isDone](const LinkUserResponse&) { isDone(); }});
    LoginModule::LinkAccount(RestApiConstants::FACEBOOK_LOGIN, token, name, 0, 0);
}

void ResultScreen::RefreshFriendsHighScore() {
    if (FacebookLogin::IsUserloggedIn())
        FriendsHighScore::Instance()->GetNextHighScore({});
}

bool ResultScreen::CanCollectDailyReward() {
    const UserData& profile = UserDetail::Profile();
    // Three collected and two pending items make the five that are needed. The sum stops at the
    // type's limit instead of wrapping to a negative number.
    return !DailyRewardTimer::isClaimed &&
           engine::SaturatingSum(profile.collectedItemCount, profile.pendingItemCount) >= ITEMS_FOR_DAILY_REWARD;
}

void ResultScreen::SetDailyReward() {
    const bool isKnownReward = DailyRewardTimer::dailyRewardId != 0 &&
                               (DailyRewardTimer::rewardType == 1 || DailyRewardTimer::rewardType == 2);
    if (!IsActive() || isClaimRewardEnabled || !CanCollectDailyReward() || !isKnownReward ||
        !InternetConnection::IsAvailable())
        return;
    isClaimRewardEnabled = true;
    ScreenFactory::Instance()->Activate<DailyRewardCompletePnael>();
    DailyRewardTimer::isClaimPending = !DailyRewardTimer::isClaimed;
}

void ResultScreen::ShowGlobalLeaderBoard() {
    AudioManager::PlayButtonSound();
    currentButtonState = PanelState::GoogleLeaderBoard;
}

Routine ResultScreen::WatchInternet() {
    // Acts on the change from offline to online: offline, online, online refreshes the board once.
    // Starting from false makes a first check that finds a connection count as a change. The loop
    // has no end of its own and runs until the routine is stopped.
    for (bool wasConnected = false;;) {
        const bool isConnected = InternetConnection::IsAvailable();
        if (isConnected && !wasConnected && currentButtonState == PanelState::GoogleLeaderBoard)
            ShowGlobalLeaderBoard();
        wasConnected = isConnected;
        co_await engine::RealSeconds(INTERNET_WATCH_INTERVAL);
    }
}

} // namespace game
