/*
 * Turns models and makes a shield's alpha swing. RotatePowerups moves through the update event of
 * GameUpdater and is subscribed only while enabled; the other two use their own OnUpdate. All
 * steps are scaled by the frame time.
 */
#include "game/track/powerups/Rotators.h"

#include "engine/base/Random.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"
#include "game/core/flow/GameUpdater.h"

namespace game {

REGISTER_COMPONENT(RotatePowerups);
REGISTER_COMPONENT(RotateThis);
REGISTER_COMPONENT(ShieldRotator);

void RotatePowerups::Bind(Binder& scene) {
    scene.Value("rotationSpeed", rotationSpeed);
}

void RotatePowerups::OnEnable() {
    GameUpdater::AddToUpdateEvent({this, &RotatePowerups::UpdateMethod});
}

void RotatePowerups::OnDisable() {
    GameUpdater::RemoveFromUpdateEvent({this, &RotatePowerups::UpdateMethod});
}

void RotatePowerups::UpdateMethod() {
    // Rotate takes degrees, so 2 radians a second becomes about 114.6 degrees.
    GetObject().Rotate({0, glm::degrees(rotationSpeed * Time::Delta()), 0});
}

void RotateThis::Bind(Binder& scene) {
    scene.Value("rotationSpeed", rotationSpeed);
}

void ShieldRotator::Bind(Binder& scene) {
    scene.Sibling(renderer);
    scene.Value("topStr", topStr);
    scene.Value("botStr", botStr);
    scene.Value("minSpeed", minSpeed);
    scene.Value("maxSpeed", maxSpeed);
}

void ShieldRotator::OnStart() {
    timeGoes = botStr;
    RandomizeSpeed();
}

void ShieldRotator::OnUpdate() {
    if (timeGoes > topStr || timeGoes < botStr) {
        // The side that was overshot sets the direction. If the next step is too short to come
        // back inside, the direction therefore holds and only the speed is drawn again.
        timeGoesUp = timeGoes < botStr;
        RandomizeSpeed();
    }
    timeGoes += (timeGoesUp ? speed : -speed) * Time::Delta();
    // With bounds of 0.5 and 2 the alpha runs from 0.25 to 1, and the clamp hides any overshoot at
    // the top. topStr must not be zero.
    renderer->SetAlpha(engine::Clamp01(timeGoes / topStr));
}

void ShieldRotator::RandomizeSpeed() {
    speed = engine::Random::Range(minSpeed, maxSpeed);
}

} // namespace game
