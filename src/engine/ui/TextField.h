#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// One line of typed text. A tap starts the editing; Enter or a touch elsewhere ends it.
class TextField : public Control {
public:
    Event<std::string> onValueChanged, onEndEdit;

    const std::string& GetText() const { return value; }
    void SetText(std::string text);
    bool IsEditing() const { return editing; }

private:
    void Bind(Binder& scene) override;
    void OnEnable() override { ShowValue(); }
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent&) override;
    void EndEditing();
    void ShowValue();

    std::string value, placeholder;
    int maxLength = 200;
    bool numeric = false;
    bool editing = false;
};

} // namespace engine::ui
