#pragma once

#include "engine/ui/Button.h"

namespace game {

/// Shrinks while it is held, and fires wherever the finger is lifted.
class CustomButton : public engine::ui::Button {
private:
    void OnPointerDown(const engine::ui::PointerEvent&) override;
    void OnPointerUp(const engine::ui::PointerEvent&) override;
    void OnPointerCancel() override { ScaleTo(1); }
    void OnPointerClick(const engine::ui::PointerEvent&) override {}
    void OnDisable() override { ScaleTo(1); }
    void ScaleTo(float scale);
};

} // namespace game
