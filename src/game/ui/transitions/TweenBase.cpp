/*
 * Reads the action list from the scene and holds what the tween components share: starting a scale
 * or fade, switching controls, and cancelling on disable. One record type serves every kind of
 * action, and actionType decides which of its fields matter. Enabling calls AnimateObjects, which
 * derived classes override to decide whether and how to play.
 */
#include "game/ui/transitions/TweenBase.h"

#include "engine/animation/Animator.h"
#include "engine/ui/Widgets.h"

namespace game {

// Every field is offered to the record whatever the action's kind; attributes that are not given
// leave the defaults standing.
void TweenBase::TweenData::Bind(Binder& record) {
    record.Value("actionType", actionType);
    record.Value("time", time);
    record.Value("startDelay", startDelay);
    record.Value("ltType", ltType);
    record.Handlers("onTweenComplete", onTweenComplete);

    BindIfGiven(record, "target", target);
    BindIfGiven(record, "fromA", fromA);
    record.Value("from", from);
    record.Value("to", to);
    // Filled only when the markup gives a curve, since its mere presence overrides ltType in
    // ScreenTransitions.
    if (engine::Curve curve; record.Value("animationCurve", curve))
        animationCurve = std::move(curve);
    record.Value("initialScale", initialScale);

    BindIfGiven(record, "canvasGroup", canvasGroup);
    record.Value("startAlpha", startAlpha);
    record.Value("targetAlpha", targetAlpha);

    BindIfGiven(record, "animator", animator);
    BindIfGiven(record, "button", button);

    BindIfGiven(record, "gradient2Script", gradient2Script);
    record.Value("changeValueInReverse", changeValueInReverse);

    BindIfGiven(record, "posTargetObj", posTargetObj);
    BindIfGiven(record, "fromPos", fromPos);
    BindIfGiven(record, "toPos", toPos);
    record.Value("vector3FromPos", vector3FromPos);
    record.Value("vector3ToPos", vector3ToPos);

    BindIfGiven(record, "rotTargetObj", rotTargetObj);
    record.Value("fromRot", fromRot);
    record.Value("toRot", toRot);

    BindIfGiven(record, "targetObjct", targetObjct);
    record.Value("activateObject", activateObject);

    BindIfGiven(record, "sizeTargetObj", sizeTargetObj);
    record.Value("fromSize", fromSize);
    record.Value("toSize", toSize);
}

void TweenBase::TweenData::EnableControls(bool enabled) const {
    if (animator)
        animator->SetEnabled(enabled);
    if (button)
        button->SetEnabled(enabled);
}

void TweenBase::Bind(Binder& scene) {
    scene.Value("playOnStart", playOnStart);
    // The entry is put in the list first and bound in place, so whatever binding attaches to it
    // refers to its lasting address.
    scene.Records("tween", [this](Binder& record) { tweens.emplace_back().Bind(record); });
    // Pointers to virtual methods, so the scene operations reach the override of the derived
    // class.
    scene.Operation("PlayAnimation", {this, &TweenBase::PlayAnimation});
    scene.Operation("ResetAnimation", {this, &TweenBase::ResetAnimation});
}

void TweenBase::OnDisable() {
    // Tweens are cancelled by object, found through target; actions without a target are passed
    // over.
    for (const TweenData& action : tweens)
        if (action.target)
            engine::tween::Cancel(action.target->GetObject());
}

engine::Tween& TweenBase::StartScale(const TweenData& action) {
    Object& scaled = action.target->GetObject();
    // The tween starts from the action's from value, not from the scale the object happens to
    // have.
    const auto start = [from = action.from] { return from; };
    const auto apply = [&scaled](const Vec3& scale) { scaled.SetLocalScale(scale); };
    // The tween is returned so that a caller can add to it or override these settings, as
    // ScreenTransitions does.
    return engine::tween::Property(scaled, action.to, action.time, start, apply)
        .SetDelay(action.startDelay)
        .SetEase(action.ltType);
}

engine::Tween& TweenBase::StartFade(const TweenData& action) {
    engine::ui::Group& group = *action.canvasGroup;
    return engine::tween::Value(group.GetObject(), action.startAlpha, action.targetAlpha, action.time,
                                {&group, &engine::ui::Group::SetAlpha})
        .SetDelay(action.startDelay)
        .SetEase(action.ltType);
}

// Changes only the stored end value, and only for actions with a target.
void TweenBase::AimAtUnitScale() {
    for (TweenData& action : tweens)
        if (action.target)
            action.to = Vec3(1);
}

} // namespace game
