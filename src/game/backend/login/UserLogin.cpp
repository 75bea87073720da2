/*
 * Turns the outcome of a platform, social or guest sign-in into a backend login. Each outcome
 * handler ends in `LoginUser`, which queues the account; the first in the queue is sent, and its
 * reply brings the next one on. A successful reply changes the identity first and only then starts
 * the profile transfer, which compares the profile's owner with the signed-in user. Paths that
 * cannot log in, such as those without a connection, signal progress instead, so that the splash
 * can go on.
 */
#include "game/backend/login/UserLogin.h"

#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/login/LoginKeys.h"
#include "game/backend/login/LoginUtility.h"
#include "game/backend/modules/LoginModule.h"
#include "game/backend/profile/SaveGameData.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RESTApiService.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/services/ads/SorrikAdManager.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/home/MainMenuScreen.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"
#include "platform/DeviceService.h"

namespace game {

using namespace RestApiConstants;

REGISTER_COMPONENT(UserLogin);

void UserLogin::OnCreate() {
    Identity::Restore();
    GooglePlayServices::onNoInternetConnection.Add(&SignalProgress);
    GooglePlayServices::ongoogleLogin.Add({this, &UserLogin::OnGoogleLogin});
    GooglePlayServices::onGuestLogin.Add({this, &UserLogin::CheckGuestLogin});
    FacebookLogin::onfacebooklogin.Add({this, &UserLogin::OnFacebookLogin});
    RESTApiService::onRetryLogin.Add({this, &UserLogin::LoginUser});
    // On a first launch this leaves the gate shut, so the guest login that may follow only signals
    // progress.
    LoginUtility::UpdateSession();
}

void UserLogin::CheckGuestLogin() {
    if (LoginUtility::CanLogin())
        return PerformGuestLogin();
    Log::Print("[Login] ::: Not doing guest login ::: True");
    SignalProgress();
}

void UserLogin::PerformGuestLogin() {
    if (!InternetConnection::IsAvailable())
        return SignalProgress();
    Identity::Restore();

    // The progress of an account that has signed out stays with that account.
    UserData& profile = UserDetail::Profile();
    if (!GooglePlayServices::IsSignedIn() && !profile.googleId.empty()) {
        // This has to come before the lines below: it compares the stored user with the profile's
        // owner and sends the profile, and they wipe both.
        UploadBeforeLeaving();
        profile.googleId.clear();
        profile.facebookAccessToken.clear();
        Identity::Clear();
        UserDetail::GetInstance()->InitialiseUserDetail();
    }
    // A guest has no account, so the device's id serves as the token and the name stays empty.
    LoginUser(GUEST_LOGIN, platform::Services::Device().UniqueId(), "");
}

void UserLogin::OnGoogleLogin(const std::string& googleId, const std::string& name) {
    // Both flags are written before the connection check, so a platform sign-in is remembered even
    // when the backend cannot be reached.
    engine::Preferences::SetBool(LoginKeys::IS_GOOGLE_LOGGED_IN, true);
    engine::Preferences::SetBool(LoginKeys::LOGIN_FAILED_ALREADY_SHOWN, false);
    if (!InternetConnection::IsAvailable())
        return SignalProgress();
    Identity::Restore();
    LoginUser(GOOGLE_LOGIN, googleId, name);
}

void UserLogin::OnFacebookLogin(bool success, const std::string& fbAccessToken, const std::string& fbName) {
    // A failed social sign-in never reaches the queue, so listeners are told here. After a success
    // they are told once the profile transfer has got far enough.
    if (!success)
        return onFacebookLogin.Raise(false);
    Identity::Restore();
    LoginUser(FACEBOOK_LOGIN, fbAccessToken, fbName);
}

// Sends at once only if nothing else is under way. With A and then B queued, A makes the size 1
// and goes out; B makes it 2 and waits until the reply to A has been handled.
void UserLogin::LoginUser(int loginType, const std::string& token, const std::string& name) {
    waitingLogins.push_back({loginType, token, name});
    if (waitingLogins.size() == 1)
        SendFirstWaitingLogin();
}

void UserLogin::SendFirstWaitingLogin() {
    // The handlers are in place before the request goes out, so its reply cannot be missed.
    AwaitReply(LoginModule::onLoginSuccess, LoginModule::onLoginFailure,
               {this, [this](const LoginResponse& reply) { OnLoginReply(reply, true); }},
               {this, [this](const LoginResponse& reply) { OnLoginReply(reply, false); }});
    const Account& account = waitingLogins.front();
    // Puts the token into the slot of its own login type and leaves the other three empty: a
    // Google login with token "abc" sends "abc", "", "", "".
    const auto tokenOf = [&](int loginType) { return account.loginType == loginType ? account.token : ""; };
    LoginModule::UserLogin(account.loginType, account.name, tokenOf(GOOGLE_LOGIN), tokenOf(IOS_LOGIN),
                           tokenOf(FACEBOOK_LOGIN), tokenOf(GUEST_LOGIN));
}

void UserLogin::OnLoginReply(const LoginResponse& reply, bool success) {
    // A slip in here must not keep the splash waiting.
    engine::Guarded(typeid(UserLogin), [&] {
        // Any other failure shows no message; the progress signal below still ends the wait.
        if (success)
            LoginSuccessResponse(waitingLogins.front(), reply);
        else if (reply.Is(BadRequestType::LoggedInOtherDevice))
            CommonPopUpScreen::GetInstance()->ShowPopUp("Already logged in other device", {}, "ALERT", "OKAY");
    });
    SignalProgress();
    LoadingScreen::Hide();

    // Popped last, because `LoginSuccessResponse` works on a reference to this entry. A login
    // queued meanwhile also finds the queue occupied and waits its turn instead of being sent
    // twice.
    waitingLogins.pop_front();
    if (!waitingLogins.empty())
        SendFirstWaitingLogin();
}

void UserLogin::LoginSuccessResponse(const Account& account, const LoginResponse& reply) {
    // Read before `Identity::SignIn` replaces the stored user; `TransferProfile` still needs to
    // know whether there was one.
    const bool hadUser = GameVariables::UserId != 0;
    // An account that another user owns brings that user's profile, so the one on the device goes to its own user
    // first, while this identity can still send it.
    if (hadUser && !reply.new_user && reply.user_id != GameVariables::UserId)
        UploadBeforeLeaving();
    IsLoggedIn = true;
    EventConstants::BeforeRegistration.Broadcast(false);
    Identity::SignIn(reply.user_id, reply.access_token, account.loginType);
    if (const auto ads = SorrikAdManager::Instance())
        ads->FetchAdsConfig();

    TransferProfile(account, reply.new_user, hadUser);
    // The transfer may still be waiting for its replies here, so listeners cannot count on the
    // server's profile being in place.
    EventConstants::LogIn.Broadcast();
    // Only a home screen on show is refreshed: a sign-in that answers once a run has begun leaves it to the run's end.
    if (SaveGameData::isGameplaySceneActive) {
        ScreenFactory& screens = *ScreenFactory::Instance();
        if (const auto home = screens.GetScreen<MainMenuScreen>(); home && home->IsActive())
            screens.Activate<MainMenuScreen>();
    }
}

} // namespace game
