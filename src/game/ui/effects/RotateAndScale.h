#pragma once

#include "engine/time/Tween.h"
#include "game/Engine.h"

namespace engine::ui {
class Rect;
}

namespace game {

/// Moves, scales and turns widgets in game time, once or back and forth for ever. Each `<tween>` is a `TweenData`,
/// whose target is the component's own widget unless it names another.
class RotateAndScale : public Component {
public:
    void PlayLoopAnimations();
    void ResetAnimation();
    void DisableEverything();

    // These take the present layout as the start or the end of every entry.
    void EvaluatePositionFrom() { CapturePositions(&TweenData::from); }
    void EvaluatePositionTo() { CapturePositions(&TweenData::to); }
    void EvaluateScaleFrom() { CaptureScales(&TweenData::scaleFrom); }
    void EvaluateScaleTo() { CaptureScales(&TweenData::scaleTo); }

private:
    struct TweenData {
        Ref<engine::ui::Rect> target;
        float time = 0, startDelay = 0;
        engine::Ease ltType = engine::Ease::Linear;
        bool isPositon = false, isScale = false, isRotate = false;
        /// Only the last of the three kinds repeats.
        bool isLoop = false;
        Vec2 from{0}, to{0};
        Vec3 scaleFrom{1}, scaleTo{1};
        Vec3 rotateFrom{0}, rotateTo{0};
    };

    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override { StopOwnTweens(); }
    void ReadEntry(Binder& record);
    void Play(const TweenData& entry);
    void StopOwnTweens();
    void CapturePositions(Vec2 TweenData::*end);
    void CaptureScales(Vec3 TweenData::*end);

    bool playOnStart = false;
    std::vector<TweenData> tweenList;
    std::vector<Ref<engine::Tween>> playing;
};

} // namespace game
