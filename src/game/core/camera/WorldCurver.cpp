#include "game/core/camera/WorldCurver.h"

#include "engine/render/Atmosphere.h"
#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(WorldCurver);

namespace {
/// The bend for a strength of 1: straight down.
constexpr Vec2 BEND{0, -0.06f};
} // namespace

void WorldCurver::Bind(Binder& scene) {
    scene.Value("curveStrength", curveStrength);
}

void WorldCurver::OnUpdate() {
    engine::WorldBend::Current().curve = BEND * curveStrength;
}

} // namespace game
