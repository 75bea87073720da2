/*
 * Animates a button's icon through four hops, each started by the end of the one before; the
 * routine merely waits for the last.
 */
#include "game/ui/widgets/ButtonCtc.h"

#include "engine/ui/Widgets.h"

namespace game {

REGISTER_COMPONENT(ButtonCtc);

void ButtonCtc::Bind(Binder& scene) {
    scene.Field("iconImg", iconImg);
    scene.Value("fromPos", fromPos);
    scene.Value("toPos", toPos);
    scene.Value("tempPos", tempPos);
    scene.Value("time", _time);
    scene.Value("originalScale", originalScale);
    scene.Value("midScale", midScale);
    scene.Value("finalScale", finalScale);
}

engine::Tween& ButtonCtc::Hop(Vec2 position, Vec3 scale) {
    // Runs beside the move for the same time; only the move is returned, so a step's completion
    // hangs on it.
    engine::tween::Scale(*iconImg, scale, _time);
    return engine::tween::MoveAnchored(*iconImg->Get<engine::ui::Rect>(), position, _time);
}

// The steps are chained tweens, so the icon comes to rest even when the routine is cut short.
void ButtonCtc::PlayStep(int step) {
    static constexpr std::array STEPS{&ButtonCtc::MoveToPos, &ButtonCtc::MoveBackToOriginalPos,
                                      &ButtonCtc::MoveToOneStepBelowInY, &ButtonCtc::MoveBackToOriginalPos};
    // Steps 0 to 3 hop; step 4 only marks the end, after 0.8 s at the default time.
    complete = step == std::ssize(STEPS);
    if (!complete)
        (this->*STEPS.at(step))().OnComplete({this, [this, step] { PlayStep(step + 1); }});
}

Routine ButtonCtc::DoAnimOperation() {
    // Another component may run this routine, so each frame checks that this one still exists
    // before reading its state.
    const Ref<ButtonCtc> self(this);
    PlayStep(0);
    while (self && !complete)
        co_await engine::NextFrame();
}

} // namespace game
