/*
 * Draws the waiting times for speed bumps and traffic signals, and tells whether a given time has
 * reached them. Init sets both timers when a game starts, and ResetObstcleTime draws one of them
 * again. Each timer also stores the runner's travel time as it was at the draw, which the header's
 * getters subtract.
 */
#include "game/track/obstacles/ObstacleManager.h"

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"

namespace game {

REGISTER_COMPONENT(ObstacleManager);

void ObstacleManager::OnCreate() {
    GameController::OnGameStarted.Add({this, &ObstacleManager::Init});
}

void ObstacleManager::Init() {
    // Must come before the resets, or GetTimeOffeset would give them 0.
    SpeedOffset = true;
    ResetObstcleTime(IndependentObstacle::SpeedBump);
    ResetObstcleTime(IndependentObstacle::TrafficSignal);
}

void ObstacleManager::ResetObstcleTime(IndependentObstacle kind) {
    if (kind == IndependentObstacle::SpeedBump)
        speedBump = {GetTimeOffeset(), engine::Random::Range(SPEED_BUMP_MIN_VALUE, SPEED_BUMP_MAX_VALUE)};
    else
        trafficSignal = {GetTimeOffeset(), engine::Random::Range(SIGNAL_MIN_VALUE, SIGNAL_MAX_VALUE)};
}

int ObstacleManager::GetTimeOffeset() const {
    constexpr float CELLS_AHEAD = 5;
    const auto runner = GameController::Runner();
    // The speed check also guards the division below.
    if (!SpeedOffset || !runner || runner->playerSpeed <= 0)
        return 0;
    // The fraction is dropped: if the five cells measured 200 units, a speed of 15 would give 13
    // seconds.
    return static_cast<int>(RoadCell::LENGTH * CELLS_AHEAD / runner->playerSpeed);
}

bool ObstacleManager::CanSpawnObstacles(IndependentObstacle kind, int time) const {
    return time >= (kind == IndependentObstacle::SpeedBump ? speedBump : trafficSignal).nextSpawn;
}

} // namespace game
