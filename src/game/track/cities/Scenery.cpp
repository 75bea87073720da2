/*
 * Moves a city's decoration with five independent components. The skyline and the shadows react to
 * game events, the walking figures run a routine, and the swaying objects and the fountain are
 * worked out anew on each update.
 */
#include "game/track/cities/Scenery.h"

#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/time/Tween.h"
#include "game/core/flow/GameController.h"
#include "game/hud/run/UIHandler.h"

namespace game {

REGISTER_COMPONENT(SkyboxPositionManager);
REGISTER_COMPONENT(PeoplePositionController);
REGISTER_COMPONENT(PeopleShadowController);
REGISTER_COMPONENT(Tilt);
REGISTER_COMPONENT(FountainAnimation);

namespace {

constexpr float MENU_SKYBOX_HEIGHT = -4.5f;
constexpr float REST_BETWEEN_WALKS = 0.2f;
/// The sway grows by a degree a second up to this many, and dies down as slowly.
constexpr double MAX_SWAY = 10;

} // namespace

void SkyboxPositionManager::OnEnable() {
    GameController::ResetGameDetail.Add({this, &SkyboxPositionManager::UpdateSkyboxPosition});
}

void SkyboxPositionManager::OnDisable() {
    GameController::ResetGameDetail.Remove({this, &SkyboxPositionManager::UpdateSkyboxPosition});
}

void SkyboxPositionManager::UpdateSkyboxPosition() {
    // Both states of a run put the skyline at height 0; any other state lowers it to -4.5.
    const bool inRun = GameController::IsInState(GameState::Opening) || GameController::IsInState(GameState::Playing);
    GetObject().SetLocalPosition({0, inRun ? 0 : MENU_SKYBOX_HEIGHT, 0});
}

void PeoplePositionController::Bind(Binder& scene) {
    scene.RequiredValue("initFrom", initFrom);
    scene.RequiredValue("initTo", initTo);
    scene.RequiredValue("targetTo", targetTo);
    scene.Value("startDelay", startDelay);
    scene.Value("initialMoveDuration", initialMoveDuration);
    scene.Value("finalMoveDuration", finalMoveDuration);
}

void PeoplePositionController::OnDisable() {
    StopAllRoutines();
    // Stopping the routine does not end a tween that it has begun, which could go on moving the
    // figure.
    engine::tween::Cancel(GetObject());
}

Routine PeoplePositionController::Walk() {
    // `startDelay` holds only for the first lap. With a delay of 3 and legs of 1 second each, that
    // lap takes about 5 seconds and later ones about 2.2.
    for (float rest = startDelay;; rest = REST_BETWEEN_WALKS) {
        GetObject().SetLocalPosition(initFrom);
        co_await engine::Seconds(rest);
        co_await MoveTo(initTo, initialMoveDuration);
        co_await MoveTo(targetTo, finalMoveDuration);
    }
}

Routine PeoplePositionController::MoveTo(Vec3 place, float duration) {
    const Ref<engine::Tween> move = engine::tween::MoveLocal(GetObject(), place, duration);
    // Waits for `move` to become empty, which marks the end of the tween.
    while (move)
        co_await engine::NextFrame();
}

void PeopleShadowController::OnCreate() {
    // Subscribes on creation and not on enabling, because DisableShadow switches off this very
    // object, which must still hear the reset that brings it back.
    UIHandler::onTapToStart.Add({this, &PeopleShadowController::DisableShadow});
    GameController::ResetGameDetail.Add({this, &PeopleShadowController::EnableShadow});
}

void PeopleShadowController::EnableShadow() {
    if (!GameController::IsInState(GameState::Opening))
        GetObject().SetActive(true);
}

void Tilt::Bind(Binder& scene) {
    scene.Value("speed", speed);
}

void Tilt::OnUpdate() {
    const double now = Time::Now();
    // A triangle wave with a period of 20 seconds: 0 at 0, 10 at 10, 5 at 15 and 0 again at 20.
    // The sine below swings between plus and minus this many degrees.
    const double sway = MAX_SWAY - std::abs(std::fmod(now, 2 * MAX_SWAY) - MAX_SWAY);
    GetObject().SetEulerAngles({0, 0, sway * std::sin(now * speed)});
}

void FountainAnimation::Bind(Binder& scene) {
    scene.Sibling(water);
    scene.Value("animSpeed", animSpeed);
}

void FountainAnimation::OnUpdate() {
    // Stops at 1 without passing it, and the next line turns that into 0. At a speed of 0.25 a
    // round takes 4 seconds.
    const float offset = engine::MoveTowards(water->textureOffset.y, 1, animSpeed * Time::Delta());
    water->textureOffset = {0, offset < 1 ? offset : 0};
}

} // namespace game
