/*
 * Each late update moves the camera towards a pose worked out from targetTransform, and without a
 * target it stands still. Game states and runner events choose the mode and the target;
 * OnLateUpdate then eases the framing and calls UpdateCamera. While startRotating is set, that
 * leads through InitialCameraTransition, until ChangeCameraAngle clears the flag and the plain
 * follow takes over. ResetCamPosition drops the target, so code that wants one must set it
 * afterwards. The dolly runs last in the frame, so its field of view wins.
 */
#include "game/core/camera/CameraController.h"

#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/run/UIHandler.h"
#include "game/services/ads/legacy/IronSourceAdsManager.h"

namespace game {

REGISTER_COMPONENT(CameraController);

namespace {

constexpr float MENU_FIELD_OF_VIEW = 99;
constexpr float RUN_FIELD_OF_VIEW = 75;
/// From here up, the view snaps to the running one; a narrower one eases.
constexpr float SNAP_FIELD_OF_VIEW = 59;
constexpr float DOLLY_FIELD_OF_VIEW = 60;

// These rates are multiplied by the frame time to give a share of the remaining gap. In a frame of
// 0.02 s the run framing closes 1.6% of it and the tunnel framing 10%.
constexpr float RUN_FRAMING_RATE = 0.8f;
constexpr float TUNNEL_FRAMING_RATE = 5;

// Added along the world's axes on top of the anchor, not turned with the target.
constexpr Vec3 FLIGHT_OFFSET{0, 0, -1.5f};
constexpr float FLIGHT_SMOOTH_TIME = 0.4f;
// Multiplied by the smooth time, this limits how far ahead the goal may lie: 50 * 0.4 = 20 units.
constexpr float FLIGHT_MAX_SPEED = 50;
constexpr float FLIGHT_TIME_FACTOR = 5;

constexpr float PUSH_APPROACH_RATE = 1.0f / 6;
constexpr float LANE_APPROACH_GAIN = 0.01f;
constexpr float MAX_LANE_APPROACH_RATE = 1.5f;

bool IsFlying(const PlayerController& runner) {
    return runner.isHeadstartBoosting() || runner.isBoosting() || runner.FlyinCarpetActive();
}

} // namespace

void CameraController::Bind(Binder& scene) {
    scene.Sibling(camera);
    scene.Field("defaultTargetTransform", defaultTargetTransform);
    scene.Field("cameraInitialPosition", cameraInitialPosition);
    scene.OptionalField("rotationAngle", rotationAngle);
    scene.OptionalField("particleOnCam", particleOnCam);
    scene.Value("followDistance_START", followDistance_START);
    scene.Value("followDistance_RUN", followDistance_RUN);
    scene.Value("followDistance_TUNNEL", followDistance_TUNNEL);
    scene.Value("lookAhead", lookAhead);
    scene.Value("laneOffset", laneOffset);
    scene.Value("damp_START", damp_START);
    scene.Value("damp_RUN", damp_RUN);
    scene.Value("damp_TUNNEL", damp_TUNNEL);
    scene.Value("damp_CHAR_STORE", damp_CHAR_STORE);
    scene.Value("damp_CHAR_STORE_UPGRADE", damp_CHAR_STORE_UPGRADE);
    scene.Value("dampX", axisDamp.x);
    scene.Value("dampY", axisDamp.y);
    scene.Value("dampZ", axisDamp.z);
    scene.Value("xOffset", xOffset);
    scene.Value("snap_START_RUN", snap_START_RUN);
    scene.Value("dollyMode", dollyMode);
    scene.Value("dollyCurve", dollyCurve);
    scene.Value("dollyTime", dollyTime);
    scene.Value("dollyFOV", dollyFOV);
}

void CameraController::OnCreate() {
    GameController::OnPrepareRun.Add({this, &CameraController::onPrepareRun});
    GameController::OnGameStateChanged.Add({this, &CameraController::onGameStateChanged});
    PlayerController::OnTunnelEntered.Add({this, &CameraController::onTunnelEntered});
    PlayerController::OnBoostStarted.Add({this, &CameraController::HandleOnBoost});
    PlayerController::onStartDestinationReach.Add({this, &CameraController::ChangeCameraAngle});
    PlayerController::UpdateCameraPosition.Add({this, &CameraController::UpdateCamePosition});
    for (Event<>* letGo : {&UIHandler::onRestart, &IronSourceAdsManager::onGameOver,
                           &PlayerController::resetCamPosition, &PlayerController::onTutorialDie})
        letGo->Add({this, &CameraController::ResetCamPosition});
}

void CameraController::OnStart() {
    // There is no target yet, so Reset sets numbers without moving anything, and the menu pose
    // stays until a state change or a run supplies a target.
    Reset();
    TakeMenuPose();
    ResetCamPosition();
}

void CameraController::OnApplicationPause(bool paused) {
    // Coming back from the background in one of these three states keeps the target, so that the
    // run's view can carry on; in other states the camera lets go.
    if (!paused && !GameController::IsInState(GameState::PauseMenu) && !GameController::IsInState(GameState::Playing) &&
        !GameController::IsInState(GameState::Revive))
        ResetCamPosition();
}

void CameraController::Reset() {
    followDistance = followDistance_START;
    currentLookAhead = 0;
    diePosition = Vec3(0);
    cameraTunnelSpeed = 1;
    UpdateCamera(false);
}

void CameraController::ResetCamPosition() {
    startRotating = false;
    isgamePause = false;
    targetTransform = nullptr;
    diePosition = Vec3(0);
}

void CameraController::TakeMenuPose() {
    GetObject().SetPosition(cameraInitialPosition->Position());
    GetObject().SetRotation(cameraInitialPosition->Rotation());
}

void CameraController::onPrepareRun() {
    Reset();
    targetTransform = &GameController::Runner()->GetObject();
    SwitchCamMode(CameraMode::Game);
}

// The mode changes in any case. Only the step from Title to Game, with snap_START_RUN on, starts
// the opening transition; otherwise OnLateUpdate eases to the new framing.
void CameraController::SwitchCamMode(CameraMode mode) {
    const CameraMode previous = std::exchange(cameraMode, mode);
    if (mode != CameraMode::Game || previous != CameraMode::Title || !snap_START_RUN)
        return;
    isgamePause = false;
    startRotating = true;
    UpdateSnap();
    UpdateCamera(true);
}

void CameraController::UpdateSnap() {
    if (cameraMode != CameraMode::Game && cameraMode != CameraMode::Tunnel)
        return;
    followDistance = cameraMode == CameraMode::Tunnel ? followDistance_TUNNEL : followDistance_RUN;
    currentLookAhead = lookAhead;
}

// The states that return leave the field of view alone, because the run's view goes on behind
// them. Those that break end at the menu's value.
void CameraController::onGameStateChanged(GameState /*from*/, GameState to) {
    switch (to) {
        case GameState::ResumeCountDown:
        case GameState::PauseMenu:
        case GameState::Playing:
        case GameState::AskForContinue: return;
        case GameState::GameOver:
            ResetCamPosition();
            TakeMenuPose();
            break;
        // The target is kept. If the title's target is still set, the camera starts to follow it,
        // since Title is the mode that holds the pose still.
        case GameState::Store: cameraMode = CameraMode::CharacterStore; break;
        case GameState::StartMenu:
            cameraMode = CameraMode::Title;
            // This clears targetTransform, so it has to come before the default target is
            // assigned. Reset then runs in Title mode and refreshes the anchor without moving the
            // camera.
            ResetCamPosition();
            targetTransform = defaultTargetTransform;
            Reset();
            // A run that is left without a game over would leave the camera out on the road.
            TakeMenuPose();
            if (particleOnCam)
                particleOnCam->Destroy();
            break;
        default: break;
    }
    camera->fieldOfView = MENU_FIELD_OF_VIEW;
}

void CameraController::onTunnelEntered(bool entered) {
    SwitchCamMode(entered ? CameraMode::Tunnel : CameraMode::Game);
}

void CameraController::HandleOnBoost() {
    // A boost during a running dolly starts it again from 0.
    if (dollyMode)
        dollyTimer = 0;
}

void CameraController::ChangeCameraAngle() {
    startRotating = false;
    // Lets SettleFieldOfView work again. The menu's 99 is therefore held through the opening and
    // becomes 75 on the next follow step.
    isFieldOfViewSet = false;
}

void CameraController::OnLateUpdate() {
    if (targetTransform && cameraMode == CameraMode::Tunnel)
        EaseFraming(followDistance_TUNNEL, TUNNEL_FRAMING_RATE);
    else if (targetTransform && cameraMode == CameraMode::Game)
        EaseFraming(followDistance_RUN, RUN_FRAMING_RATE);

    if (!startRotating || !isgamePause)
        UpdateCamera(startRotating);
    // Asks whether the timer exists, not whether it is above zero, so a dolly that has just been
    // set to 0 does run.
    if (dollyTimer)
        UpdateDollyCamera();
}

void CameraController::EaseFraming(const Vec3& distance, float rate) {
    followDistance = engine::Lerp(followDistance, distance, rate * Time::Delta());
    currentLookAhead = engine::Lerp(currentLookAhead, lookAhead, rate * Time::Delta());
}

float CameraController::Damp() const {
    switch (cameraMode) {
        case CameraMode::Title: return damp_START;
        case CameraMode::Tunnel: return damp_TUNNEL;
        case CameraMode::CharacterStore: return damp_CHAR_STORE;
        case CameraMode::CharacterStore_upgrade: return damp_CHAR_STORE_UPGRADE;
        default: return damp_RUN;
    }
}

// Works out the anchor, then either takes a step of the opening (snap) or follows. Despite its
// name, snap does not jump to the anchor.
void CameraController::UpdateCamera(bool snap) {
    if (!targetTransform)
        return;
    const Object& target = *targetTransform;
    // The z of followDistance counts backwards, hence the -1. An unturned target at (1.5, 0, 20)
    // with a distance of (0, 3, 5) gives the anchor (1.5, 3, 15).
    anchorPosition = target.Position() + target.Rotation() * (followDistance * Vec3(1, 1, -1));
    anchorRotation = target.Rotation();
    if (snap) {
        InitialCameraTransition();
        return;
    }

    // A follow step puts MakeCameraRotation back to its beginning.
    lerpProgress = 0;
    if (cameraMode == CameraMode::Title)
        return;
    anchorRotation = engine::LookRotation(target.Position() + target.Forward() * currentLookAhead - anchorPosition);
    if (IsFlying(*GameController::Runner()))
        FollowInFlight();
    else
        FollowOnFoot();
    SettleFieldOfView();
}

// The anchor's x is scaled, not the distance to it: at 1.5 with an xOffset of 0.7 the camera heads
// for 1.05. Subtracting diePosition moves the goal back, so a pull of 2 lowers its z by 2.
void CameraController::FollowOnFoot() {
    Object& self = GetObject();
    const Vec3 goal = anchorPosition * Vec3(xOffset, 1, 1) - diePosition;
    // The clamp keeps a long frame from overshooting. A z rate of 10 over 0.2 s would give 2, and
    // is held at 1, which lands on the goal.
    self.SetPosition(glm::mix(self.Position(), goal, glm::clamp(axisDamp * Time::Delta(), 0.0f, 1.0f)));
    self.SetRotation(engine::Slerp(self.Rotation(), anchorRotation, Time::Delta() * Damp()));
}

void CameraController::FollowInFlight() {
    const float step = Time::Delta() * Damp() * FLIGHT_TIME_FACTOR;
    // With time standing still there is no step to smooth over, so position and velocity stay as
    // they are.
    if (step <= 0)
        return;
    const Vec3 from = GetObject().Position();
    const Vec3 goal = engine::MoveTowards(from, anchorPosition + FLIGHT_OFFSET, FLIGHT_MAX_SPEED * FLIGHT_SMOOTH_TIME);
    GetObject().SetPosition(engine::SmoothDamp(from, goal, velocity, FLIGHT_SMOOTH_TIME, step));
}

// A field of view of 99 drops straight to 75. One of 50 eases upwards until it reaches 59 and then
// takes 75 in the same call. After that the flag stops further changes here.
void CameraController::SettleFieldOfView() {
    if (isFieldOfViewSet)
        return;
    float& fieldOfView = camera->fieldOfView;
    if (fieldOfView <= RUN_FIELD_OF_VIEW)
        fieldOfView = engine::Lerp(fieldOfView, RUN_FIELD_OF_VIEW, 2 * Time::Delta() * Damp());
    if (fieldOfView >= SNAP_FIELD_OF_VIEW) {
        fieldOfView = RUN_FIELD_OF_VIEW;
        isFieldOfViewSet = true;
    }
}

// One step of the opening, chosen by the runner's stage. The completed push is tested first and so
// outranks the lane run.
void CameraController::InitialCameraTransition() {
    const PlayerController& runner = *GameController::Runner();
    const Vec3 runnerPosition = runner.Position();
    Object& self = GetObject();

    if (runner.IsInitialPushComplete()) {
        TurnTowards(GameController::GetInstance()->intialPushTransform->Position());
        const Vec3 goal = runnerPosition + targetTransform->Up() * currentLookAhead * 0.5f;
        self.SetPosition(engine::Lerp(self.Position(), goal, Time::Delta() * PUSH_APPROACH_RATE));
    } else if (runner.IsInitialTunnelMove()) {
        // Rises by 0.01 a call, so the pull grows from 1 to 1.5 in about 50 calls. Reset puts it
        // back to 1.
        cameraTunnelSpeed = std::min(cameraTunnelSpeed + LANE_APPROACH_GAIN, MAX_LANE_APPROACH_RATE);
        TurnTowards(runnerPosition);
        self.SetPosition(engine::Lerp(self.Position(), runnerPosition + laneOffset, Time::Delta() * cameraTunnelSpeed));
    } else {
        // Passing false makes this a plain follow step, which does not come back here.
        UpdateCamera(false);
    }
}

// Eased, so that leaving the menu's pose is not a cut.
void CameraController::TurnTowards(const Vec3& point) {
    Object& self = GetObject();
    const Quat facing = engine::LookRotation(point - self.Position());
    self.SetRotation(engine::Slerp(self.Rotation(), facing, Time::Delta() * Damp()));
}

void CameraController::UpdateDollyCamera() {
    *dollyTimer += Time::Delta();
    // Tested before the division below, so a dollyTime of 0 ends the dolly at once.
    if (*dollyTimer >= dollyTime) {
        dollyTimer.reset();
        camera->fieldOfView = DOLLY_FIELD_OF_VIEW;
        return;
    }
    const float depth = dollyCurve.Evaluate(*dollyTimer / dollyTime);
    // The curve's value is the share of the way from 60 to dollyFOV: with a dollyFOV of 80, a
    // value of 0.5 gives 70.
    camera->fieldOfView = DOLLY_FIELD_OF_VIEW + (dollyFOV - DOLLY_FIELD_OF_VIEW) * depth;
}

// Needs a target. It looks straight at the runner first, then turns part of the way back to the
// anchor rotation left by the last UpdateCamera.
void CameraController::CameraRotation() {
    Object& self = GetObject();
    const Vec3 runnerPosition = GameController::Runner()->Position();
    self.LookAt(runnerPosition);
    if (camera->fieldOfView >= RUN_FIELD_OF_VIEW)
        camera->fieldOfView = engine::Lerp(camera->fieldOfView, RUN_FIELD_OF_VIEW, 5 * Time::Delta() * Damp());
    self.SetPosition(engine::Slerp(self.Position(), runnerPosition + targetTransform->Up(), 1.5f * Time::Delta()));
    self.SetRotation(engine::Slerp(self.Rotation(), anchorRotation, 2 * Time::Delta()));
}

// Needs rotationAngle. The weights grow with lerpProgress: the first step, at 0, leaves the pose
// alone with a field of view of 99, and at 0.5 the field of view is 87.
void CameraController::MakeCameraRotation() {
    Object& self = GetObject();
    self.SetPosition(engine::Lerp(self.Position(), rotationAngle->Position(), 0.021f * lerpProgress));
    self.SetRotation(
        engine::Slerp(self.Rotation(), engine::LookRotation(rotationAngle->Forward()), 0.045f * lerpProgress));
    camera->fieldOfView = engine::Lerp(MENU_FIELD_OF_VIEW, RUN_FIELD_OF_VIEW, lerpProgress);
    lerpProgress += Time::Delta();
}

} // namespace game
