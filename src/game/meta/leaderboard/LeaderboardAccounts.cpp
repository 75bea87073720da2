// Signing in and linking accounts from the leaderboard.

#include "engine/saves/Preferences.h"
#include "game/backend/login/DataSyncPopup.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/login/LoginKeys.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/modules/LoginModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/Log.h"
#include "game/meta/leaderboard/Leaderboardscreen.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/ui/popups/LoadingScreen.h"
#include "platform/DeviceService.h"
#include "platform/Services.h"

namespace game {

using engine::Preferences;
using namespace RestApiConstants;

// Signs in as a guest, identified by the device's unique id. isDone runs after a failure too, so
// it does not prove a sign-in: the caller has to look at UserLogin::IsLoggedIn.
void Leaderboardscreen::LoginUser(Action isDone) {
    const auto onSuccess = [isDone](const LoginResponse& reply) {
        FacebookLogin::GetInstance()->FBLogout();
        SetLoginData(reply.user_id, reply.access_token);
        // A sign-in like any other, which the missions and challenges wait for.
        UserLogin::IsLoggedIn = true;
        isDone();
    };
    // The handlers are set up before the request is sent, so that even an immediate reply finds
    // them. The other requests here keep the same order.
    AwaitReply(LoginModule::onLoginSuccess, LoginModule::onLoginFailure, {this, onSuccess},
               {this, [isDone](const LoginResponse&) { isDone(); }});
    LoginModule::UserLogin(GUEST_LOGIN, "", "", "", "", platform::Services::Device().UniqueId());
}

// Has to stay callable without an instance, since the success handler in LinkGoogleAccount()
// captures nothing. The guest and Google replies pass through here, so that the identity and the
// analytics name the same user.
void Leaderboardscreen::SetLoginData(int userId, const std::string& accessToken) {
    Identity::Set(userId, accessToken);
    AnalyticManager::Initialize(userId);
}

void Leaderboardscreen::LinkAccount(const std::string& googleId, const std::string& name) {
    Preferences::SetBool(LoginKeys::IS_GOOGLE_LOGGED_IN, true);
    // A profile without a Google id gets this account linked to it. One that already has an id
    // signs in with the account instead, which then loads the server's data.
    if (UserDetail::Profile().googleId.empty())
        LinkGoogleAccount(googleId, name);
    else
        LoginWithGoogle(googleId, name);
}

void Leaderboardscreen::LinkGoogleAccount(const std::string& googleId, const std::string& name) {
    const auto onSuccess = [](const LinkUserResponse& reply) {
        Preferences::SetInt(LoginKeys::LAST_LOGIN, GOOGLE_LOGIN);
        Preferences::SetBool(LoginKeys::IS_GOOGLE_LOGIN_SUCCESSFUL, true);
        SetLoginData(reply.user_id, reply.access_token);
        LoadingScreen::Hide();
    };
    // Copies the id and the name, because the reply comes after the references passed in may have
    // ended.
    const auto onFailure = [googleId, name](const LinkUserResponse& reply) {
        Log::Print("{}", reply.infoMessage);
        // An account that is already linked is a choice for the player, so the popup gets what it
        // needs to go on. Other failures are only logged.
        if (reply.Is(BadRequestType::AlreadyLinkedAccount))
            DataSyncPopup::Open(GOOGLE_LOGIN, googleId, name);
        LoadingScreen::Hide();
    };
    // Both handlers hide this again. A new way out of either has to do the same, or the loading
    // screen stays up.
    LoadingScreen::Show();
    AwaitReply(LoginModule::onLinkSuccess, LoginModule::onLinkFailure, onSuccess, {this, onFailure});
    LoginModule::LinkAccount(GOOGLE_LOGIN, googleId, name, 0, 0);
}

void Leaderboardscreen::LoginWithGoogle(const std::string& googleId, const std::string& name) {
    Preferences::SetInt(LoginKeys::LAST_LOGIN, GOOGLE_LOGIN);
    onGoogleAccountConnect.Raise();
    const auto onSuccess = [this](const LoginResponse& reply) {
        SetLoginData(reply.user_id, reply.access_token);
        // The loading screen is not hidden here, as GetServerData() does that once the data is in.
        GetServerData(&UserLogin::UpdateCoinValueChangeEvent);
    };
    const auto onFailure = [](const LoginResponse&) {
        Log::Print("Error");
        LoadingScreen::Hide();
    };
    AwaitReply(LoginModule::onLoginSuccess, LoginModule::onLoginFailure, {this, onSuccess}, onFailure);
    LoginModule::UserLogin(GOOGLE_LOGIN, name, googleId, "", "", "");
}

void Leaderboardscreen::GetServerData(Action isDone) {
    // The callback runs once for each of two halves. The first call takes the counter from 2 to 1
    // and returns, and the second takes it to 0, hides the loading screen and calls isDone. The
    // counter is shared so that copies of the lambda count together.
    const auto onHalfDone = [isDone, halvesLeft = std::make_shared<int>(2)] {
        if (--*halvesLeft > 0)
            return;
        LoadingScreen::Hide();
        isDone();
    };
    UserLogin::GetInstance()->GetServerData({this, onHalfDone});
}

void Leaderboardscreen::ForceLinkAccount(Action isDone) {
    const UserData& profile = UserDetail::Profile();
    // Both an empty token and the text "0" mean that no Facebook account is linked. Anything else
    // finishes at once without a request.
    if (!profile.facebookAccessToken.empty() && profile.facebookAccessToken != "0") {
        Log::Print("ForceLinkAccount successfull");
        return isDone();
    }
    // isDone is not called on this path: the player is sent to the social login panel instead.
    if (profile.googleId.empty())
        return ShowPanel(Panel::SocialLogin);

    const std::string token = FacebookLogin::GetInstance()->GetAccessToken();
    const std::string name = FacebookLogin::GetInstance()->GetUserName();
    const auto onSuccess = [isDone](const LinkUserResponse& reply) {
        // This is the field tested at the top, so a later call in the same session can finish
        // without another request.
        UserDetail::Profile().facebookAccessToken = reply.facebook_id;
        isDone();
    };
    const auto onFailure = [=](const LinkUserResponse& reply) {
        // A failed link does not hold the caller up. isDone() runs first, and the popup opens
        // after it, for an account that is already linked.
        isDone();
        if (reply.Is(BadRequestType::AlreadyLinkedAccount))
            DataSyncPopup::Open(FACEBOOK_LOGIN, token, name);
    };
    AwaitReply(LoginModule::onLinkSuccess, LoginModule::onLinkFailure, {this, onSuccess}, {this, onFailure});
    LoginModule::LinkAccount(FACEBOOK_LOGIN, token, name, 0, 0);
}

void Leaderboardscreen::ConnectToFacebook() {
    FacebookLogin& social = *FacebookLogin::GetInstance();
    if (FacebookLogin::IsGoogleAccountReady())
        return social.FBlogin();
    // Set before the Google sign-in starts, so that the flag is already there however soon the
    // sign-in ends.
    social.isFbLoginPending = true;
    GooglePlayServices::GetInstance()->SignInFromSettings();
}

// The result is ignored, so the friends list is opened again after a failed connection as well.
void Leaderboardscreen::OnFacebookConnect(bool) {
    LoadingScreen::Hide();
    // The stored friends list and the flag are cleared before the click handler runs, so that it
    // does not start from the state before connecting.
    lists.erase(eLeaderboardType::friends);
    _isCalled = false;
    OnFacebookLeaderboardClick();
}

} // namespace game
