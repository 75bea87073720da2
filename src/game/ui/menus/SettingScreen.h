/*
 * Declares a settings screen that gathers option toggles, restoring and sharing, and two account
 * sign-ins. Each account has a caption and status pair, which one setter per account brings into
 * line with its signed-in state. Login results reach those setters through two small inline
 * handlers, while each sign-out is paired with a routine that finishes it.
 */
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Text;
class Toggle;
} // namespace engine::ui

namespace game {

/// Sound, music, reminders, the language, the two accounts, restoring purchases and sharing.
class SettingScreen : public ScreenBase {
public:
    void Activate() override;

private:
    /// The button's caption and the line that says who is signed in.
    struct AccountRow {
        Ref<engine::ui::Text> caption, status;

        void Show(bool signedIn, std::string_view name) const;
    };

    void Bind(Binder& scene) override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void InIt();

    void OnSoundValueChange(bool isOn);
    void OnMusicValueChange(bool isOn);
    void OnNotificationValueChange(bool isOn);
    void EnglishLanguageValChanged(bool isOn);
    void Restore();
    void ShareOnCLick();

    void GooglePlayOnClick();
    void GoogleSignOut();
    Routine FinishGoogleSignOut();
    // There is no success flag here, so being called at all counts as signed in. OnFacebookLogin
    // forwards its flag instead, and a failed login shows the row as signed out.
    void OnGoogleLogin(const std::string&, const std::string&) { SetGooglePlayButton(true); }
    void SetGooglePlayButton(bool signedIn);
    void FacebookOnlick();
    void ConnectToFacebook();
    void FacebookSignOut();
    Routine FinishFacebookSignOut();
    void OnFacebookLogin(bool success, const std::string&, const std::string&) { SetFbButton(success); }
    void SetFbButton(bool loggedIn);

    Ref<engine::ui::Toggle> soundToggle, musicToggle, notifactionToggle, englishToggle, arabicToggle;
    AccountRow facebookRow, googleRow;
    Ref<Object> successPopup, failurePopup;
};

} // namespace game
