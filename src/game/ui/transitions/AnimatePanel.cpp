/*
 * Moves the anchors of one rectangle towards those of another and, after a wait, back to where
 * they stood on enabling. Requests only choose a motion through Begin; OnUpdate does the moving
 * frame by frame and raises the matching callback on arrival. Disabling drops the motion and puts
 * the first anchors back.
 */
#include "game/ui/transitions/AnimatePanel.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Rect.h"

namespace game {
namespace {

constexpr float ARRIVAL_DISTANCE = 0.00001f;

} // namespace

REGISTER_COMPONENT(AnimatePanel);

void AnimatePanel::Bind(Binder& scene) {
    scene.Value("animationSpeed", animationSpeed);
    scene.Value("animationStartingDelayTime", animationStartingDelayTime);
    scene.Field("from", from);
    scene.Field("to", to);
    scene.Operation("SuddenForceShrinkPanelAnimation", {this, &AnimatePanel::SuddenForceShrinkPanelAnimation});
}

void AnimatePanel::OnEnable() {
    initialAnchorMin = from->AnchorMin();
    initialAnchorMax = from->AnchorMax();
    initialAnchorsKnown = true;
}

void AnimatePanel::OnDisable() {
    Begin(Motion::None);
    expandAnimationCoroutine.Stop();
    ResetSize();
}

// Zeroing the share restarts the easing, while the anchors stay put, so a motion that interrupts
// another sets off from wherever the panel is.
void AnimatePanel::Begin(Motion next) {
    motion = next;
    animationCompletionTime = 0;
}

void AnimatePanel::ExpandPanelAnimation(float shrinkTime) {
    expandAnimationCoroutine = StartRoutine(ExpandLater(shrinkTime));
}

Routine AnimatePanel::ExpandLater(float shrinkTime) {
    co_await engine::Seconds(animationStartingDelayTime);
    SuddenForceExpandPanelAnimation(shrinkTime);
}

void AnimatePanel::SuddenForceExpandPanelAnimation(float shrinkTime) {
    Begin(Motion::Expanding);
    // Without this, the wait of an earlier call could shrink the panel before the new shrinkTime
    // is over.
    shrinkCoroutine.Stop();
    shrinkCoroutine = StartRoutine(ShrinkAfter(shrinkTime));
}

Routine AnimatePanel::ShrinkAfter(float seconds) {
    // Counted from the start of the expansion, not from arrival: a wait shorter than the expansion
    // turns the panel back midway.
    co_await engine::RealSeconds(seconds);
    Begin(Motion::Shrinking);
}

void AnimatePanel::ResetSize() {
    // Until it is first enabled, the anchors are still the initial ones.
    if (from && initialAnchorsKnown)
        from->SetAnchors(initialAnchorMin, initialAnchorMax);
}

void AnimatePanel::OnUpdate() {
    if (motion == Motion::None)
        return;
    const bool expanding = motion == Motion::Expanding;
    const Vec2 goalMin = expanding ? to->AnchorMin() : initialAnchorMin;
    const Vec2 goalMax = expanding ? to->AnchorMax() : initialAnchorMax;

    // A growing share of what is left, which eases out.
    animationCompletionTime += Time::Delta() * animationSpeed;
    // With a speed of 0.8 and frames of 0.1 s the shares are 0.08, then 0.16, which leave 92% and
    // then about 77% of the way.
    from->SetAnchors(engine::Lerp(from->AnchorMin(), goalMin, animationCompletionTime),
                     engine::Lerp(from->AnchorMax(), goalMax, animationCompletionTime));

    if (glm::distance(from->AnchorMin(), goalMin) < ARRIVAL_DISTANCE &&
        glm::distance(from->AnchorMax(), goalMax) < ARRIVAL_DISTANCE) {
        // Cleared before the callback, so that a motion the callback begins is not wiped out.
        Begin(Motion::None);
        (expanding ? onCompleteExpand : onCompleteShrink)();
    }
}

} // namespace game
