/*
 * Reads a tile's candidate objects from the scene and draws one afresh at every call, so two calls
 * may differ.
 */
#include "game/track/powerups/PowerupSpawnController.h"

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"

namespace game {

REGISTER_COMPONENT(PowerupSpawnController);

void PowerupSpawnController::Bind(Binder& scene) {
    scene.Field("spawnPosition", spawnPosition);
}

Vec3 PowerupSpawnController::GetPosition() const {
    return engine::Random::Pick(spawnPosition)->LocalPosition();
}

} // namespace game
