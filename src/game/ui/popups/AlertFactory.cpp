/*
 * Drives two dialogs, one that only tells and one that asks. The factory passes a message on to
 * whichever dialog its scene has, and the dialog then sets its text and switches its own object
 * on. A confirmation also stores a callback, which backing out discards.
 */
#include "game/ui/popups/AlertFactory.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Text.h"

namespace game {

REGISTER_COMPONENT(AlertInfo);
REGISTER_COMPONENT(AlertFactory);

void AlertInfo::Bind(Binder& scene) {
    scene.Field("msgLbl", msgLbl);
    scene.Operation("OnBtnPressed", {this, &AlertInfo::OnBtnPressed});
    scene.Operation("OnBackBtnPressed", {this, &AlertInfo::OnBackBtnPressed});
}

void AlertInfo::Init(std::string_view message) {
    msgLbl->SetText(message);
    GetObject().SetActive(true);
}

void AlertInfo::Init(std::string_view message, Callback<const std::string&> newCallback) {
    Init(message);
    callback = std::move(newCallback);
}

void AlertInfo::OnBackBtnPressed() {
    // Dropped without being run, so backing out never answers the question.
    callback = {};
    GetObject().SetActive(false);
}

void AlertFactory::Bind(Binder& scene) {
    scene.OptionalField("alertDialog", alertDialog);
    scene.OptionalField("confirmation", confirmation);
}

void AlertFactory::DisplayAlert(std::string_view message) {
    // The dialog is an optional field: in a scene without one the message is dropped silently.
    if (alertDialog)
        alertDialog->Init(message);
}

void AlertFactory::DisplayConfirmation(std::string_view message, Callback<const std::string&> callback) {
    if (confirmation)
        confirmation->Init(message, std::move(callback));
}

} // namespace game
