/*
 * Turns and pulses an image by a fixed step at each call of the game's update event, to which it
 * is subscribed only while enabled.
 */
#include "game/ui/effects/RotateAndGlowEffect.h"

#include "engine/ui/Image.h"
#include "game/core/flow/GameUpdater.h"
#include "game/ui/transitions/TweenBase.h"

namespace game {

REGISTER_COMPONENT(RotateAndGlowEffect);

void RotateAndGlowEffect::Bind(Binder& scene) {
    // The defaults come first, so that the bindings below can replace them.
    glowTransform = GetObject();
    imageComp = GetComponent<engine::ui::Image>();
    BindIfGiven(scene, "glowTransform", glowTransform);
    BindIfGiven(scene, "imageComp", imageComp);
    scene.Value("rotationAngle", rotationAngle);
    scene.Value("leastAlpha", leastAlpha);
    scene.Value("highestAlpha", highestAlpha);
    scene.Value("glowSpeed", glowSpeed);
    scene.Value("isGlow", isGlow);
    scene.Value("isRotate", isRotate);
}

void RotateAndGlowEffect::OnEnable() {
    GameUpdater::AddToUpdateEvent({this, &RotateAndGlowEffect::Animate});
}

void RotateAndGlowEffect::OnDisable() {
    GameUpdater::RemoveFromUpdateEvent({this, &RotateAndGlowEffect::Animate});
}

void RotateAndGlowEffect::Animate() {
    if (isRotate)
        glowTransform->Rotate({0, 0, rotationAngle});
    if (isGlow)
        Pulse();
}

void RotateAndGlowEffect::Pulse() {
    const float alpha = imageComp->GetColor().a;
    // The flag holds the direction between calls: down until leastAlpha is reached, then up until
    // highestAlpha. With the default values, alpha falls from 1 to 0.5 in about 50 steps of 0.01,
    // and rises again in as many.
    touchedLeastAlpha |= alpha <= leastAlpha;
    const float next = alpha + (touchedLeastAlpha ? glowSpeed : -glowSpeed);
    imageComp->SetAlpha(next);
    if (next >= highestAlpha)
        touchedLeastAlpha = false;
}

} // namespace game
