/*
 * Binds a message and its two button operations, and stores the action that one of them runs.
 */
#include "game/ui/popups/PopUp.h"

#include "game/core/audio/AudioManager.h"

namespace game {

REGISTER_COMPONENT(PopUp);

void PopUp::Bind(Binder& scene) {
    PopupBase::Bind(scene);
    scene.Field("warningMessage", warningMessage);
    scene.Operation("OnPopupButtonPressed", {this, &PopUp::OnPopupButtonPressed});
    scene.Operation("OkayButtonPreesed", {this, &PopUp::OkayButtonPreesed});
}

void PopUp::SetPopup(std::string_view message, Action action) {
    SetPopup(message);
    popupAction = std::move(action);
}

// Only makes the click sound. A button wired to this operation neither runs the stored action nor
// closes the pop-up.
void PopUp::OkayButtonPreesed() {
    AudioManager::PlayButtonSound();
}

} // namespace game
