#pragma once

#include "engine/time/Ease.h"
#include "game/Engine.h"
#include "game/core/flow/GameState.h"

#include <optional>

namespace engine {
class Camera;
}

namespace game {

/// Moves the main camera: still in the menu, swinging round with the opening, then behind and above the runner.
class CameraController : public Component {
public:
    enum class CameraMode { Title, Game, Tunnel, CharacterStore, CharacterStore_upgrade };

    /// The game was paused by a loss of focus.
    static inline Global<bool> isgamePause;

    CameraMode camMode() const { return cameraMode; }
    void SwitchCamMode(CameraMode mode);
    /// Takes the framing of the current mode at once, without easing into it.
    void UpdateSnap();
    /// Lets go of the runner.
    void ResetCamPosition();
    /// Puts the follow back to its first distances.
    void Reset();

    // Alternatives to the opening transition, one step of each.
    void CameraRotation();
    void MakeCameraRotation();

private:
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnApplicationPause(bool paused) override;
    /// After the chaser.
    int UpdateOrder() const override { return 1; }

    void UpdateCamera(bool snap);
    void InitialCameraTransition();
    void EaseFraming(const Vec3& distance, float rate);
    void FollowOnFoot();
    void FollowInFlight();
    void TurnTowards(const Vec3& point);
    void SettleFieldOfView();
    void UpdateDollyCamera();
    void TakeMenuPose();
    float Damp() const;

    void onPrepareRun();
    void onGameStateChanged(GameState from, GameState to);
    void onTunnelEntered(bool entered);
    void HandleOnBoost();
    void ChangeCameraAngle();
    void UpdateCamePosition(float pullBack) { diePosition = {0, 0, pullBack}; }

    Ref<engine::Camera> camera;
    Ref<Object> defaultTargetTransform, cameraInitialPosition, rotationAngle, particleOnCam;
    // To the right of the target, above it and behind it.
    Vec3 followDistance_START{0}, followDistance_RUN{0}, followDistance_TUNNEL{0};
    float lookAhead = 0;
    /// From the runner, while he runs along the opening lane.
    Vec3 laneOffset = engine::UP;
    // How quickly the camera turns in each mode, and how quickly it follows along each axis.
    float damp_START = 7, damp_RUN = 10, damp_TUNNEL = 10, damp_CHAR_STORE = 8, damp_CHAR_STORE_UPGRADE = 10;
    Vec3 axisDamp{6, 4, 10};
    /// The share of the runner's sideways offset that the camera follows.
    float xOffset = 0.7f;
    bool snap_START_RUN = false;
    bool dollyMode = false;
    engine::Curve dollyCurve;
    float dollyTime = 1;
    float dollyFOV = 60;

    CameraMode cameraMode = CameraMode::Title;
    Ref<Object> targetTransform;
    /// The pose that the camera moves towards.
    Vec3 anchorPosition{0};
    Quat anchorRotation = engine::NO_ROTATION;
    Vec3 followDistance{0};
    float currentLookAhead = 0;
    Vec3 diePosition{0};
    Vec3 velocity{0};
    bool startRotating = false;
    bool isFieldOfViewSet = true;
    float cameraTunnelSpeed = 1;
    float lerpProgress = 0;
    std::optional<float> dollyTimer;
};

} // namespace game
