/*
 * Turns one object at a steady rate in game time, and holds another at a set rotation.
 */
#include "game/ui/effects/Rotate.h"

#include "engine/scene/Binder.h"

namespace game {
namespace {

constexpr float DEGREES_PER_SECOND = 100;

} // namespace

REGISTER_COMPONENT(Rotate);
REGISTER_COMPONENT(LockRotation);

void Rotate::OnUpdate() {
    // The remainder keeps the angle small, so float precision does not fade over time.
    angle.y = std::fmod(angle.y + DEGREES_PER_SECOND * Time::Delta(), 360.0f);
    GetObject().SetEulerAngles(angle);
}

void LockRotation::Bind(Binder& scene) {
    scene.Value("targetRotation", targetRotation);
}

} // namespace game
