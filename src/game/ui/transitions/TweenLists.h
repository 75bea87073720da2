#pragma once

#include "game/ui/transitions/TweenBase.h"

namespace game {

/// Flies each action's `fromA` to the widget tagged "CoinTargetMission", in game time.
class TweenPositions : public TweenBase {
public:
    void AnimateObjects() override;
    void PlayAnimation() override;
    void ResetAnimation() override;
    // These two take the present layout as the end, or the start, of the flight.
    void Evaluate();
    void EvaluateFrom();
};

/// Scales, fades and enables in game time. Every action needs a `target`, whatever its kind.
class TweenScalers : public TweenBase {
public:
    void AnimateObjects() override;
    void PlayAnimation() override;
    void ResetAnimation() override;
    void Evaluate() { AimAtUnitScale(); }
};

} // namespace game
