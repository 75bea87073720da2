#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Rect;
}

namespace game {

/// Slides the anchors of `from` out to those of `to`, and back after a while.
class AnimatePanel : public Component {
public:
    Action onCompleteExpand, onCompleteShrink;

    /// After `animationStartingDelayTime`.
    void ExpandPanelAnimation(float shrinkTime);
    /// `shrinkTime` is real time.
    void SuddenForceExpandPanelAnimation(float shrinkTime);
    void SuddenForceShrinkPanelAnimation() { Begin(Motion::Shrinking); }
    void ResetSize();

private:
    enum class Motion { None, Expanding, Shrinking };

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Begin(Motion next);
    Routine ExpandLater(float shrinkTime);
    Routine ShrinkAfter(float seconds);

    float animationSpeed = 0.8f;
    float animationStartingDelayTime = 0;
    Ref<engine::ui::Rect> from, to;

    Motion motion = Motion::None;
    float animationCompletionTime = 0;
    Vec2 initialAnchorMin{0}, initialAnchorMax{0};
    bool initialAnchorsKnown = false;
    RoutineHandle shrinkCoroutine, expandAnimationCoroutine;
};

} // namespace game
