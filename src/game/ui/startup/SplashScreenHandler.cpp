/*
 * Runs only when playOnStart is set: the target is scaled from one size to the other, while a
 * timer given the same time waits to swap this object for the remaining one.
 */
#include "game/ui/startup/SplashScreenHandler.h"

#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "engine/time/Tween.h"

namespace game {

REGISTER_COMPONENT(SplashScreenHandler);

void SplashScreenHandler::Bind(Binder& scene) {
    scene.Field("target", target);
    scene.Field("enableRemainingObject", enableRemainingObject);
    scene.Value("time", time);
    scene.Value("startDelay", startDelay);
    scene.Value("from", from);
    scene.Value("to", to);
    scene.Value("ltType", ltType);
    scene.Value("playOnStart", playOnStart);
}

void SplashScreenHandler::OnCreate() {
    if (!playOnStart)
        return;
    // The tween is given only its end scale, so the target has to stand at the start first.
    target->SetLocalScale(from);
    engine::tween::Scale(*target, to, time).SetDelay(startDelay).SetEase(ltType);
    engine::CallAfter(time, {this, &SplashScreenHandler::DisableSlashScreen});
}

void SplashScreenHandler::OnDisable() {
    if (target)
        engine::tween::Cancel(*target);
}

void SplashScreenHandler::DisableSlashScreen() {
    enableRemainingObject->SetActive(true);
    GetObject().SetActive(false);
}

} // namespace game
