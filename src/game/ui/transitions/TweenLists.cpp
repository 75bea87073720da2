/*
 * Holds two players of action lists. One sends widgets to a tagged goal; the other scales, fades
 * and enables controls, choosing by actionType. Both play on enabling only if playOnStart is set,
 * and both can also be played on request.
 */
#include "game/ui/transitions/TweenLists.h"

#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"

namespace game {

REGISTER_COMPONENT(TweenPositions);
REGISTER_COMPONENT(TweenScalers);

void TweenPositions::AnimateObjects() {
    if (playOnStart)
        PlayAnimation();
}

void TweenPositions::PlayAnimation() {
    const Ref<engine::ui::Rect> goal = engine::FindWithTag("CoinTargetMission")->Get<engine::ui::Rect>();
    if (!goal)
        return;
    for (TweenData& action : tweens) {
        action.target = goal;
        // Read anew at each play, so the flight ends where the goal stands now, whatever end the
        // markup gave.
        action.to = {goal->AnchoredPosition(), 0};
        // Moves the widget to its start at once, so it already waits there during startDelay.
        action.fromA->SetAnchoredPosition(action.from);
        engine::tween::MoveAnchored(*action.fromA, action.to, action.time)
            .SetDelay(action.startDelay)
            .SetEase(action.ltType);
    }
}

void TweenPositions::ResetAnimation() {
    for (const TweenData& action : tweens)
        if (action.target)
            action.target->SetAnchoredPosition(action.from);
}

void TweenPositions::Evaluate() {
    for (TweenData& action : tweens)
        if (action.target)
            action.to = {action.target->AnchoredPosition(), 0};
}

void TweenPositions::EvaluateFrom() {
    for (TweenData& action : tweens)
        if (action.target)
            action.from = {action.fromA->AnchoredPosition(), 0};
}

void TweenScalers::AnimateObjects() {
    if (!playOnStart)
        return;
    // Playing sets the starting scale but neither the starting alpha nor the disabled controls, so
    // the reset follows to supply them. It cancels nothing, so what was just scheduled still runs.
    PlayAnimation();
    ResetAnimation();
}

void TweenScalers::PlayAnimation() {
    for (const TweenData& action : tweens) {
        if (!action.target)
            continue;
        if (action.actionType == eActionTypes::scaleTransion) {
            // Shows the starting scale during the delay, also when PlayAnimation is called without
            // a reset.
            action.target->GetObject().SetLocalScale(action.from);
            StartScale(action);
        } else if (action.actionType == eActionTypes::alphaTransition) {
            StartFade(action);
        } else if (action.actionType == eActionTypes::enableAnimatorsAndButtonInteractions) {
            engine::CallAfter(action.startDelay, {this, [&action] { action.EnableControls(true); }});
        }
    }
}

// Scales go back to from here, not to initialScale as in ScreenTransitions.
void TweenScalers::ResetAnimation() {
    for (const TweenData& action : tweens) {
        if (action.actionType == eActionTypes::scaleTransion && action.target)
            action.target->GetObject().SetLocalScale(action.from);
        else if (action.actionType == eActionTypes::alphaTransition)
            action.canvasGroup->SetAlpha(action.startAlpha);
        else if (action.actionType == eActionTypes::enableAnimatorsAndButtonInteractions)
            action.EnableControls(false);
    }
}

} // namespace game
