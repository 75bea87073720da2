#include "game/ui/widgets/CustomButton.h"

#include "engine/scene/Binder.h"
#include "engine/time/Tween.h"

namespace game {
namespace {

constexpr float PRESSED_SCALE = 0.8f;
constexpr float SCALE_TIME = 0.01f;

} // namespace

REGISTER_COMPONENT(CustomButton);

void CustomButton::OnPointerDown(const engine::ui::PointerEvent&) {
    if (IsInteractable())
        ScaleTo(PRESSED_SCALE);
}

void CustomButton::OnPointerUp(const engine::ui::PointerEvent&) {
    ScaleTo(1);
    Press();
}

// In real time, or a button that pauses the game would stay shrunk.
void CustomButton::ScaleTo(float scale) {
    engine::tween::Scale(GetObject(), engine::Vec3(scale), SCALE_TIME).InRealTime();
}

} // namespace game
