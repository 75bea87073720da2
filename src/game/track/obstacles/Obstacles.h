#pragma once

#include "engine/physics/Queries.h"
#include "game/Engine.h"
#include "game/track/obstacles/ObstacleType.h"

namespace engine {
class ClipPlayer;
class Model;
class ModelRenderer;
} // namespace engine

namespace game {

/// The root of every obstacle. It lets an invisible runner through, and drives a vehicle once the runner is near.
class Obstacles : public Component {
public:
    /// Shared by all vehicles: true when one starts its drive animation, false when one stops it.
    static inline Event<bool> onObstacleStoppedMoving;

    ObstacleType GetObstacleType() const { return obstacleType; }
    void SetObstacleType(ObstacleType type, bool shouldspawnCoin);
    bool IsStaticSmallObject() const;
    bool IsMeshVisible() const;

    /// Takes that variant of the obstacle's look.
    void OnThemeChange(int theme);
    void SetFadeMaterial();
    void SetNormalMaterial();

    void EnableTriggers() { SetTriggers(true); }
    void DisableTriggers() { SetTriggers(false); }
    /// Whether this is one of the colliders that let the runner through at present.
    bool HasOpened(const Ref<engine::Collider>& collider) const;

    // Speeds are in road units a step.
    void IncreaseVehicleSpeed(float minspeed, float maxspeed);
    void SetCurrentSpeedRandom();
    void SetCurrentSpeed(float speed);
    float CurrentSpeed() const { return currentSpeed; }
    /// How near the runner comes before the vehicle sets off.
    float StartDistance() const { return offsetToStartMovingVehicles; }

    bool canMove = false;
    /// Has moved at some time.
    bool isMoving = false;
    int materialValue = 0;

protected:
    void Bind(Binder& scene) override;
    /// One step of a vehicle that is in sight and near the runner.
    virtual void Drive();
    std::optional<engine::RayHit> CastStopRay() const;
    void Move();

    engine::LayerMask stopLayers = engine::LayerMask::Of({"ExtraGround", "TunnelStart"});

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void SetTriggers(bool enabled);
    void SetLookAlpha(float alpha);
    /// Fades the obstacle out once the runner has left it behind close to the camera, before it reaches the lens.
    void KeepOutOfTheLens();
    void ApplyAlpha();
    void ResetSpeedRange();
    void StartMovingAnimation();
    void StopMovingAnimation();

    ObstacleType obstacleType = ObstacleType::NONE;
    std::vector<Ref<engine::ModelRenderer>> meshRenderer;
    /// The slope up to a roof. It fades only on its way past the camera: a shield does not open it.
    Ref<engine::ModelRenderer> rampModel;
    /// The looks that the first renderer may take. Without any it keeps its own.
    std::vector<std::shared_ptr<const engine::Model>> variants;
    std::vector<Ref<engine::Collider>> obstacleColliders;
    Ref<engine::ClipPlayer> animation;
    std::string vehicleAnimation;
    Ref<Object> coinObject, raycastPoint;

    Vec3 startPos{0};
    bool originalCanMove = false;
    bool isTriggerEnabled = false;
    float minVehicleSpeed = 0;
    float maxVehicleSpeed = 0;
    float currentSpeed = 0;
    float offsetToStartMovingVehicles = 50;
    /// See-through while an invisible runner is inside it.
    float lookAlpha = 1;
    /// Below 1 while it passes by the camera.
    float lensAlpha = 1;
};

class BarricadeObstacle : public Obstacles {
public:
    BarricadeType GetBarricadeType() const { return barricadeType; }

private:
    void Bind(Binder& scene) override;

    BarricadeType barricadeType = BarricadeType::UpperBarricade;
};

} // namespace game
