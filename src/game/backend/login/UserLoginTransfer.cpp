/*
 * Brings the profile on the device and the one on the server together after a login.
 * `TransferProfile` picks the direction: upload, download, or upload followed by a link. The
 * choice rests on whose profile the device holds, which is why the identity must already be the
 * new one. Uploads and downloads are built from single requests that each take a completion, and
 * the completion runs after a failure too, so a broken transfer does not hold up the splash.
 * Power-up levels travel apart from the rest of the profile and have stricter conditions for going
 * up.
 */
#include "engine/saves/Preferences.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/LoginKeys.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/modules/LoginModule.h"
#include "game/backend/modules/PowerUpModule.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/ProfileSync.h"
#include "game/backend/profile/SaveGameData.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/hud/result/ResultScreen.h"
#include "game/hud/revive/ReviveScreen.h"
#include "game/hud/run/GamePlayScreen.h"
#include "game/meta/daily/DailyRewardScreen.h"
#include "game/meta/leaderboard/Leaderboardscreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/menus/PauseScreen.h"
#include "game/ui/menus/SettingScreen.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/LanguageChoice.h"

namespace game {

using namespace RestApiConstants;

namespace {

// False while the device still holds one user's profile under another user's session; uploading
// then would overwrite the wrong account.
bool IsProfileOfSignedInUser() {
    return UserDetail::Profile().userId == GameVariables::UserId;
}

// While this is set, the server's levels have yet to be fetched, so those on the device must not
// be sent.
bool ArePowerUpsDue() {
    return engine::Preferences::GetBool(ProfileSync::POWERUPS_DUE_KEY);
}

/// All seven levels go up together, so never those of a profile that is, or lately was, somebody else's.
bool HasPowerUpsToUpload() {
    return !UserDetail::Profile().powerUpsUpgraded.empty() && IsProfileOfSignedInUser() && !ArePowerUpsDue();
}

/// The game-services sign-in that a social login was waiting for may need no link at all.
void ResumeFacebookLogin(int loginType) {
    if (loginType == GOOGLE_LOGIN)
        FacebookLogin::GetInstance()->LoginIfPending();
}

/// A failure of the transfer is only logged: the profile stays as it is, and the next upload makes up for it.
template <class T>
Callback<const T&> LogThen(const char* what, Action isDone) {
    // Only the pointer to `what` is kept until the reply arrives, so pass a string literal.
    return Callback<const T&>::Unowned([what, isDone](const T& reply) {
        Log::Print("{} failed: {}", what, reply.infoMessage);
        isDone();
    });
}

} // namespace

// The order of the tests matters. A new user has nothing to download, so that case goes first. If
// no user was stored and the profile is user 7's, a reply for user 7 passes the second test and
// uploads, while a reply for user 9 downloads.
void UserLogin::TransferProfile(const Account& account, bool isNewUser, bool hadUser) {
    if (isNewUser)
        return N_UserLogin(account.loginType);
    // After a revoked token there is no stored user, but the profile is still this user's, and the newer copy.
    if (!hadUser && !IsProfileOfSignedInUser())
        return GetServerData({this, [this, type = account.loginType] { OnProfileDownloaded(type); }});

    if (account.loginType == GOOGLE_LOGIN)
        FollowUpGoogleLogin(account);
    else if (account.loginType == FACEBOOK_LOGIN)
        UploadThenLink(account);
    else
        UploadLocalData([] {
            SignalProgress();
            UserDetail::Profile().isDoneGettingUserData = true;
        });
}

void UserLogin::N_UserLogin(int loginType) {
    if (loginType == FACEBOOK_LOGIN) {
        ShowFacebookReward();
        onFacebookLogin.Raise(true);
    }
    UploadLocalData({this, [loginType] {
                         SignalProgress();
                         onCoinValueChange.Raise();
                         ResumeFacebookLogin(loginType);
                     }});
    // Raised now for what is already on the device, and again when the upload ends, because its
    // reply is written into the profile.
    onCoinValueChange.Raise();
    UserDetail::Profile().isDoneGettingUserData = true;
}

// Three cases, by the Google id in the profile: none yet, so this account is linked; the same one,
// so progress is uploaded; another one, so the player has changed accounts and logs in afresh.
void UserLogin::FollowUpGoogleLogin(const Account& account) {
    UserData& profile = UserDetail::Profile();
    if (profile.googleId.empty())
        return UploadThenLink(account);
    if (profile.googleId == account.token) {
        UploadLocalData(&SignalProgress);
        profile.isDoneGettingUserData = true;
        return;
    }
    Log::Print("Both are different Log in Again");
    // User 0 stands for nobody signed in. The former identity and the social session are dropped
    // before the new login is sent, so that neither carries over to the other account.
    Identity::SignIn(0, "", IOS_LOGIN);
    FacebookLogin::GetInstance()->FBLogout();
    N_GoogleLogin(account);
}

void UserLogin::N_GoogleLogin(const Account& account) {
    const auto onSuccess = [this](const LoginResponse& reply) {
        engine::Preferences::SetInt(LoginKeys::LAST_LOGIN, GOOGLE_LOGIN);
        // Must precede the download, which fetches the details of whoever is signed in.
        Identity::SignIn(reply.user_id, reply.access_token, GOOGLE_LOGIN);
        // These steps run twice, after the user detail and after the power-ups, so add only what
        // can be repeated.
        GetServerData([] {
            Log::Print("Server data's are Initialised");
            SignalProgress();
            UserDetail::Profile().isDoneGettingUserData = true;
            LanguageChoice::ApplyProfile();
        });
    };
    AwaitReply(LoginModule::onLoginSuccess, LoginModule::onLoginFailure, {this, onSuccess},
               LogThen<LoginResponse>("The login", &SignalProgress));
    LoginModule::UserLogin(GOOGLE_LOGIN, account.name, account.token, "", "", "");
}

// Runs twice for one download, as the completion of `GetServerData`, so listeners hear of the
// login and the changed items twice.
void UserLogin::OnProfileDownloaded(int loginType) {
    // Screens opened before the download may still show the former profile, so they are closed.
    if (SaveGameData::isGameplaySceneActive)
        DeactivateallScreen();
    if (loginType == FACEBOOK_LOGIN)
        onFacebookLogin.Raise(true);
    SignalProgress();
    onCoinValueChange.Raise();
    UserDetail::Profile().isDoneGettingUserData = true;
    EventConstants::ItemsModified.Broadcast();
    ResumeFacebookLogin(loginType);
}

void UserLogin::DeactivateallScreen() {
    ScreenFactory& screens = *ScreenFactory::Instance();
    screens.Deactivate<DailyRewardScreen>();
    screens.Deactivate<PauseScreen>();
    screens.Deactivate<ReviveScreen>();
    screens.Deactivate<GamePlayScreen>();
    screens.Deactivate<ResultScreen>();
    screens.Deactivate<Leaderboardscreen>();
    screens.Deactivate<SettingScreen>();
    screens.Deactivate<LoadingScreen>();
}

void UserLogin::UploadBeforeLeaving() {
    if (GameVariables::UserId == 0 || !IsProfileOfSignedInUser())
        return;
    if (HasPowerUpsToUpload())
        UploadPowerUpDetails({});
    // Sent without a handler, unlike in `UploadGameDetail`: the profile is about to be replaced,
    // and a handler would write the late reply over its successor.
    UserDetailsModule::UploadUserData();
}

// Runs `isDone` once, whether one request or two are needed. If the server's levels are still due,
// they are fetched and only the game detail goes up.
void UserLogin::UploadLocalData(Action isDone) {
    if (IsProfileOfSignedInUser() && ArePowerUpsDue())
        GetPowerUpDetail({});
    if (!HasPowerUpsToUpload())
        return UploadGameDetail(isDone);

    // Both uploads get a copy of this action, so the counter is shared between the copies. The
    // first to finish takes it from 2 to 1, the second to 0, which runs `isDone`; the order does
    // not matter.
    const Action halfDone{this, [isDone, halvesLeft = std::make_shared<int>(2)] {
                              if (--*halvesLeft == 0)
                                  isDone();
                          }};
    UploadPowerUpDetails(halfDone);
    UploadGameDetail(halfDone);
}

std::string UserLogin::GetJsonString(const std::vector<Powerup>& powerUps) {
    auto levels = engine::Json::Object();
    int position = 0;
    for (const Powerup& powerUp : powerUps)
        levels.Set(std::to_string(++position), powerUp.level);
    return levels.Dump();
}

void UserLogin::UploadPowerUpDetails(Action isDone) {
    const std::string levels = GetJsonString(UserDetail::Profile().powerUps);
    const auto onSuccess = [levels, isDone](const MasterPowerupResponse&) {
        UserData& profile = UserDetail::Profile();
        // The list of upgrades is emptied only if the levels are still those that were sent. If a
        // level goes from 2 to 3 during the upload, the texts differ, the list stays and the next
        // upload sends the 3.
        if (GetJsonString(profile.powerUps) == levels)
            profile.powerUpsUpgraded.clear();
        isDone();
    };
    AwaitReply(PowerUpModule::onUpgradePowerupSuccess, PowerUpModule::onUpgradePowerupFailure, {this, onSuccess},
               LogThen<MasterPowerupResponse>("The power-up upload", isDone));
    PowerUpModule::UpgradePowerups(levels);
}

void UserLogin::UploadGameDetail(Action isDone) {
    const auto onSuccess = [isDone](const UserdetailResponse& reply) {
        // Reset on success only; after a failure the count stays for the next upload.
        UserDetail::Profile().pendingItemCount = 0;
        UserDetail::GetInstance()->InitialiseUserDetail(reply);
        isDone();
    };
    AwaitReply(UserDetailsModule::onUploadUserDataSuccess, UserDetailsModule::onUploadUserDataFailure,
               {this, onSuccess}, LogThen<UserdetailResponse>("The profile upload", isDone));
    UserDetailsModule::UploadUserData();
}

void UserLogin::GetServerData(Action isDone) {
    // Also follows a failed user detail, so the power-ups are asked for either way and `isDone`
    // still gets its two runs.
    const Action next{this, [this, isDone] {
                          isDone();
                          GetPowerUpDetail(isDone);
                      }};
    const auto onSuccess = [next](const UserdetailResponse& reply) {
        UserDetail::GetInstance()->InitialiseUserDetail(reply);
        next();
    };
    AwaitReply(UserDetailsModule::onUserDetailSuccess, UserDetailsModule::onUserDetailFailure, {this, onSuccess},
               LogThen<UserdetailResponse>("The profile download", next));
    UserDetailsModule::GetUserDetails();
}

void UserLogin::GetPowerUpDetail(Action isDone) {
    const auto onSuccess = [isDone](const PowerUpResponse& reply) {
        UserDetail::GetInstance()->UpdatePowerUpdetail(reply);
        // Comes after the update, so that the completion sees the new levels.
        isDone();
    };
    AwaitReply(PowerUpModule::onPowerupSuccess, PowerUpModule::onPowerupFailure, {this, onSuccess},
               LogThen<PowerUpResponse>("The power-up download", isDone));
    PowerUpModule::PowerUps();
}

} // namespace game
