/*
 * Runs login and account linking, from building the parameters to raising the outcome. UserLogin
 * gathers what it knows, waits for the notification handler's callback, and lets SendLogin add the
 * push token and send. Replies that lack a user id or a token are turned into failures, so success
 * handlers can rely on both. The pending flag is cleared on either outcome before any handler
 * runs.
 */
#include "game/backend/modules/LoginModule.h"

#include "engine/saves/Preferences.h"
#include "game/backend/profile/ProfileSync.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/RESTApiService.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/notifications/NotificationHandler.h"
#include "platform/DeviceService.h"
#include "platform/GameServices.h"

namespace game {

namespace {

/// The backend takes a game-services id only with the services' token for it.
std::string GamesTokenFor(int loginType) {
    // The token is asked for with these two types only; for others, such as Facebook, the
    // parameter is sent empty.
    const bool isGames = loginType == RestApiConstants::GOOGLE_LOGIN || loginType == RestApiConstants::IOS_LOGIN;
    return isGames ? platform::Services::Games().IdentityToken() : "";
}

/// Every login carries the device. The backend hands this installation's user on to the first login of an account
/// only with the proof that it comes from here: the device that the user began on, or the identity that it holds.
std::string DeviceIdOr(const std::string& deviceId) {
    return deviceId.empty() ? platform::Services::Device().UniqueId() : deviceId;
}

/// A success that names no user must not replace the identity that the player has.
template <class Reply>
bool IsUsable(const Reply& reply) {
    return reply.user_id != 0 && !reply.access_token.empty();
}

} // namespace

void LoginModule::UserLogin(int loginType, const std::string& userName, const std::string& googleId,
                            const std::string& gameCenterId, const std::string& facebookAccessToken,
                            const std::string& deviceId) {
    Log::Print("User_Login : Initiated.");
    // Built before the wait, so identity, device id and games token are those of the moment of the
    // call.
    const Parameters parameters = Parameters::Identified()
                                      .Add("type", loginType)
                                      .Add("user_name", userName)
                                      .Add("google_id", googleId)
                                      .Add("game_center_id", gameCenterId)
                                      .Add("facebook_access_token", facebookAccessToken)
                                      .Add("device_id", DeviceIdOr(deviceId))
                                      .Add("games_token", GamesTokenFor(loginType));
    // The lambda copies the login type and the parameters because it may run after this function
    // has returned; references would dangle. The analytics event and the request both wait for
    // this callback.
    NotificationHandler::GetInstance()->CheckFirebaseTokenInized(Action::Unowned([=] {
        RegisterLoginEvent(loginType);
        SendLogin(parameters);
    }));
}

// Takes its own copy, so the additions don't touch the caller's parameters. The push token is read
// here, not in UserLogin, so that one stored during the wait is picked up.
void LoginModule::SendLogin(Parameters parameters) {
    parameters.Add("ios_push_token", "")
        .Add("android_push_token", engine::Preferences::GetString(GameVariables::PUSH_NOTIFICATION_TOKEN_KEY))
        .Add("device_type", GameConstants::AppData::DeviceType);
    // Sent once: with a stored id of 57 the request carries 57 and the store goes back to 0, so
    // the next login omits it. A value of 0 means there is none.
    if (const int tempUserId = GameVariables::TempUserId()) {
        parameters.Add("temp_user_id", tempUserId);
        GameVariables::SetTempUserId(0);
    }
    RestApiManager::GetInstance()->CreateRequestGet<LoginResponse>(parameters.Method("user.login"), &OnLoginSuccess,
                                                                   &OnLoginFailure);
}

void LoginModule::OnLoginSuccess(const LoginResponse& reply) {
    // Returning through OnLoginFailure also clears the pending flag and raises the failure event,
    // so exactly one of the two events fires for a reply.
    if (!IsUsable(reply))
        return OnLoginFailure(AsFailure(reply));
    Log::Print("Login Success");
    // Cleared before the event, so a handler that looks at the flag sees the login as finished.
    RESTApiService::isPendingLogin = false;
    // Comes before the event, so handlers find the local profile already adopted by the new user.
    // For an existing user it is left alone here.
    if (reply.new_user)
        ProfileSync::Adopt(UserDetail::Profile(), reply.user_id);
    onLoginSuccess.RaiseAndClear(reply);
}

void LoginModule::OnLoginFailure(const LoginResponse& reply) {
    Log::Print("Login Failure");
    RESTApiService::isPendingLogin = false;
    onLoginFailure.RaiseAndClear(reply);
}

void LoginModule::LinkAccount(int type, const std::string& accountId, const std::string& name, int forceLink,
                              int linkType) {
    // Reported before the request goes out, so the event counts attempts and not successful links.
    RegisterLoginEvent(type);
    // Applies the same test as a login. Unlike OnLoginSuccess, it touches neither the pending flag
    // nor the profile.
    const auto onSuccess = [](const LinkUserResponse& reply) {
        if (IsUsable(reply))
            onLinkSuccess.RaiseAndClear(reply);
        else
            onLinkFailure.RaiseAndClear(AsFailure(reply));
    };
    const Parameters parameters = Parameters::Identified()
                                      .Add("type", type)
                                      .Add("account_id", accountId)
                                      .Add("user_name", name)
                                      .Add("force_link", forceLink)
                                      .Add("link_type", linkType)
                                      .Add("games_token", GamesTokenFor(type))
                                      .Method("user.linkAccount");
    RestApiManager::GetInstance()->CreateRequestGet<LinkUserResponse>(parameters, onSuccess, Fire(onLinkFailure));
}

// Only Facebook and Google logins are reported; other types, including IOS_LOGIN, just reach the
// log line.
void LoginModule::RegisterLoginEvent(int loginType) {
    if (loginType == RestApiConstants::FACEBOOK_LOGIN)
        AnalyticManager::Report(AnalyticParameterName::Facebook_Login, 1);
    else if (loginType == RestApiConstants::GOOGLE_LOGIN)
        AnalyticManager::Report(AnalyticParameterName::google_play_Login, 1);
    Log::Print("User_Login : RegisterLoginEvent Completed.");
}

} // namespace game
