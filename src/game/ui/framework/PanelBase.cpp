/*
 * Connects a panel to the scene: reads its back-key setting, offers its operations and routes
 * button events.
 */
#include "game/ui/framework/PanelBase.h"

namespace game {

void PanelBase::Bind(Binder& scene) {
    scene.Value("backKey", ShouldGetNotifiedOnPressingBackButton);
    scene.Operation("Deactivate", {this, [this] { Deactivate(); }});
    scene.Operation("OnBackKeyPressed", {this, &PanelBase::OnBackKeyPressed});
    scene.Operation("OnButtonEventReceived", {this, &PanelBase::OnButtonEventReceived});
}

void PanelBase::OnButtonEventReceived() {
    // An object must be selected when this runs; it is passed on as the button.
    OnButtonClick(*engine::ui::SelectedObject());
}

} // namespace game
