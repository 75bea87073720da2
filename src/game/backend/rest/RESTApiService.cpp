/*
 * Sends requests to the server and sorts each reply into success, refusal or invalid token. GET
 * requests run through Send and HandleReply, which show failures in a pop-up and start a new
 * sign-in when the token is invalid. POST requests take a shorter path that only calls the
 * callbacks. RetryLogin and ClearUserData both drop the identity, but only the latter resets the
 * profile. isPendingLogin spans a re-login, from RetryLogin to the next successful GET reply.
 */
#include "game/backend/rest/RESTApiService.h"

#include "engine/net/Http.h"
#include "engine/saves/Preferences.h"
#include "engine/time/Delay.h"
#include "game/backend/config/ForceUpdateChecker.h"
#include "game/backend/config/Settings.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/login/LoginKeys.h"
#include "game/backend/profile/SaveGameData.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/LaunchSettings.h"
#include "game/core/common/Log.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/Localizer.h"
#include "platform/DeviceService.h"
#include "platform/GameServices.h"

namespace game {

namespace {

using engine::HttpReply;
using OnReply = Callback<const HttpReply&>;

constexpr float TIMEOUT_SECONDS = 12;

void ShowError(int code, bool allowDefaultMessage = false) {
    if (const auto popUp = CommonPopUpScreen::GetInstance())
        popUp->ShowErrorPopUp(code, {}, allowDefaultMessage);
}

// The number of the reason doubles as the error code in the pop-up.
void InvokeFailure(const RESTApiService::Failure& failure, BadRequestType reason) {
    failure(reason);
    ShowError(static_cast<int>(reason));
}

void OnTransportFailure(const RESTApiService::Failure& failure, const HttpReply& reply) {
    failure(BadRequestType::SomethingWentWrong);
    // Status 0 means that no HTTP answer came, so the general code is shown. A 503 is shown as
    // 503, and the pop-up may then use its default message.
    ShowError(reply.status != 0 ? reply.status : static_cast<int>(BadRequestType::SomethingWentWrong),
              reply.status != 0);
}

void OnInvalidToken() {
    // In the gameplay scene the player is asked to confirm first; elsewhere the new sign-in starts
    // at once.
    if (SaveGameData::isGameplaySceneActive)
        RESTApiService::InvalidLogin();
    else
        RESTApiService::RetryLogin();
}

void LogOutOfFacebook() {
    if (const auto facebook = FacebookLogin::GetInstance())
        facebook->FBLogout();
}

} // namespace

std::string RESTApiService::GetBaseURL() {
    // An endpoint given at launch replaces the whole address, and the settings are not read.
    if (!LaunchSettings::endpoint->empty())
        return LaunchSettings::endpoint;
    const auto endpoint = LoadSettings<ServerEndpoint>();
    return endpoint.restApiProdBaseUrl + endpoint.restApiProdEndUrl;
}

void RESTApiService::Request(const Parameters& parameters, Callback<const std::string&> success, Failure failure) {
    // Raw text counts as readable whatever it holds, so once the envelope reports success this
    // path cannot fail.
    const auto accept = [success](const ResponseData&, const std::string& text) {
        success(text);
        return true;
    };
    Send(parameters, accept, failure, true);
}

void RESTApiService::Send(const Parameters& parameters, Accept accept, Failure failure, bool raw) {
    if (!InternetConnection::IsAvailable()) {
        // Put off to the next step, so that the failure callback does not run while the caller is
        // still inside its request.
        engine::CallNextStep(Action::Unowned([failure] { InvokeFailure(failure, BadRequestType::NoInternet); }));
        return;
    }
    // If the version check asked for another check, one that is refused would go on for ever.
    const std::string* method = parameters.All().Find("methodName");
    const bool isVersionCheck = method && *method == "config.get";

    // Captures copies, since the reply comes after Send has returned. The version check follows
    // any reply with a successful HTTP status, even one that the server's envelope refuses, but
    // not a transport failure.
    const auto onReply = [=](const HttpReply& reply) {
        if (!reply.IsSuccess())
            return OnTransportFailure(failure, reply);
        HandleReply(reply.body, accept, failure, raw);
        if (const auto checker = ForceUpdateChecker::GetInstance(); checker && !isVersionCheck)
            checker->CheckIfUnchecked();
    };
    // Only the log gets the masked parameters; the request below carries the real ones.
    Log::Print("{}{}", GetBaseURL(), parameters.Masked().Query());
    engine::Http::Send({.url = GetBaseURL() + parameters.Query(), .timeoutSeconds = TIMEOUT_SECONDS},
                       OnReply::Unowned(onReply));
}

void RESTApiService::HandleReply(const std::string& text, const Accept& accept, const Failure& failure, bool raw) {
    Log::Print("[Response] ::: {}", MaskedReply(text));
    const engine::Result<ResponseData> envelope = engine::ParseJson<ResponseData>(text);
    if (!envelope)
        return InvokeFailure(failure, BadRequestType::SomethingWentWrong);

    const auto code = static_cast<BadRequestType>(envelope->responseCode);
    if (envelope->IsSuccess()) {
        // Cleared before accept runs, so that success callbacks already see the login as finished.
        isPendingLogin = false;
        // False when the envelope is fine but its message does not fit the expected type; the
        // caller then gets a failure in place of its success.
        if (!accept(*envelope, text))
            InvokeFailure(failure, BadRequestType::SomethingWentWrong);
    } else if (code == BadRequestType::InvalidAuthToken) {
        // Neither callback is called, so a caller must not count on hearing back from every
        // request.
        OnInvalidToken();
    } else if (raw) {
        ShowError(envelope->responseCode);
    } else {
        // The server's code is passed on only if a message came with it; with a null message the
        // general reason takes its place.
        InvokeFailure(failure, envelope->responseMsg.IsNull() ? BadRequestType::SomethingWentWrong : code);
    }
}

// The HTTP status is not looked at: the envelope in the body decides, and a body that cannot be
// read, as when the connection failed, becomes SomethingWentWrong. An invalid token is an ordinary
// failure here and starts no sign-in.
void RESTApiService::Post(const Parameters& parameters, Accept accept, Failure failure) {
    const auto onReply = [accept, failure](const HttpReply& reply) {
        const engine::Result<ResponseData> envelope = engine::ParseJson<ResponseData>(reply.body);
        if (envelope && !envelope->IsSuccess())
            failure(static_cast<BadRequestType>(envelope->responseCode));
        else if (!envelope || !accept(*envelope, reply.body))
            failure(BadRequestType::SomethingWentWrong);
    };
    // Parameters travel in the form, not in the address, and no timeout is set as it is for GET
    // requests.
    engine::Http::Send({.url = GetBaseURL(),
                        .method = engine::HttpRequest::Method::Post,
                        .form = {parameters.All().begin(), parameters.All().end()}},
                       OnReply::Unowned(onReply));
}

void RESTApiService::InvalidLogin() {
    LoadingScreen::Hide();
    if (const auto popUp = CommonPopUpScreen::GetInstance())
        popUp->ShowPopUp(Localizer::GetLocalizedValue("LOG_IN_CONTINUE"), &RESTApiService::RetryLogin,
                         Localizer::GetLocalizedValue("ALERT"), Localizer::GetLocalizedValue("OKAY"));
}

void RESTApiService::RetryLogin() {
    // The next launch signs in anyway, and until then the stored identity does no harm.
    if (!InternetConnection::IsAvailable())
        return;
    // Happens before the Google check below, so the refused identity is gone even when no new
    // login follows.
    Identity::Clear();
    // Only a link writes the preference, and as a guest the owner of an account would come back as somebody else.
    const bool wasGoogle = engine::Preferences::GetInt(LoginKeys::LAST_LOGIN) == RestApiConstants::GOOGLE_LOGIN ||
                           FacebookLogin::IsGoogleAccountReady();
    // Without a Google session there is no id to sign in with, and falling back to a guest login
    // would change the player.
    if (wasGoogle && !GooglePlayServices::IsSignedIn())
        return;

    // Set before onRetryLogin is raised, so that its handlers and the replies they cause find the
    // login marked as pending.
    isPendingLogin = true;
    if (SaveGameData::isGameplaySceneActive)
        LoadingScreen::Show();
    Log::Print("[Retry] ::: {}", wasGoogle ? "Google" : "guest ");
    if (wasGoogle) {
        onRetryLogin.Raise(RestApiConstants::GOOGLE_LOGIN, GooglePlayServices::GetGoogleId(),
                           GooglePlayServices::GetUserName());
    } else {
        // A guest is recognised by the device's id and has no name to send.
        onRetryLogin.Raise(RestApiConstants::GUEST_LOGIN, platform::Services::Device().UniqueId(), "");
        platform::Services::Games().SignOut();
    }
    LogOutOfFacebook();
}

// The full sign-out: unlike RetryLogin it replaces the profile and asks for no new login, so a
// pending one is called off.
void RESTApiService::ClearUserData() {
    Identity::Clear();
    UserDetail::GetInstance()->InitialiseUserDetail();
    isPendingLogin = false;
    LogOutOfFacebook();
    UserDetail::Profile().facebookAccessToken.clear();
    // The loading screen and the pop-up are closed only in the gameplay scene, where RetryLogin
    // and InvalidLogin may have left them open.
    if (!SaveGameData::isGameplaySceneActive)
        return;
    LoadingScreen::Hide();
    if (const auto popUp = CommonPopUpScreen::GetInstance())
        popUp->Enable(false, false);
}

} // namespace game
