/*
 * Each enabling puts the target at its first scale and tweens it to the last.
 */
#include "game/ui/transitions/ScaleTransition.h"

#include "game/ui/transitions/TweenBase.h"

namespace game {

REGISTER_COMPONENT(ScaleTransition);

void ScaleTransition::Bind(Binder& scene) {
    // The component's own object is the default, which BindIfGiven leaves alone when the attribute
    // is absent.
    target = GetObject();
    BindIfGiven(scene, "target", target);
    scene.Value("tweenType", tweenType);
    scene.Value("time", time);
    scene.Value("fromScale", fromScale);
    scene.Value("scaleTo", scaleTo);
}

void ScaleTransition::OnEnable() {
    target->SetLocalScale(fromScale);
    engine::tween::Scale(*target, scaleTo, time).SetEase(tweenType);
}

} // namespace game
