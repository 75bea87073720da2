/*
 * Links an account to the signed-in user and handles the server's answer. Progress on the device
 * is uploaded first if it belongs to that user, then the link request goes out. An accepted link
 * takes over the identity in the reply and downloads the profile. A refusal ends the wait, and if
 * the account is already linked elsewhere, a popup opens as soon as the gameplay scene is active.
 */
#include "engine/saves/Preferences.h"
#include "game/backend/login/DataSyncPopup.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/LoginKeys.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/modules/LoginModule.h"
#include "game/backend/profile/SaveGameData.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/hud/rewards/RewardScreen.h"
#include "game/hud/run/UIHandler.h"

namespace game {

using namespace RestApiConstants;

namespace {
constexpr float SCENE_POLL_SECONDS = 0.1f;
}

// A link ends in a download, which would undo whatever the server has not had yet.
void UserLogin::UploadThenLink(const Account& account) {
    // A profile of some other user is not uploaded, since it would end up under the wrong account.
    // The lambda copies the account because the queue entry behind the reference is dropped before
    // the upload answers.
    if (UserDetail::Profile().userId == GameVariables::UserId)
        UploadLocalData({this, [this, account] { LinkUserAccount(account); }});
    else
        LinkUserAccount(account);
}

void UserLogin::LinkUserAccount(const Account& account) {
    AwaitReply(LoginModule::onLinkSuccess, LoginModule::onLinkFailure,
               {this, [this, account](const LinkUserResponse& reply) { OnLinked(account.loginType, reply); }},
               {this, [this, account](const LinkUserResponse& reply) { OnLinkRefused(account, reply); }});
    LoginModule::LinkAccount(account.loginType, account.token, account.name, 0, 0);
}

void UserLogin::OnLinked(int loginType, const LinkUserResponse& reply) {
    const bool isFacebook = loginType == FACEBOOK_LOGIN;
    if (!isFacebook)
        engine::Preferences::SetInt(LoginKeys::LAST_LOGIN, loginType);
    UserDetail::Profile().facebookAccessToken = reply.facebook_id;
    // Comes before `GetServerData`, so that the download is made as the user whom the link
    // returned.
    Identity::SignIn(reply.user_id, reply.access_token, loginType);
    FacebookLogin::GetInstance()->LoginIfPending();

    // The completion runs twice, and the reward is paid once.
    const auto isRewardDue = std::make_shared<bool>(isFacebook && reply.new_fb_id);
    GetServerData({this, [isFacebook, isRewardDue] {
                       if (isFacebook)
                           onFacebookLogin.Raise(true);
                       else
                           SignalProgress();
                       // The first run, after the user detail, finds true, leaves false behind and
                       // pays; the second, after the power-ups, finds false and skips the reward.
                       if (std::exchange(*isRewardDue, false)) {
                           UserDetail::Profile().isFbLinked = true;
                           ShowFacebookReward();
                       }
                       onCoinValueChange.Raise();
                       UserDetail::Profile().isDoneGettingUserData = true;
                   }});
}

void UserLogin::OnLinkRefused(const Account& account, const LinkUserResponse& reply) {
    Log::Print("Link Error {}", reply.infoMessage);
    // Linked or not, the player does have a session with the social network.
    if (account.loginType == FACEBOOK_LOGIN)
        onFacebookLogin.Raise(true);
    else
        SignalProgress();
    if (reply.Is(BadRequestType::AlreadyLinkedAccount))
        StartRoutine(ActivateDataSyncPopup(account));
}

// Takes the account by value: the routine goes on after its caller has returned, when a reference
// would dangle. It looks again every 0.1 seconds, since the login may answer before there is a
// scene to show the popup in.
Routine UserLogin::ActivateDataSyncPopup(Account account) {
    while (!SaveGameData::isGameplaySceneActive)
        co_await engine::Seconds(SCENE_POLL_SECONDS);
    DataSyncPopup::Open(account.loginType, account.token, account.name);
}

void UserLogin::ShowFacebookReward() {
    UIHandler::Instance()->rewardScreen->ShowFacebookReardPopUp({});
}

} // namespace game
