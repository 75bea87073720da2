#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace engine::ui {
class Text;
}

namespace game {

/// The testers' read-only view of the run, shown over the pause screen.
class DebugWindow : public ScreenBase {
    void Bind(Binder& scene) override;
    void OnUpdate() override;

    Ref<engine::ui::Text> DistanceCovered, time, speed, powerUpSpawned, coinsCollected, ObstacleInCurrentTile,
        lampSpawnTime;
};

} // namespace game
