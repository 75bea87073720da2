/*
 * Signs the player in to the platform's game services and reports the outcome through events. At
 * start-up OnStart leads to SignIn, which tries silently first and interactively after that.
 * Success ends in ongoogleLogin, and a refusal at any of these steps in onGuestLogin. Sign-ins
 * from the settings or for achievements go straight to the interactive step and raise no guest
 * event.
 */
#include "game/backend/login/GooglePlayServices.h"

#include "engine/scene/Binder.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/LoginUtility.h"
#include "game/core/common/Log.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"
#include "platform/GameServices.h"

namespace game {

REGISTER_COMPONENT(GooglePlayServices);

namespace {

constexpr bool SILENT = false, INTERACTIVE = true;

platform::GameServices& Games() {
    return platform::Services::Games();
}

void Announce(const GooglePlayServices::LoginEvent& event) {
    event.Raise(Games().PlayerId(), Games().PlayerName());
}

} // namespace

bool GooglePlayServices::IsSignedIn() {
    return Games().IsSignedIn();
}

std::string GooglePlayServices::GetUserName() {
    return Games().PlayerName();
}

std::string GooglePlayServices::GetGoogleId() {
    return Games().PlayerId();
}

void GooglePlayServices::OnStart() {
    // Without a connection no sign-in is tried, and neither the login nor the guest event is
    // raised.
    if (!InternetConnection::IsAvailable())
        return onNoInternetConnection.Raise();
    Log::Print("Google Sign IN {}", IsSignedIn());
    SignIn();
}

void GooglePlayServices::SignIn() {
    if (LoginUtility::CanLogin())
        Games().SignIn(SILENT, {this, &GooglePlayServices::OnSilentResult});
    else
        onGuestLogin.Raise();
}

void GooglePlayServices::OnSilentResult(bool success) {
    Log::Print("[GoogleLogin] ::: {}", success);
    // The silent result is not announced yet; the player's id and name are read after the
    // interactive step has succeeded.
    if (success)
        Games().SignIn(INTERACTIVE, {this, &GooglePlayServices::OnConfirmed});
    else
        onGuestLogin.Raise();
}

void GooglePlayServices::OnConfirmed(bool success) {
    if (success)
        return Announce(ongoogleLogin);
    // A Facebook login that was waiting for this sign-in is dropped, so a later LoginIfPending
    // does not start it.
    FacebookLogin::GetInstance()->isFbLoginPending = false;
    onGuestLogin.Raise();
}

void GooglePlayServices::SignInFromSettings() {
    Games().SignIn(INTERACTIVE, [](bool success) {
        Log::Print("[GoogleSettingLogin] ::: {}", success);
        if (success)
            Announce(ongoogleLogin);
        else
            FacebookLogin::GetInstance()->isFbLoginPending = false;
    });
}

void GooglePlayServices::AchievementSighIn() {
    Games().SignIn(INTERACTIVE, [](bool success) {
        Log::Print(" Achievement google login called");
        // Has its own event, so listeners of ongoogleLogin are not run. The loading screen is
        // hidden here just on failure.
        if (success)
            return Announce(ongoogleAchievementLogin);
        LoadingScreen::Hide();
        Log::Print(" Failed to authenticate Achieveemnt SignIn");
    });
}

// When signed out this merely starts the sign-in, and the leaderboards do not open by themselves
// afterwards.
void GooglePlayServices::ShowLeaderBoard() {
    if (IsSignedIn())
        Games().ShowLeaderboards();
    else
        SignIn();
}

void GooglePlayServices::ShowAchievements() {
    if (IsSignedIn())
        Games().ShowAchievements();
    else
        SignIn();
}

} // namespace game
