/*
 * Loops a timer and turns its phase into either a scale or an anchored position, depending on the
 * bound stroke.
 */
#include "game/hud/run/GestureHint.h"

#include "engine/ui/Widgets.h"

#include <cmath>
#include <numbers>

namespace game {

REGISTER_COMPONENT(GestureHint);

namespace {
constexpr float GESTURE_TIME = 0.7f;
constexpr float REST_TIME = 0.45f;
constexpr float TAP_DEPTH = 0.2f;
} // namespace

void GestureHint::Bind(Binder& scene) {
    scene.Value("stroke", stroke);
}

void GestureHint::OnUpdate() {
    elapsed = std::fmod(elapsed + Time::STEP, GESTURE_TIME + REST_TIME);
    // Reaches 1 after 0.7 seconds and stays there for the remaining 0.45, which gives the rest
    // between repeats.
    const float progress = engine::Clamp01(elapsed / GESTURE_TIME);
    if (stroke == Vec2(0))
        GetObject().SetLocalScale(Vec3(1 - TAP_DEPTH * std::abs(std::sin(progress * 2 * std::numbers::pi_v<float>))));
    else
        GetComponent<engine::ui::Rect>()->SetAnchoredPosition(stroke * (glm::smoothstep(0.0f, 1.0f, progress) - 0.5f));
}

} // namespace game
