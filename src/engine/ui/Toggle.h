#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// A switch, a check box or a tab.
class Toggle : public Control {
public:
    /// Raised on a change only, also one made from code.
    Event<bool> onValueChanged;

    bool IsOn() const { return on; }
    void SetOn(bool value) { Set(value, true); }
    void SetOnWithoutNotify(bool value) { Set(value, false); }

private:
    void Bind(Binder& scene) override;
    void OnEnable() override { ShowValue(); }
    void OnPointerClick(const PointerEvent&) override;
    void Set(bool value, bool notify);
    void ShowValue();

    bool on = false;
    Sprite onSprite, offSprite;
    Ref<Rect> knob;
    Event<> onChange;
};

/// Keeps one of the toggles below it on. In markup: `exclusive="true"`.
class ToggleGroup : public Component {
public:
    std::vector<Ref<Toggle>> Toggles() const { return GetObject().GetAllInChildren<Toggle>(true); }
};

} // namespace engine::ui
