/*
 * Keeps the counts of stage events and runs a completion action when a run ends with the step's
 * condition met. Distances add up over runs, while the item count starts again after each.
 */
#include "game/meta/events/ProgressTrackers.h"

#include "engine/base/EnumNames.h"
#include "game/core/common/Log.h"

namespace game {

std::string PowerUpQueue::ToString() const {
    return fmt::format("[RunDistanceEvent] ::: {} StartDistance: {}", engine::EnumName(PowerUpType), _startDistance);
}

void RunProgressTracker::OnPowerUpStart(PowerupType type, int distance) {
    // With RunOnRoad nothing is stored, so OnPowerUpEnd finds no entry and adds nothing.
    if (_currentStepCoverType != DistanceCoverType::RunOnRoad)
        _powerUpBuffer.push_back({type, distance});
}

void RunProgressTracker::OnPowerUpEnd(PowerupType type, int distance) {
    const auto entry = std::ranges::find(_powerUpBuffer, type, &PowerUpQueue::PowerUpType);
    if (entry == _powerUpBuffer.end())
        return;
    // Started at 200 and ended at 350, a power-up adds 150; a first run that then ends at 1000
    // brings covered to 1150.
    const int delta = entry->GetDeltaDistance(distance);
    covered += delta;
    Log::Print("{} endDistance: {} DeltaDistance: {}", entry->ToString(), distance, delta);
    _powerUpBuffer.erase(entry);
}

void RunProgressTracker::OnGameOver(int distance) {
    covered += distance;
    if (covered >= _currentStepTotalDistance)
        _onComplete();
}

void CollectionProgressTracker::OnGameOver() {
    if (std::exchange(collected, 0) <= _collectionMaxCount)
        _onProgressComplete();
}

void ActionProgressTracker::OnAction(ActionType type) {
    // The count goes up inside this argument, so the call does the counting as well as the
    // logging.
    Log::Print("[Action] {}: {}", engine::EnumName(type), ++_progressTracker[type]);
}

void ActionProgressTracker::OnGameOver() {
    if (_progressTracker[_actionType] > _actionCount)
        return;
    _onComplete();
    _progressTracker.clear();
}

} // namespace game
