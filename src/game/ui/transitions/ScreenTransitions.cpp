/*
 * Plays a list of actions, each with its own delay, on scales, fades, positions and other
 * properties of a screen. On enabling, if playOnStart is set, Reset first puts the actions in
 * their starting state and Play then schedules them all at once; their order on screen comes from
 * the delays, not from the list. The scheduled callbacks refer to the actions in the list, so the
 * entries must outlive them.
 */
#include "game/ui/transitions/ScreenTransitions.h"

#include "engine/time/Delay.h"
#include "engine/ui/Widgets.h"

namespace game {
namespace {

namespace tween = engine::tween;

// The gradient sweeps from this value to its negative: -1 to 1, or 1 to -1 in reverse.
float GradientStart(const TweenBase::TweenData& action) {
    return action.changeValueInReverse ? 1 : -1;
}

} // namespace

REGISTER_COMPONENT(ScreenTransitions);

void ScreenTransitions::Bind(Binder& scene) {
    // The base reads the action list and playOnStart; without this call there would be nothing to
    // play.
    TweenBase::Bind(scene);
    scene.Value("doCustomTrnasition", doCustomTrnasition);
}

void ScreenTransitions::AnimateObjects() {
    if (!playOnStart)
        return;
    // Must come before playing: position, rotation and size tweens are given only an end, so the
    // reset supplies where they start.
    ResetAnimation();
    PlayAnimation();
}

void ScreenTransitions::ResetAnimation() {
    for (const TweenData& action : tweens)
        Reset(action);
}

void ScreenTransitions::PlayAnimation() {
    for (const TweenData& action : tweens)
        Play(action);
}

// A scale action without a target is skipped, and so is a missing animator or button. The other
// kinds handled here need their reference bound.
void ScreenTransitions::Reset(const TweenData& action) {
    switch (action.actionType) {
        case eActionTypes::scaleTransion:
            if (action.target)
                action.target->GetObject().SetLocalScale(action.initialScale);
            break;
        case eActionTypes::alphaTransition: action.canvasGroup->SetAlpha(action.startAlpha); break;
        case eActionTypes::enableAnimatorsAndButtonInteractions: action.EnableControls(false); break;
        case eActionTypes::gradientTransition: action.gradient2Script->gradientOffset = GradientStart(action); break;
        case eActionTypes::positionTransition:
            // Brings the layout up to date before the marker's position is read and the target's
            // is written.
            engine::ui::LayOutNow();
            action.posTargetObj->SetLocalPosition(action.fromPos ? action.fromPos->LocalPosition()
                                                                 : action.vector3FromPos);
            break;
        case eActionTypes::rotationTransition: action.rotTargetObj->SetLocalEulerAngles(action.fromRot); break;
        case eActionTypes::sizeTransition: action.sizeTargetObj->SetSize(action.fromSize); break;
        // Showing or hiding an object has no starting state here, so the object stays as it was
        // until its delay ends.
        default: break;
    }
}

void ScreenTransitions::Play(const TweenData& action) {
    // Holds a reference to the action, not a copy, which works because the list never moves its
    // entries.
    const Action complete{this, [&action] { action.onTweenComplete.Raise(); }};
    // The settings shared by scale, position, rotation and size tweens: delay, ease, real time and
    // the completion event.
    const auto run = [&](engine::Tween& started, engine::Ease ease) -> engine::Tween& {
        return started.SetDelay(action.startDelay).SetEase(ease).InRealTime().OnComplete(complete);
    };

    switch (action.actionType) {
        case eActionTypes::scaleTransion:
            if (!action.target)
                break;
            // The curve is set after run has applied ltType, so that it replaces that ease.
            // StartScale sets the delay and ease too, but leaves real time and the completion
            // event to run.
            if (engine::Tween& growth = run(StartScale(action), action.ltType); action.animationCurve)
                growth.SetEase(*action.animationCurve);
            break;
        case eActionTypes::alphaTransition: PlayFade(action); break;
        case eActionTypes::enableAnimatorsAndButtonInteractions:
            engine::CallAfter(action.startDelay,
                              {this,
                               [&action, complete] {
                                   // Controls come on before the event is raised, so its handlers
                                   // find them enabled.
                                   action.EnableControls(true);
                                   complete();
                               }},
                              engine::Timeline::Real);
            break;
        case eActionTypes::gradientTransition: PlayGradient(action); break;
        case eActionTypes::positionTransition:
            run(tween::MoveLocal(*action.posTargetObj,
                                 action.toPos ? action.toPos->LocalPosition() : action.vector3ToPos, action.time),
                action.ltType);
            break;
        case eActionTypes::rotationTransition:
            run(tween::RotateLocal(*action.rotTargetObj, action.toRot, action.time), action.ltType);
            break;
        case eActionTypes::activateDeactivateObject:
            // No timeline is passed, unlike for the controls above, so this delay follows game
            // time.
            engine::CallAfter(action.startDelay, {this, [&action, complete] {
                                                      action.targetObjct->SetActive(action.activateObject);
                                                      complete();
                                                  }});
            break;
        case eActionTypes::sizeTransition:
            // Resizing is linear whatever ltType says.
            run(tween::Resize(*action.sizeTargetObj, action.toSize, action.time), engine::Ease::Linear);
            break;
        case eActionTypes::notSet: break;
    }
}

void ScreenTransitions::PlayFade(const TweenData& action) {
    // The hand-made fade climbs from 0 to 1 and does not read startAlpha, targetAlpha or ltType;
    // the tween in the other branch uses all three.
    if (doCustomTrnasition)
        StartRoutine(
            SmoothTransition(action.startDelay, action.time, {&*action.canvasGroup, &engine::ui::Group::SetAlpha}, 1));
    else
        StartFade(action).InRealTime();
}

void ScreenTransitions::PlayGradient(const TweenData& action) {
    const Callback<float> slide{this, [&action](float offset) {
                                    action.gradient2Script->gradientOffset = offset;
                                    action.onTweenComplete.Raise();
                                }};
    tween::Value(action.gradient2Script->GetObject(), GradientStart(action), -GradientStart(action), action.time, slide)
        .SetDelay(action.startDelay)
        .SetEase(action.ltType)
        .InRealTime();
}

Routine ScreenTransitions::SmoothTransition(float delaytime, float duration, Callback<float> callback,
                                            float destinationVal) {
    co_await engine::Seconds(delaytime);
    const double startTime = Time::Now();
    // Each pass adds the frame's share of the way: with a duration of 0.5 s, a frame of 0.1 s adds
    // 0.2. Elapsed time ends the loop, not the value reached.
    for (float value = 0; Time::Now() - startTime <= duration; co_await engine::NextFrame()) {
        value += destinationVal * Time::Delta() / duration;
        callback(value);
    }
}

} // namespace game
