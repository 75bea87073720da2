#pragma once

#include "game/Engine.h"

namespace engine::ui {
class Image;
}

namespace game {

/// What the feed button does after a feeding: it shakes, closes round a tick and opens again.
class SorrikFeedCtaAnim : public Component {
public:
    /// `onComplete` runs as the button begins to open again.
    void StartAnim(Action onComplete = {});

private:
    void Bind(Binder& scene) override;
    void OnDisable() override;

    Routine Play(Action onComplete);
    void Shake();
    void Morph(float from, float to);
    /// 0 is the rectangle, 1 the circle.
    void SetRoundness(float roundness);
    void HideTick();

    Ref<engine::ui::Image> tick, feedBtnImage;
    float rectangleShapePixelPerUnit = 3.6f;
    float circleShapePixelPerUnit = 1;
    float rectangleWidth = 200;
    float circleWidth = 100;
};

} // namespace game
