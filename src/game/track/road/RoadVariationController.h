#pragma once

#include "game/Engine.h"

namespace game {

class EnvironmentSelector;
class PowerupSpawnController;
class SegmentManager;

/// On a tile's root: tells the road builder where the tile's spawn grid and scenery slot are.
class RoadVariationController : public Component {
public:
    /// Empty on a tile that carries no items.
    Ref<SegmentManager> segmentManager;
    /// Optional: the road puts its power-ups on the spawn grid.
    Ref<PowerupSpawnController> powerupSpawnController;
    Ref<EnvironmentSelector> environmentSelector;

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
};

} // namespace game
