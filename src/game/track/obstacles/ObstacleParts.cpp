/*
 * Small components that sit on the parts of an obstacle and pass what happens there to the
 * Obstacles object or to its visuals. Two of them lead from a collider to its obstacle, to fade,
 * restore or hide it. The other two turn wheels and choose textures. Links to the obstacle are
 * optional, and a part without one skips that work.
 */
#include "game/track/obstacles/ObstacleParts.h"

#include "engine/base/Random.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/obstacles/Obstacles.h"

namespace game {

REGISTER_COMPONENT(ObstacleCollider);
REGISTER_COMPONENT(ObstacleColliderController);
REGISTER_COMPONENT(ObstacleWheleRotate);
REGISTER_COMPONENT(ObstacleTextureHandler);

void ObstacleCollider::Bind(Binder& scene) {
    scene.OptionalField("parentObj", parentObj);
}

void ObstacleCollider::ChangeFadeMaterial() {
    PlayerController::isInsideobject = true;
    if (parentObj)
        parentObj->SetFadeMaterial();
}

void ObstacleCollider::ChangeNornalMaterial() {
    // The static flag is cleared at once, while the solid look returns only after the delay.
    PlayerController::isInsideobject = false;
    engine::CallAfter(1, {this, &ObstacleCollider::ChangeMaterials});
}

void ObstacleCollider::ChangeMaterials() {
    if (parentObj)
        parentObj->SetNormalMaterial();
}

void ObstacleCollider::DiableObstacle() {
    if (parentObj)
        parentObj->GetObject().SetActive(false);
}

void ObstacleColliderController::Bind(Binder& scene) {
    scene.OptionalField("parentObject", parentObject);
    scene.OptionalField("topCollider", topCollider);
}

void ObstacleColliderController::OnEnable() {
    // DisableTopColllider may have switched it off during earlier use, so each enabling restores
    // it.
    if (topCollider)
        topCollider->SetActive(true);
}

Ref<Obstacles> ObstacleColliderController::GetObstacle() const {
    return parentObject ? parentObject->Get<Obstacles>() : nullptr;
}

void ObstacleColliderController::DisableTopColllider() {
    if (topCollider)
        topCollider->SetActive(false);
}

void ObstacleColliderController::DestroyObject() {
    if (parentObject)
        parentObject->SetActive(false);
}

Ref<Obstacles> ObstacleColliderController::OpenedObstacle() const {
    const auto obstacle = GetObstacle();
    // HasOpened is true only while the obstacle's colliders act as triggers and this one is in its
    // list. At other times the trigger callbacks get null and leave the look alone.
    return obstacle && obstacle->HasOpened(GetComponent<engine::Collider>()) ? obstacle : nullptr;
}

void ObstacleColliderController::OnTriggerEnter(engine::Collider&) {
    if (const auto obstacle = OpenedObstacle())
        obstacle->SetFadeMaterial();
}

void ObstacleColliderController::OnTriggerExit(engine::Collider&) {
    if (const auto obstacle = OpenedObstacle())
        obstacle->SetNormalMaterial();
}

void ObstacleWheleRotate::Bind(Binder& scene) {
    // Set before the scene is read, so that the component's own object is the default wheel.
    wheel = GetObject();
    scene.OptionalField("wheel", wheel);
    scene.Value("speedOfRotation", speedOfRotation);
    scene.Value("speedTime", speedTime);
}

void ObstacleWheleRotate::OnEnable() {
    // The event is static, so it carries the news of any obstacle. Its argument is true when one
    // starts moving and false when it stops, and goes unchanged into isMoving.
    Obstacles::onObstacleStoppedMoving.Add({this, &ObstacleWheleRotate::StopMoving});
}

void ObstacleWheleRotate::OnDisable() {
    Obstacles::onObstacleStoppedMoving.Remove({this, &ObstacleWheleRotate::StopMoving});
}

void ObstacleWheleRotate::OnUpdate() {
    if (isMoving)
        RotateObject(*wheel, speedOfRotation);
}

void ObstacleWheleRotate::RotateObject(Object& object, float speed) const {
    // With a speed of -60, a speedTime of 100 and a frame of 0.02 seconds, the turn is -1 * 100 *
    // 0.02 = -2 degrees. A speed of 0 gives no turn.
    object.Rotate({glm::sign(speed) * speedTime * Time::Delta(), 0, 0});
}

void ObstacleTextureHandler::Bind(Binder& scene) {
    scene.RequiredValue("texture", texture);
    scene.Field("material", material);
}

void ObstacleTextureHandler::OnUpdate() {
    // Reading the request also clears it, so one request causes one draw. The flag starts true,
    // which makes the first update draw.
    if (!std::exchange(canChange, false))
        return;
    // Drawn once outside the loop, so that all the renderers match.
    const std::string& drawn = engine::Random::Pick(texture);
    for (const auto& renderer : material)
        renderer->SetTexture(drawn);
}

} // namespace game
