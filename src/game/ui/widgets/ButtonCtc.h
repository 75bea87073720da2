#pragma once

#include "engine/time/Tween.h"
#include "game/Engine.h"

namespace game {

/// Draws the eye to a button: its icon hops out, back, out a little and back again, in game time.
class ButtonCtc : public Component {
public:
    void DoAnimation() { StartRoutine(DoAnimOperation()); }
    /// Ends with the last step. Another component may run it.
    Routine DoAnimOperation();

    engine::Tween& MoveToPos() { return Hop(toPos, finalScale); }
    engine::Tween& MoveBackToOriginalPos() { return Hop(fromPos, originalScale); }
    engine::Tween& MoveToOneStepBelowInY() { return Hop(tempPos, midScale); }

private:
    void Bind(Binder& scene) override;
    engine::Tween& Hop(Vec2 position, Vec3 scale);
    void PlayStep(int step);

    Ref<Object> iconImg;
    /// Offsets from where the layout puts the icon.
    Vec2 fromPos{0}, toPos{0, 26}, tempPos{0, 10};
    Vec3 originalScale{1}, midScale{1.05f}, finalScale{1.15f};
    float _time = 0.2f;
    bool complete = true;
};

} // namespace game
