/*
 * Follows a player out of the platform's game service and brings him back in as a guest.
 * CheckGoogleLogin polls for the session's end and hands over to HandleSignOut, which drops the
 * stored account and calls LoginUser. The guest reply reaches OnGuestLoggedIn, which sets the new
 * identity and asks for the server data, and OnGuestDetailLoaded then refreshes listeners and
 * purchases. The loading screen stays up from HandleSignOut until that data arrives or the login
 * fails.
 */
#include "game/core/flow/GameController.h"

#include "engine/saves/Preferences.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/LoginUtility.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/modules/LoginModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/hud/run/InformationPopup.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/shop/purchase/PurchaseController.h"
#include "game/ui/framework/PopupFactory.h"
#include "game/ui/popups/LoadingScreen.h"
#include "platform/DeviceService.h"
#include "platform/GameServices.h"

namespace game {

namespace {
// Twenty polls 0.1 seconds apart watch for about two seconds, after which the routine ends without
// acting.
constexpr int SIGN_IN_POLLS = 20;
constexpr float SIGN_IN_POLL_INTERVAL = 0.1f;
} // namespace

void GameController::OnGoogleLogout() {
    Log::Print("{} ::: Can Login {}", "GameController", LoginUtility::CanLogin() ? "True" : "False");
    if (LoginUtility::CanLogin())
        StartRoutine(CheckGoogleLogin());
}

// Only ever sets the flag; HandleSignOut clears it. The flag is how CheckGoogleLogin tells a
// session that ended from one that never began.
void GameController::NoteSignIn() {
    if (!UserDetail::Profile().googleId.empty() && platform::Services::Games().IsSignedIn())
        wasSignedInToGameServices = true;
}

Routine GameController::CheckGoogleLogin() {
    for (int poll = 0; poll < SIGN_IN_POLLS; ++poll) {
        co_await engine::Seconds(SIGN_IN_POLL_INTERVAL);
        // An offline launch never signs in, and that must not cost the player his profile.
        if (wasSignedInToGameServices && !platform::Services::Games().IsSignedIn() &&
            !UserDetail::Profile().googleId.empty()) {
            HandleSignOut();
            co_return;
        }
    }
}

void GameController::HandleSignOut() {
    // Cleared first, so that another CheckGoogleLogin still polling fails its test and does not
    // sign the player out twice.
    wasSignedInToGameServices = false;
    // Has to come before the identity is cleared and the profile initialized again, while the
    // leaving player's data is still in place.
    UserLogin::GetInstance()->UploadBeforeLeaving();
    engine::Preferences::DeleteKey("IsGoogleLoginSuccessful");
    UserDetail::Profile().googleId.clear();
    UserDetail::Profile().facebookAccessToken.clear();
    LoadingScreen::Show();
    PopupFactory::Instance()->Deactivate<InformationPopup>();

    Identity::Clear();
    UserDetail::GetInstance()->InitializeUserDetail();
    UserDetail::GetInstance()->InitialisePowerUpDetail();
    // Must precede FBLogout, because it asks whether Facebook is still logged in to decide what to
    // report.
    RegisterLogoutEvent();
    FacebookLogin::GetInstance()->FBLogout();
    LoginUser();
}

void GameController::RegisterLogoutEvent() {
    AnalyticManager::Report(AnalyticParameterName::google_play_Login, 0);
    if (FacebookLogin::IsUserloggedIn())
        AnalyticManager::Report(AnalyticParameterName::Facebook_Login, 0);
}

void GameController::LoginUser() {
    EventConstants::LogIn.Broadcast();
    PurchaseController::Instance()->ResetNonConsumableState();
    // The handlers are in place before the request goes out, so no reply can be missed. A failure
    // only hides the loading screen.
    AwaitReply(LoginModule::onLoginSuccess, LoginModule::onLoginFailure, {this, &GameController::OnGuestLoggedIn},
               [](const LoginResponse&) { LoadingScreen::Hide(); });
    LoginModule::UserLogin(RestApiConstants::GUEST_LOGIN, "", "", "", "", platform::Services::Device().UniqueId());
}

void GameController::OnGuestLoggedIn(const LoginResponse& response) {
    FacebookLogin::GetInstance()->FBLogout();
    // Set before GetServerData, so that the fetch runs under the guest's identity.
    Identity::Set(response.user_id, response.access_token);
    AnalyticManager::Initialize(response.user_id);
    UserLogin::GetInstance()->GetServerData({this, &GameController::OnGuestDetailLoaded});
}

void GameController::OnGuestDetailLoaded() {
    UserLogin::UpdateCoinValueChangeEvent();
    onCollectedItemCountValueChange.Raise();
    leaderBoardShow.Raise();
    // LoginUser reset these purchases; they now follow the loaded profile and not the account that
    // was left.
    PurchaseController::Instance()->SetNonConsumableState(UserDetail::Profile().isRemoveAdPurchased,
                                                          UserDetail::Profile().isDoubleCoinPurChased);
    LoadingScreen::Hide();
}

} // namespace game
