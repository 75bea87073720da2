#include "game/track/obstacles/Obstacles.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ModelRenderer.h"
#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"

namespace game {

REGISTER_COMPONENT(Obstacles);
REGISTER_COMPONENT(BarricadeObstacle);

namespace {

constexpr float FADED_ALPHA = 0.3f;
constexpr float STOP_RAY_LENGTH = 5;
constexpr float METRO_START_DISTANCE = 50;
constexpr float LONG_METRO_START_DISTANCE = 60;

// Once the runner has passed an obstacle, it fades out as it nears the camera's eye: whole this far off, and gone this
// near, long before the near plane.
constexpr float SHOWN_GAP = 2;
constexpr float HIDDEN_GAP = 1;
/// One that passes closer still, such as a vehicle in the next lane, is gone once the runner is this far past it.
constexpr float PASSED_FADE_LENGTH = 1.5f;

/// How much of an obstacle is drawn, from its box in the world: all of it until the runner has passed it.
float AlphaBeforeTheLens(const engine::Extent& box, float runnerZ, const Vec3& eye) {
    const float passedBy = runnerZ - box.max.z;
    if (passedBy <= 0)
        return 1;
    const float gap = glm::distance(glm::clamp(eye, box.min, box.max), eye);
    const float nearing = glm::clamp((gap - HIDDEN_GAP) / (SHOWN_GAP - HIDDEN_GAP), 0.0f, 1.0f);
    const float leaving = 1 - glm::clamp(passedBy / PASSED_FADE_LENGTH, 0.0f, 1.0f);
    return std::max(nearing, leaving);
}

} // namespace

void Obstacles::Bind(Binder& scene) {
    scene.Value("obstacleType", obstacleType);
    scene.Value("canMove", canMove);
    scene.Value("offsetToStartMovingVehicles", offsetToStartMovingVehicles);
    scene.Value("variants", variants);
    scene.OptionalField("meshRenderer", meshRenderer);
    scene.OptionalField("rampModel", rampModel);
    scene.OptionalField("obstacleColliders", obstacleColliders);
    scene.OptionalField("raycastPoint", raycastPoint);
    scene.OptionalField("coinObject", coinObject);
    scene.OptionalField("animation", animation);
    if (animation)
        scene.RequiredValue("vehicleAnimation", vehicleAnimation);
}

void Obstacles::OnCreate() {
    startPos = GetObject().LocalPosition();
    originalCanMove = canMove;
    ResetSpeedRange();
    currentSpeed = minVehicleSpeed;
    if (obstacleType == ObstacleType::MovingMetro)
        offsetToStartMovingVehicles = METRO_START_DISTANCE;
    else if (obstacleType == ObstacleType::MovingMetroLong)
        offsetToStartMovingVehicles = LONG_METRO_START_DISTANCE;

    PlayerController::onShieldPowerupCollected.Add({this, &Obstacles::EnableTriggers});
    PlayerController::onShieldPowerupEnd.Add({this, &Obstacles::DisableTriggers});
    GameController::onObstacleSpeedUpdate.Add({this, &Obstacles::IncreaseVehicleSpeed});
}

void Obstacles::OnEnable() {
    const auto runner = GameController::Runner();
    SetTriggers(runner && runner->isInvisible());
    canMove = originalCanMove;
    lensAlpha = 1;
    if (rampModel)
        rampModel->SetAlpha(1);
    if (!variants.empty())
        OnThemeChange(engine::Random::Range(0, static_cast<int>(variants.size())));
    SetNormalMaterial();
    if (animation) {
        animation->SetWrapMode(vehicleAnimation, engine::WrapMode::Loop);
        animation->Play(vehicleAnimation);
    }
}

void Obstacles::OnDisable() {
    GetObject().SetLocalPosition(startPos);
    currentSpeed = minVehicleSpeed;
}

void Obstacles::OnUpdate() {
    KeepOutOfTheLens();
    if (!canMove)
        return;
    // The speed is per step, so a tutorial that stops time would not stop the traffic.
    if (!GameController::IsInState(GameState::Playing) || Time::Delta() == 0 || !IsMeshVisible())
        return StopMovingAnimation();
    if (GetObject().Position().z - GameController::Runner()->Position().z <= offsetToStartMovingVehicles)
        Drive();
}

void Obstacles::Drive() {
    if (CastStopRay())
        canMove = false;
    else
        Move();
}

std::optional<engine::RayHit> Obstacles::CastStopRay() const {
    if (!raycastPoint)
        return std::nullopt;
    return engine::Raycast(raycastPoint->Position(), -engine::FORWARD, STOP_RAY_LENGTH, stopLayers);
}

void Obstacles::Move() {
    GetObject().SetLocalPosition(GetObject().LocalPosition() - engine::FORWARD * currentSpeed);
    isMoving = true;
    StartMovingAnimation();
}

void Obstacles::StartMovingAnimation() {
    if (!animation || animation->IsPlaying())
        return;
    animation->Play(vehicleAnimation);
    onObstacleStoppedMoving.Raise(true);
}

void Obstacles::StopMovingAnimation() {
    if (!animation || !animation->IsPlaying())
        return;
    animation->Stop(vehicleAnimation);
    onObstacleStoppedMoving.Raise(false);
}

void Obstacles::IncreaseVehicleSpeed(float minspeed, float maxspeed) {
    currentSpeed = minVehicleSpeed = minspeed;
    maxVehicleSpeed = maxspeed;
}

void Obstacles::SetCurrentSpeedRandom() {
    currentSpeed = minVehicleSpeed = GameController::GetInstance()->GetObstacleCurrentSpeed();
}

void Obstacles::SetCurrentSpeed(float speed) {
    currentSpeed = std::clamp(speed, 0.0f, maxVehicleSpeed);
    ResetSpeedRange();
}

void Obstacles::ResetSpeedRange() {
    minVehicleSpeed = GameController::minVehicleSpeedLevel1;
    maxVehicleSpeed = GameController::maxVehicleSpeedLevel1;
}

void Obstacles::SetObstacleType(ObstacleType type, bool shouldspawnCoin) {
    obstacleType = type;
    if (coinObject)
        coinObject->SetActive(shouldspawnCoin);
}

bool Obstacles::IsStaticSmallObject() const {
    using enum ObstacleType;
    constexpr std::array SMALL{Barricade, RoadBlock, Scooter, Bike, Bicycle, TrafficSignal};
    return std::ranges::find(SMALL, obstacleType) != SMALL.end();
}

bool Obstacles::IsMeshVisible() const {
    return std::ranges::any_of(meshRenderer, [](const auto& renderer) { return renderer->IsVisible(); });
}

void Obstacles::OnThemeChange(int theme) {
    meshRenderer.at(0)->SetModel(variants.at(theme));
    materialValue = theme;
}

void Obstacles::SetFadeMaterial() {
    SetLookAlpha(FADED_ALPHA);
}

void Obstacles::SetNormalMaterial() {
    SetLookAlpha(1);
}

void Obstacles::SetLookAlpha(float alpha) {
    lookAlpha = alpha;
    ApplyAlpha();
}

// The camera follows a little behind and above the runner, and passes close by what he has just left behind: drawn, a
// vehicle in the next lane would sweep through the lens as a flat slab.
void Obstacles::KeepOutOfTheLens() {
    const auto runner = GameController::Runner();
    const auto camera = engine::Camera::Main();
    if (!runner || !camera)
        return;
    const float runnerZ = runner->Position().z;
    const Vec3 eye = camera->GetObject().Position();
    // The ramp is left behind first, while the runner is still beside the vehicle or on its roof.
    if (rampModel)
        rampModel->SetAlpha(AlphaBeforeTheLens(rampModel->WorldExtent(), runnerZ, eye));
    if (meshRenderer.empty())
        return;
    engine::Extent box;
    for (const auto& renderer : meshRenderer) {
        const engine::Extent& part = renderer->WorldExtent();
        box.Include(part.min);
        box.Include(part.max);
    }
    const float alpha = AlphaBeforeTheLens(box, runnerZ, eye);
    if (alpha != std::exchange(lensAlpha, alpha))
        ApplyAlpha();
}

void Obstacles::ApplyAlpha() {
    for (const auto& renderer : meshRenderer)
        renderer->SetAlpha(lookAlpha * lensAlpha);
}

void Obstacles::SetTriggers(bool enabled) {
    isTriggerEnabled = enabled;
    for (const auto& collider : obstacleColliders)
        collider->SetTrigger(enabled);
    if (!enabled)
        SetNormalMaterial();
}

bool Obstacles::HasOpened(const Ref<engine::Collider>& collider) const {
    return isTriggerEnabled && std::ranges::find(obstacleColliders, collider) != obstacleColliders.end();
}

void BarricadeObstacle::Bind(Binder& scene) {
    Obstacles::Bind(scene);
    scene.RequiredValue("barricadeType", barricadeType);
}

} // namespace game
