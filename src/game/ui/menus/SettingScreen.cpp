/*
 * Shows and changes the player's settings: sound, music, notifications, language and the two
 * accounts. InIt copies the current state into the widgets and runs on opening and on a language
 * change, while the toggle handlers go the other way and save what the player picks. Account
 * buttons first check the connection, then ask before logging out or start a login. Logging out
 * ends in a routine that waits until the service no longer reports the account as signed in, and
 * only then updates the row.
 */
#include "game/ui/menus/SettingScreen.h"

#include "engine/saves/Preferences.h"
#include "engine/ui/Widgets.h"
#include "game/backend/config/Settings.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/AwaitReply.h"
#include "game/backend/rest/RESTApiService.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/services/analytics/AnalyticManager.h"
#include "game/services/notifications/LocalNotificationManager.h"
#include "game/shop/purchase/PurchaseScript.h"
#include "game/ui/popups/CommonPopUpScreen.h"
#include "game/ui/popups/InternetConnection.h"
#include "game/ui/popups/LoadingScreen.h"
#include "game/ui/text/LanguageChoice.h"
#include "game/ui/text/Localizer.h"
#include "platform/GameServices.h"
#include "platform/ShareService.h"

namespace game {

using engine::Preferences;

REGISTER_COMPONENT(SettingScreen);

namespace {

namespace Name = AnalyticParameterName;

// The numbers sent with the LanguageChange event.
constexpr int ENGLISH = 1, ARABIC = 2;

/// Tells the player when it is not.
bool RequireInternet() {
    if (InternetConnection::IsAvailable())
        return true;
    CommonPopUpScreen::GetInstance()->ShowErrorPopUp(BadRequestType::NoInternet);
    return false;
}

// Nothing is logged out here: logOut is handed to the popup along with the translated texts.
void ConfirmLogout(std::string_view messageKey, Action logOut) {
    const auto text = [](std::string_view key) { return Localizer::GetLocalizedValue(key); };
    CommonPopUpScreen::GetInstance()->ShowPopUp(text(messageKey), std::move(logOut), text("LOG_OUT"), text("OKAY"),
                                                text("CANCEL_C"), true);
}

} // namespace

// The signed-in status is finished text, built from a translation and the name, so it doesn't
// follow a language change by itself; InIt calls this again for that. The other captions are set
// by key.
void SettingScreen::AccountRow::Show(bool signedIn, std::string_view name) const {
    caption->SetKey(signedIn ? "LOG_OUT" : "LOGIN");
    if (signedIn)
        status->SetText(fmt::format("{} {}", Localizer::GetLocalizedValue_N("LOGGED_IN_AS"), name));
    else
        status->SetKey("NOT_LOGGED_IN");
}

void SettingScreen::Bind(Binder& scene) {
    ScreenBase::Bind(scene);
    // The field has to be bound before the handler is added, because the handler goes onto the
    // toggle just found.
    const auto bindToggle = [&](std::string_view id, Ref<engine::ui::Toggle>& toggle, auto onChange) {
        scene.Field(id, toggle);
        toggle->onValueChanged.Add({this, onChange});
    };
    bindToggle("soundToggle", soundToggle, &SettingScreen::OnSoundValueChange);
    bindToggle("musicToggle", musicToggle, &SettingScreen::OnMusicValueChange);
    bindToggle("notifactionToggle", notifactionToggle, &SettingScreen::OnNotificationValueChange);
    bindToggle("englishToggle", englishToggle, &SettingScreen::EnglishLanguageValChanged);
    // Has no handler: englishToggle reports both choices, and its being switched off means Arabic.
    scene.Field("arabicToggle", arabicToggle);
    scene.Field("fbBtnText", facebookRow.caption);
    scene.Field("fbloggedInText", facebookRow.status);
    scene.Field("gPlayBtnText", googleRow.caption);
    scene.Field("gPlayLoggedInText", googleRow.status);
    scene.Field("successPopup", successPopup);
    scene.Field("failurePopup", failurePopup);
    engine::ui::BindClick(scene, "gSignoutBtn", {this, &SettingScreen::GooglePlayOnClick});
    engine::ui::BindClick(scene, "fbBtn", {this, &SettingScreen::FacebookOnlick});
    engine::ui::BindClick(scene, "restoreBtn", {this, &SettingScreen::Restore});
    engine::ui::BindClick(scene, "shareBtn", {this, &SettingScreen::ShareOnCLick});
}

void SettingScreen::OnStart() {
    // Added once and not removed in OnDisable, so a Facebook login that ends while the screen is
    // disabled still reaches it.
    FacebookLogin::onfacebooklogin.Add({this, &SettingScreen::OnFacebookLogin});
}

void SettingScreen::OnEnable() {
    // Listened to only while enabled, with OnDisable taking out the same pair; without that, each
    // reopening would add the handlers again. Changes missed in between are picked up by the InIt
    // call in Activate.
    Localizer::OnLanguageChanged.Add({this, &SettingScreen::InIt});
    GooglePlayServices::ongoogleLogin.Add({this, &SettingScreen::OnGoogleLogin});
}

void SettingScreen::OnDisable() {
    Localizer::OnLanguageChanged.Remove({this, &SettingScreen::InIt});
    GooglePlayServices::ongoogleLogin.Remove({this, &SettingScreen::OnGoogleLogin});
}

void SettingScreen::Activate() {
    // Both restore results are hidden before the screen appears, so an earlier outcome isn't shown
    // again.
    successPopup->SetActive(false);
    failurePopup->SetActive(false);
    ScreenBase::Activate();
    InIt();
}

void SettingScreen::InIt() {
    // Set without notifying, as the handlers would play a click and save the value just read.
    soundToggle->SetOnWithoutNotify(AudioManager::IsSoundOn());
    musicToggle->SetOnWithoutNotify(AudioManager::IsMusicOn());
    // Notifications count as on until the player has saved a choice.
    notifactionToggle->SetOnWithoutNotify(Preferences::GetBool(GameConstants::LOCALNOTIFICATIONSTATE, true));

    const UserData& profile = UserDetail::Profile();
    (profile.isSelectedEnglishLanguage ? englishToggle : arabicToggle)->SetOnWithoutNotify(true);
    // Also sent when InIt runs because of a language change, so a listener that changed the
    // language in response would lead straight back here.
    EventConstants::LanguageChange.Broadcast(profile.isSelectedEnglishLanguage ? ENGLISH : ARABIC);

    Log::Print("[Facebook/Setting] ::: {}, {}", FacebookLogin::IsUserloggedIn(), profile.userName);
    SetFbButton(FacebookLogin::IsUserloggedIn());
    SetGooglePlayButton(GooglePlayServices::IsSignedIn());
}

void SettingScreen::OnSoundValueChange(bool isOn) {
    AudioManager::PlayButtonSound();
    Preferences::SetBool(AudioManager::Sound_State, isOn);
    AudioManager::Instance()->StopInGameBgFlyingTunnel();
}

void SettingScreen::OnMusicValueChange(bool isOn) {
    AudioManager::PlayButtonSound();
    Preferences::SetBool(AudioManager::Music_State, isOn);
    AudioManager& audio = *AudioManager::Instance();
    // Uses the main menu's music and volume, where the pause screen's switch starts the gameplay
    // music.
    audio.PlayBgMusic(audio.bgMainMenuMusic, AudioManager::mainMenuScreenVolume);
}

void SettingScreen::OnNotificationValueChange(bool isOn) {
    AudioManager::PlayButtonSound();
    Preferences::SetBool(GameConstants::LOCALNOTIFICATIONSTATE, isOn);
    // The new state is saved first, so it is already stored when the manager is told. The manager
    // may be absent, and the choice is kept all the same.
    if (const auto reminders = LocalNotificationManager::Instance())
        reminders->ToggleNotificationState();
}

void SettingScreen::EnglishLanguageValChanged(bool isOn) {
    AudioManager::PlayButtonSound();
    LanguageChoice::Choose(isOn, Name::Settings_Screen);
}

void SettingScreen::Restore() {
    AudioManager::PlayButtonSound();
    // The result arrives later through the callback, which shows exactly one of the two popups.
    PurchaseScript::RestorePurchases({this, [this](bool restored) {
                                          Log::Print("restore {}", restored ? "success" : "failure");
                                          (restored ? successPopup : failurePopup)->SetActive(true);
                                      }});
}

void SettingScreen::ShareOnCLick() {
    AudioManager::PlayButtonSound();
    platform::Services::Share().ShareText("TALVEX", LoadSettings<BuildSettings>().storePageUrl);
    // Reported once sharing has been requested, whatever the player then does with it.
    AnalyticManager::Report(Name::Share_Native, Name::Settings);
}

void SettingScreen::GooglePlayOnClick() {
    AudioManager::PlayButtonSound();
    // Checked before both branches, since signing out needs the connection too: it uploads the
    // progress first.
    if (!RequireInternet())
        return;
    if (GooglePlayServices::IsSignedIn())
        ConfirmLogout("LOGOUT_CONFIRM_MESSAGE", {this, &SettingScreen::GoogleSignOut});
    else
        GooglePlayServices::GetInstance()->SignInFromSettings();
}

// Uploads, then signs out on success; on failure the player stays signed in and sees an error or
// is sent to InvalidLogin. Both replies hide the loading screen, which would otherwise stay over
// the game.
void SettingScreen::GoogleSignOut() {
    // Signing out resets the profile, so it waits until the account has all of the progress.
    const auto onUploaded = [this](const UserdetailResponse&) {
        LoadingScreen::Hide();
        platform::Services::Games().SignOut();
        StartRoutine(FinishGoogleSignOut());
    };
    const auto onFailed = [](const UserdetailResponse& reply) {
        LoadingScreen::Hide();
        // A rejected token or a user id of 0 means that the login itself is no good, so it goes to
        // InvalidLogin; other failures only show the server error.
        if (reply.Is(BadRequestType::InvalidAuthToken) || GameVariables::UserId == 0)
            RESTApiService::InvalidLogin();
        else
            CommonPopUpScreen::GetInstance()->ShowErrorPopUp(BadRequestType::InternalServerError, {}, true);
    };
    LoadingScreen::Show();
    // The handlers are in place before the upload starts, so even an immediate reply finds them.
    AwaitReply(UserDetailsModule::onUploadUserDataSuccess, UserDetailsModule::onUploadUserDataFailure,
               {this, onUploaded}, onFailed);
    UserDetailsModule::UploadUserData();
}

// Checks once a frame, and doesn't wait at all if the sign-out has already taken effect.
// OnGoogleLogout therefore runs only when IsSignedIn is false.
Routine SettingScreen::FinishGoogleSignOut() {
    while (GooglePlayServices::IsSignedIn())
        co_await engine::NextFrame();
    GameController::GetInstance()->OnGoogleLogout();
    SetGooglePlayButton(false);
}

void SettingScreen::SetGooglePlayButton(bool signedIn) {
    // The name is fetched in both cases, but Show leaves it out when signed out.
    googleRow.Show(signedIn, GooglePlayServices::GetUserName());
}

void SettingScreen::FacebookOnlick() {
    if (!RequireInternet())
        return;
    if (FacebookLogin::IsUserloggedIn())
        ConfirmLogout("LOGOUT_FACEBOOK_CONFIRM_MESSAGE", {this, &SettingScreen::FacebookSignOut});
    else
        ConnectToFacebook();
}

// Facebook login needs the Google account to be ready. If it isn't, Google sign-in starts instead
// and the wish for Facebook is kept in isFbLoginPending.
void SettingScreen::ConnectToFacebook() {
    const bool isReady = FacebookLogin::IsGoogleAccountReady();
    Log::Print("[FacebookLogin] ::: {}", isReady);
    if (isReady)
        return FacebookLogin::GetInstance()->FBlogin();
    // Set before the sign-in starts, so that a quick callback already sees it.
    FacebookLogin::GetInstance()->isFbLoginPending = true;
    GooglePlayServices::GetInstance()->SignInFromSettings();
}

// Unlike the Google sign-out, this one uploads nothing first.
void SettingScreen::FacebookSignOut() {
    FacebookLogin::GetInstance()->FBLogout();
    StartRoutine(FinishFacebookSignOut());
}

// The row and the report wait for the logout to take effect, so neither speaks of one still under
// way.
Routine SettingScreen::FinishFacebookSignOut() {
    while (FacebookLogin::IsUserloggedIn())
        co_await engine::NextFrame();
    SetFbButton(false);
    AnalyticManager::Report(Name::Facebook_Login, "0");
}

void SettingScreen::SetFbButton(bool loggedIn) {
    facebookRow.Show(loggedIn, FacebookLogin::GetInstance()->GetUserName());
}

} // namespace game
