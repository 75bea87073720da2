#pragma once

#include "game/Engine.h"
#include "game/core/flow/PlayerEventType.h"

namespace game {

class PlayerController;
class RoadCell;

/// Hands the current traffic speed to the vehicles two cells ahead of the runner.
class MovingObstacleController : public Component {
public:
    static void ActivateMovingObstacles(const RoadCell& roadCell);

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnCellTraversedCallback(PlayerEventType type, PlayerController& runner);
};

} // namespace game
