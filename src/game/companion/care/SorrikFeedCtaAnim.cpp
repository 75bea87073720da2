/*
 * Plays the feed button's animation as one routine: shakes, a morph into a circle, a tick that
 * fills, and the morph back. The tweens run by themselves while the routine waits, so the waits in
 * Play decide how the parts overlap. OnDisable returns the button to its resting shape if the
 * routine is cut short.
 */
#include "game/companion/care/SorrikFeedCtaAnim.h"

#include "engine/ui/Widgets.h"

namespace game {

REGISTER_COMPONENT(SorrikFeedCtaAnim);

namespace {
constexpr float STEP_TIME = 0.5f;
constexpr float TICK_DELAY = 0.2f;
constexpr float TICK_SHOW_TIME = 1.5f;
/// Degrees a frame.
constexpr float SHAKE_SPEED = 5;
} // namespace

void SorrikFeedCtaAnim::Bind(Binder& scene) {
    scene.Field("tick", tick);
    scene.Field("feedBtnImage", feedBtnImage);
    scene.Value("rectangleShapePixelPerUnit", rectangleShapePixelPerUnit);
    scene.Value("circleShapePixelPerUnit", circleShapePixelPerUnit);
    scene.Value("rectangleWidth", rectangleWidth);
    scene.Value("circleWidth", circleWidth);
}

// The screen may close half-way through.
void SorrikFeedCtaAnim::OnDisable() {
    // Cancelling comes first, since a tween still at work could overwrite the rotation and shape
    // set below.
    engine::tween::Cancel(GetObject());
    GetObject().SetLocalRotation(engine::NO_ROTATION);
    SetRoundness(0);
    HideTick();
}

void SorrikFeedCtaAnim::StartAnim(Action onComplete) {
    StartRoutine(Play(std::move(onComplete)));
}

Routine SorrikFeedCtaAnim::Play(Action onComplete) {
    HideTick();
    Shake();
    co_await engine::NextFrame();
    Shake();
    co_await engine::NextFrame();
    Morph(0, 1);
    co_await engine::Seconds(TICK_DELAY);

    // TICK_DELAY is shorter than STEP_TIME, so the tick starts to fill while the button is still
    // closing. Counted from the first morph, it starts at 0.2 s, is full at 0.7 s and goes at
    // about 1.7 s.
    tick->GetObject().SetActive(true);
    engine::tween::Fill(*tick, 1, STEP_TIME);
    co_await engine::NextFrame();
    co_await engine::Seconds(TICK_SHOW_TIME);

    Morph(1, 0);
    HideTick();
    onComplete();
}

void SorrikFeedCtaAnim::Shake() {
    const auto straighten = [this] { GetObject().SetLocalRotation(engine::NO_ROTATION); };
    // Adds to the present rotation instead of setting an angle, so the button turns one way while
    // the value is negative and back while it is positive.
    const auto turn = [this](float degrees) { feedBtnImage->GetObject().Rotate({0, 0, degrees}); };
    straighten();
    engine::tween::Value(GetObject(), -SHAKE_SPEED, SHAKE_SPEED, STEP_TIME, {this, turn})
        .OnComplete({this, straighten});
}

void SorrikFeedCtaAnim::Morph(float from, float to) {
    engine::tween::Value(GetObject(), from, to, STEP_TIME, {this, &SorrikFeedCtaAnim::SetRoundness});
}

void SorrikFeedCtaAnim::SetRoundness(float roundness) {
    // With the default values, roundness 0 gives a scale of 1 / 3.6 and a width of 200, 1 gives a
    // scale of 1 and a width of 100. Neither shape value may be 0.
    feedBtnImage->borderScale = 1 / engine::Lerp(rectangleShapePixelPerUnit, circleShapePixelPerUnit, roundness);
    feedBtnImage->GetRect().SetWidth(engine::Lerp(rectangleWidth, circleWidth, roundness));
}

void SorrikFeedCtaAnim::HideTick() {
    tick->GetObject().SetActive(false);
    // Emptied as well as hidden, so that the next tick fills from nothing.
    tick->SetFillAmount(0);
}

} // namespace game
