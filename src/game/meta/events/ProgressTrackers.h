#pragma once

// What the stage events count during runs.

#include "game/Engine.h"
#include "game/meta/events/StageConfiguration.h"
#include "game/track/powerups/PowerupType.h"

#include <map>

namespace game {

class ITracker {};

/// A power-up that is still running.
struct PowerUpQueue {
    PowerupType PowerUpType;
    int _startDistance;

    int GetDeltaDistance(int endDistance) const { return endDistance - _startDistance; }
    std::string ToString() const;
};

/// Adds up the runs' distances, and once more the stretches under a power-up. `distance` is the run's so far.
class RunProgressTracker {
public:
    RunProgressTracker(DistanceCoverType coverType, int totalDistance, Action onComplete)
        : _currentStepCoverType(coverType), _currentStepTotalDistance(totalDistance), _onComplete(onComplete) {}

    void Setup() { covered = 0; }
    void OnPowerUpStart(PowerupType type, int distance);
    void OnPowerUpEnd(PowerupType type, int distance);
    void OnGameOver(int distance);

private:
    DistanceCoverType _currentStepCoverType;
    int _currentStepTotalDistance;
    Action _onComplete;
    std::vector<PowerUpQueue> _powerUpBuffer;
    int covered = 0;
};

/// Counts one kind of item within each run. The step passes with at most that many.
class CollectionProgressTracker : public ITracker {
public:
    CollectionProgressTracker(CollectionType type, int maxCount, Action onComplete)
        : _currentStepCollectionType(type), _collectionMaxCount(maxCount), _onProgressComplete(onComplete) {}

    void OnCollect(CollectionType type) { collected += type == _currentStepCollectionType; }
    void OnGameOver();

private:
    CollectionType _currentStepCollectionType;
    int _collectionMaxCount;
    Action _onProgressComplete;
    int collected = 0;
};

/// Counts actions from run to run until the step passes, which it does with at most that many.
class ActionProgressTracker {
public:
    ActionProgressTracker(ActionType type, int count, Action onComplete)
        : _actionType(type), _actionCount(count), _onComplete(onComplete) {}

    void OnAction(ActionType type);
    void OnGameOver();

private:
    ActionType _actionType;
    int _actionCount;
    Action _onComplete;
    std::map<ActionType, int> _progressTracker;
};

} // namespace game
