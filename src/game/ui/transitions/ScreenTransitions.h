#pragma once

#include "game/ui/transitions/TweenBase.h"

namespace game {

/// The choreography with which a screen opens. It runs in real time, so that it plays over a paused run; only showing
/// or hiding an object and the hand-made fade wait in game time.
class ScreenTransitions : public TweenBase {
public:
    void AnimateObjects() override;
    void ResetAnimation() override;
    void PlayAnimation() override;
    void Evaluate() { AimAtUnitScale(); }

private:
    void Bind(Binder& scene) override;
    void Reset(const TweenData& action);
    void Play(const TweenData& action);
    void PlayFade(const TweenData& action);
    void PlayGradient(const TweenData& action);
    Routine SmoothTransition(float delaytime, float duration, Callback<float> callback, float destinationVal);

    bool doCustomTrnasition = false;
};

} // namespace game
