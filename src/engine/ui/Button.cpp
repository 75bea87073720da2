/*
 * Turns a click, or a call to Press, into `onClick`, provided that the button is running and
 * interactable.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Binder.h"

namespace engine::ui {
namespace {

const bool registered = RegisterComponent<Button>("ui.Button");

} // namespace

void Button::Bind(Binder& scene) {
    Control::Bind(scene);
    scene.Handlers("onClick", onClick);
}

void Button::Press() {
    if (IsRunning() && IsInteractable())
        onClick.Raise();
}

Ref<Button> BindClick(Binder& scene, std::string_view id, Action action) {
    Ref<Button> button;
    scene.Field(id, button);
    // Uses the button at once, so Field must have filled it in by now.
    button->onClick.Add(std::move(action));
    return button;
}

} // namespace engine::ui
