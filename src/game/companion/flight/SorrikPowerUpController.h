#pragma once

#include "game/Engine.h"
#include "game/companion/flight/Sorrik.h"

namespace game {

class SorrikCoinCollectionController;
class SorrikController;

/// Weaves the bird from lane to lane ahead of the runner for as long as power-ups are counted. A coin swoop comes
/// first.
class SorrikPowerUpController : public Component {
public:
    // One power-up more, and one less; the flight lasts from the first to the last.
    void Activate();
    void Deactivate();
    /// One less, without ever ending the flight.
    void DetachOnePowerUp() { _activePowerUp = std::max(_activePowerUp - 1, 0); }
    void Reset() { _activePowerUp = 0; }

    void Pause() { isSorrikPowerUpPaused = true; }
    void PauseIfActive();
    void Resume();
    void ResumeIfActive();

    bool isSorrikPowerUpActive = false;
    bool isSorrikPowerUpPaused = false;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    bool IsFlying() const { return isSorrikPowerUpActive && !isSorrikPowerUpPaused; }
    void FlyStraight();
    Routine ChooseDirectionToFlyRoutine();
    void MoveZigZag();
    void MoveTowards(SorrikCurrentLane lane);
    void Tilt(float degrees, float setTime, float setBackTime);

    Ref<SorrikController> _sorrikController;
    Ref<SorrikCoinCollectionController> swoop;
    RoutineHandle straightStretch;
    /// Lane steps left of the present weaving.
    int _remainingLanes = 0;
    bool _zigZagActive = false;
    int _activePowerUp = 0;
};

} // namespace game
