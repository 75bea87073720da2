/*
 * Collects a tile's parts: the grid and power-up references from optional scene fields, and the
 * scenery selector by a search of the children on creation.
 */
#include "game/track/road/RoadVariationController.h"

#include "engine/scene/Binder.h"
#include "game/track/powerups/PowerupSpawnController.h"
#include "game/track/road/EnvironmentSelector.h"
#include "game/track/road/SegmentManager.h"

namespace game {

REGISTER_COMPONENT(RoadVariationController);

void RoadVariationController::Bind(Binder& scene) {
    scene.OptionalField("segmentManager", segmentManager);
    scene.OptionalField("powerupSpawnController", powerupSpawnController);
}

void RoadVariationController::OnCreate() {
    environmentSelector = GetObject().GetInChildren<EnvironmentSelector>();
}

} // namespace game
