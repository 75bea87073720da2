#pragma once

#include "engine/ui/Control.h"

namespace engine::ui {

/// Shows one of its options, and all of them after a tap.
class Dropdown : public Control {
public:
    /// Raised on a change only, also one made from code.
    Event<int> onValueChanged;

    const std::vector<std::string>& Options() const { return options; }
    void SetOptions(std::vector<std::string> newOptions);
    int Value() const { return value; }
    void SetValue(int index);

private:
    void Bind(Binder& scene) override;
    void OnEnable() override { ShowValue(); }
    void OnDisable() override;
    void OnPointerClick(const PointerEvent&) override;
    void Close();
    void ShowValue();

    std::vector<std::string> options;
    int value = 0;
    Ref<Object> list;
};

} // namespace engine::ui
