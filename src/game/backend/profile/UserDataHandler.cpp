/*
 * Carries out two support operations, fetching the player's data from the server and starting
 * afresh with a new login. A fetch sends two requests, counts their answers and announces the data
 * only if both succeeded. Starting afresh clears the identity and the profile, logs in through
 * Google, Facebook or as a guest, and then asks for the server's data. The user id decides the
 * path in both: 0 means that nobody is logged in, so a login has to come first.
 */
#include "game/backend/profile/UserDataHandler.h"

#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/modules/LoginModule.h"
#include "game/backend/modules/PowerUpModule.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Localizer.h"
#include "platform/DeviceService.h"
#include "platform/GameServices.h"

namespace game {

REGISTER_COMPONENT(UserDataHandler);

namespace {

using RestApiConstants::FACEBOOK_LOGIN;
using RestApiConstants::GOOGLE_LOGIN;
using RestApiConstants::GUEST_LOGIN;

// One answer for the user details and one for the power-ups. A further request in `Fetch` must
// raise this number too.
constexpr int FETCH_COUNT = 2;
constexpr float RETRY_DELAY = 2;

} // namespace

void UserDataHandler::Bind(Binder& scene) {
    scene.Operation("GetUserDetail", {this, &UserDataHandler::GetUserDetail});
    scene.Operation("ClearUserData", {this, &UserDataHandler::ClearUserData});
}

void UserDataHandler::GetUserDetail() {
    // Without a user id there is nobody to fetch for, so this branch drops any social login and
    // signs in as a guest with the device id.
    if (GameVariables::UserId == 0) {
        UserDetail::Profile().isDoneGettingUserData = false;
        platform::Services::Games().SignOut();
        FacebookLogin::GetInstance()->FBLogout();
        LoginUser(GUEST_LOGIN, platform::Services::Device().UniqueId(), {});
    } else if (!UserDetail::Profile().isDoneGettingUserData && InternetConnection::IsAvailable()) {
        Fetch();
    }
}

void UserDataHandler::Fetch() {
    // Both are reset before the requests go out. Left over from an earlier try, the failure flag
    // would block the announcement, and the counter would already be past 2 and never equal it
    // again.
    isGettingDataFailure = false;
    serverApiCallCount = 0;
    const auto onFailure = [this](const ResponseMessage& reply) {
        Log::Print("Get Userdetail error {}", reply.infoMessage);
        OnFetchAnswered(false);
    };
    const auto onDetail = [this](const UserdetailResponse& reply) {
        UserDetail::GetInstance()->SetUserDetail(reply);
        OnFetchAnswered(true);
    };
    const auto onPowerUps = [this](const PowerUpResponse& reply) {
        UserDetail::GetInstance()->SetPowerupDetail(reply);
        OnFetchAnswered(true);
    };
    // The handlers are added before the request is made, so that even an immediate answer finds
    // them.
    UserDetailsModule::onUserDetailFailure.Add({this, onFailure});
    UserDetailsModule::onUserDetailSuccess.Add({this, onDetail});
    UserDetailsModule::GetUserDetails();
    PowerUpModule::onPowerupFailure.Add({this, onFailure});
    PowerUpModule::onPowerupSuccess.Add({this, onPowerUps});
    PowerUpModule::PowerUps();
}

void UserDataHandler::OnFetchAnswered(bool succeeded) {
    // A failure sticks for the whole fetch. If the details fail and the power-ups then succeed,
    // the counter reaches 2 but nothing is announced.
    isGettingDataFailure |= !succeeded;
    if (++serverApiCallCount == FETCH_COUNT && !isGettingDataFailure)
        OnUserDataLoaded();
}

void UserDataHandler::OnUserDataLoaded() {
    CommonPopUpScreen::GetInstance()->ShowPopUp("Server data Loaded", {}, Localizer::GetLocalizedValue("ALERT"),
                                                Localizer::GetLocalizedValue("OKAY"));
    // The flag is set before the event, so listeners already see the data as complete. It also
    // keeps later `GetUserDetail` calls from fetching again.
    UserDetail::Profile().isDoneGettingUserData = true;
    onServerdataLoaded.Raise();
}

void UserDataHandler::LoginUser(int loginType, const std::string& token, Action isDone) {
    // The login type and the callback are captured by value, because the answer may come after
    // this call has returned.
    const auto onSuccess = [this, loginType, isDone](const LoginResponse& reply) {
        // Signing in comes first, because the steps after it, `OnLoggedInAfresh` among them, look
        // at the user id.
        Identity::SignIn(reply.user_id, reply.access_token, loginType);
        if (reply.new_user)
            OnUserDataLoaded();
        isDone();
    };
    LoginModule::onLoginSuccess.Add({this, onSuccess});
    LoginModule::onLoginFailure.Add({this, [isDone](const LoginResponse&) { isDone(); }});
    // The token goes only into the slot of its own login type. For a guest login the device id
    // fills the last argument, and the Google and Facebook slots stay empty.
    const auto tokenFor = [&](int type) { return loginType == type ? token : ""; };
    LoginModule::UserLogin(loginType, "", tokenFor(GOOGLE_LOGIN), "", tokenFor(FACEBOOK_LOGIN), tokenFor(GUEST_LOGIN));
}

void UserDataHandler::ClearUserData() {
    LoadingScreen::Show();
    Identity::Clear();
    UserDetail::GetInstance()->InitialiseUserDetail();

    const Action isDone{this, &UserDataHandler::OnLoggedInAfresh};
    if (GooglePlayServices::IsSignedIn())
        LoginUser(GOOGLE_LOGIN, GooglePlayServices::GetGoogleId(), isDone);
    else if (FacebookLogin::IsUserloggedIn())
        LoginUser(FACEBOOK_LOGIN, FacebookLogin::GetInstance()->GetAccessToken(), isDone);
    else
        LoginUser(GUEST_LOGIN, platform::Services::Device().UniqueId(), isDone);
}

void UserDataHandler::OnLoggedInAfresh() {
    // Both a successful and a failed login end up here, and the user id tells them apart.
    if (GameVariables::UserId == 0) {
        LoadingScreen::Hide();
        // The retry goes through `GetUserDetail`, which logs in as a guest while the id is still
        // 0, even if the first try used Google or Facebook.
        engine::CallAfter(RETRY_DELAY, {this, &UserDataHandler::GetUserDetail});
        return;
    }
    UserLogin::GetInstance()->GetServerData([] {
        LoadingScreen::Hide();
        UserLogin::UpdateCoinValueChangeEvent();
    });
}

} // namespace game
