#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

class Button : public Control {
public:
    Event<> onClick;

    /// Raises `onClick` if the button is running and interactable.
    void Press();

protected:
    void Bind(Binder& scene) override;
    void OnPointerClick(const PointerEvent&) override { Press(); }
};

/// For `Component::Bind`: finds the button with that id and adds a listener to it.
Ref<Button> BindClick(Binder& scene, std::string_view id, Action action);

} // namespace engine::ui
