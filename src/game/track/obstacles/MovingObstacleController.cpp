/*
 * Listens for the runner entering a new cell and gives the movable obstacles further along their
 * current speed. It looks along the runner's pending direction, so the cells follow the turn he is
 * about to take. It listens only while enabled.
 */
#include "game/track/obstacles/MovingObstacleController.h"

#include "engine/scene/Binder.h"
#include "game/core/flow/PlayerEventHandler.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/obstacles/Obstacles.h"

namespace game {

REGISTER_COMPONENT(MovingObstacleController);

void MovingObstacleController::OnEnable() {
    PlayerEventHandler::AddToPlayerEvent({this, &MovingObstacleController::OnCellTraversedCallback});
}

void MovingObstacleController::OnDisable() {
    PlayerEventHandler::RemoveFromPlayerEvent({this, &MovingObstacleController::OnCellTraversedCallback});
}

void MovingObstacleController::OnCellTraversedCallback(PlayerEventType type, PlayerController& runner) {
    if (type != PlayerEventType::newCell)
        return;
    const auto next = runner.currentCell->GetNext(runner.pendingDirection);
    const auto afterNext = next ? next->GetNext(runner.pendingDirection) : nullptr;
    // With fewer than two cells ahead nothing is set, not even for the next cell.
    if (!afterNext)
        return;
    // At the start no earlier event has handled the next cell, so both cells are done. After that,
    // the next cell was the far one of the event before.
    if (runner.cellsTraversed <= 0)
        ActivateMovingObstacles(*next);
    ActivateMovingObstacles(*afterNext);
}

void MovingObstacleController::ActivateMovingObstacles(const RoadCell& roadCell) {
    for (const auto* lane : {&roadCell.leftLaneObstacles, &roadCell.rightLaneObstacles, &roadCell.midLaneObstacles})
        for (const Ref<Obstacles>& obstacle : *lane)
            if (obstacle->canMove)
                obstacle->SetCurrentSpeedRandom();
}

} // namespace game
