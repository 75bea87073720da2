// The runner's life cycle, the order of its work in a step, and its progress along the road.

#include "game/core/runner/PlayerController.h"

#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/camera/CameraController.h"
#include "game/core/chaser/ChaserController.h"
#include "game/core/common/GlobalSettings.h"
#include "game/core/common/LaunchSettings.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/GameUpdater.h"
#include "game/core/flow/InputController.h"
#include "game/core/flow/PlayerEventHandler.h"
#include "game/core/flow/ScoreManager.h"
#include "game/core/runner/PlayerAnimController.h"
#include "game/devtools/Debugger.h"
#include "game/hud/revive/ReviveScreen.h"
#include "game/hud/revive/VipReviveScreen.h"
#include "game/shop/characters/CharacterSelectionScreen.h"
#include "game/shop/characters/OutFitPanel.h"
#include "game/shop/vip/SubscriptionController.h"
#include "game/track/road/RoadController.h"

namespace game {

REGISTER_COMPONENT(PlayerController);

namespace {

/// The share of the opening tile that the opening covers, and that does not count as distance.
constexpr float OPENING_TILE_OFFSET = 0.62f;
constexpr float JUMP_TIME = 1;
constexpr float JUMP_DISTANCE = 6;
constexpr float HEADSTART_SPEED = 12;
constexpr float FLIGHT_CLIMB_RATE = 1.5f;
constexpr float RAMP_CLIMB_PER_SPEED = 0.045f;
constexpr float RAMP_ADVANCE = 0.7f;
constexpr float START_SPEED_EASE_RATE = 2;
constexpr float STUMBLE_GUARD_TIME = 0.5f;

const GlobalSettings& Settings() {
    return *GlobalSettings::GetInstance();
}

} // namespace

void PlayerController::Bind(Binder& scene) {
    scene.Sibling(playerCollider);
    scene.Value("jumpHeight", jumpHeight);
    scene.Value("superJumpHeight", superJumpHeight);
    scene.Value("roadHeight", roadHeight);
    scene.Value("jeepHeight", jeepHeight);
    scene.Value("busHeight", busHeight);
    scene.Value("flyingCarpetHeight", flyingCarpetHeight);
    scene.RequiredValue("ground", ground);
    scene.RequiredValue("ramp", ramp);
    scene.RequiredValue("extraGround", extraGround);
    scene.Value("SWIPE_THRESHOLD", swipes.threshold);
    scene.Value("auto", isImmortal);
    scene.Value("isDebugging", isDebugging);
    BindLook(scene);
}

// The events outlive this component, so what is added here has to be removed in OnDisable. The
// listeners added in OnStart are separate: they survive disabling and go in UnHook.
void PlayerController::OnEnable() {
    GameUpdater::AddToUpdateEvent({this, &PlayerController::UpdateMethod});
    CharacterSelectionScreen::onCharacterChange.Add({this, &PlayerController::SetPlayerOutfit});
    EventConstants::CharacterChange.AddListener({this, &PlayerController::SetPlayerOutfit});
    SubscriptionController::onSubscribedDiamondPack.Add({this, &PlayerController::ActivateGoldenSorrik});
    CheckForVIPUser();
}

void PlayerController::OnDisable() {
    GameUpdater::RemoveFromUpdateEvent({this, &PlayerController::UpdateMethod});
    // A delayed call from SetSupressSwipeVal may still be waiting when the runner is disabled.
    engine::CancelCall({this, &PlayerController::RemoveSuppressSwiping});
    CharacterSelectionScreen::onCharacterChange.Remove({this, &PlayerController::SetPlayerOutfit});
    EventConstants::CharacterChange.RemoveListener({this, &PlayerController::SetPlayerOutfit});
    SubscriptionController::onSubscribedDiamondPack.Remove({this, &PlayerController::ActivateGoldenSorrik});
}

void PlayerController::OnStart() {
    oldMask = engine::Camera::Main()->cullingMask;
    if (const auto debugger = Debugger::GetInstance()) {
        debugger->Init(jumpDistance, jumpHeight);
        debugger->ApplySwitchesTo(*this);
    }

    ReviveScreen::onReviveSuccessful.Add({this, &PlayerController::Resurrect});
    VipReviveScreen::onReviveSuccessful.Add({this, &PlayerController::Resurrect});
    OutFitPanel::onOutFitSelect.Add({this, &PlayerController::SetPlayerOutfit});
    ChaserController::onTargetPositionReach.Add({this, &PlayerController::PlayeStartAnimation});

    CheckForVIPUser();
    SelectCharacter(StoredCharacterId());
    PlayIdleAnimation();
}

void PlayerController::UnHook() {
    // isInputHooked stays set, so UpdateMethod does not hook the input again after this.
    InputController::InputEvent.Remove({this, &PlayerController::InputEvent});
    ReviveScreen::onReviveSuccessful.Remove({this, &PlayerController::Resurrect});
    VipReviveScreen::onReviveSuccessful.Remove({this, &PlayerController::Resurrect});
    OutFitPanel::onOutFitSelect.Remove({this, &PlayerController::SetPlayerOutfit});
    ChaserController::onTargetPositionReach.Remove({this, &PlayerController::PlayeStartAnimation});
}

void PlayerController::Reset() {
    Log::PrintLog("resetting player");
    Time::SetScale(1);
    // This lives in the shared settings, not in the runner, so a changed value would carry over
    // into the next run.
    GlobalSettings::GetInstance()->playerJumpTime = JUMP_TIME;
    engine::Camera::Main()->cullingMask = oldMask = GameController::GetInstance()->cameraDefaultCullingMask;

    SetPlayerOutfit(StoredCharacterId());
    // Reset may come before the component has started, when there may be no animController yet.
    if (animController)
        SetForcedLandingSpeed(1);
    ResetPowerups();
    ResetOpening();

    playerSpeed = Settings().playerSpeedStart;
    jumpDistance = JUMP_DISTANCE;
    recovery = {};
    lanes = {};
    death = {};
    // Also raises onPlayerSlideJumpEnd, so listeners hear of a reset as they do of a finished jump
    // or roll.
    StandUp();

    const auto road = RoadController::GetInstance();
    // Without a road, or with its first cell not in use, there is no current cell, and
    // UpdateProgress does nothing until ChangeCell supplies one.
    currentCell = road && road->roadCells.front().inUse ? &road->roadCells.front() : nullptr;
    currentDirection = pendingDirection = RoadCell::cellDirection::north;
    cellProgress = cellProgressLastFrame = totalTime = lastScoreUpdateTime = 0;
    cellsTraversed = distanceCovered = 0;
    nextVehicleSpeedUp = GlobalSettings::OBSTACLE_SPEED_INCREMENT_DISTANCE;
}

void PlayerController::StandUp() {
    action = PlayerAction::Running;
    groundHeight = roadHeight;
    jump = {};
    roll = {};
    glide = {};
    footing = {};
    onPlayerSlideJumpEnd.Raise();
}

void PlayerController::UpdateMethod() {
    if (GameController::IsRunReady()) {
        // The exchange makes this happen once, on the first step in which the run is ready.
        if (!std::exchange(isInputHooked, true))
            InputController::InputEvent.Add({this, &PlayerController::InputEvent});
        MovePlayerToGround(groundHeight);
        UpdateProgress();
    }
    if (action == PlayerAction::Dying && GameController::IsInState(GameState::Revive))
        OnPlayerDying();
    UpdateStumbleGuard();
    UpdateLaneMove();
    // Comes after UpdateProgress, where MoveForward sets targetHeight. Each step closes a share of
    // the gap: in a step of 0.02 seconds that is 3%, so a gap of 5 shrinks by 0.15 and the climb
    // slows as it nears its end.
    if ((IsFlying() || FlyinCarpetActive()) && !IsDyingOrDead())
        SetHeight(engine::Lerp(Position().y, targetHeight, FLIGHT_CLIMB_RATE * Time::Delta()));
    LiftOntoSurface();

    if (engine::Input::IsKeyHeld(engine::Key::Q) && LaunchSettings::developer)
        DestroyObstacles();
}

// Progress is measured before MoveForward, so cellProgress tells where the runner stood when the
// step began. Timers and a jump under way continue for a dying runner, while speed, input and
// forward movement stop.
void PlayerController::UpdateProgress() {
    if (!GameController::IsInState(GameState::Playing) || !currentCell)
        return;

    if (!IsDyingOrDead()) {
        LerpSpeed();
        DetectInput();
    }
    // A swipe into the edge may have ended in a catch.
    if (!IsDyingOrDead()) {
        CheckGroundHeight();
        CheckGround();
        PlayerEventHandler::RaiseEvent(PlayerEventType::stateChange, *this);
        UpdatePowerups();
        UpdateRunTime();
        UpdateCellProgress();
        MoveForward();
        // The order of the operands matters: a pending jump is cleared only when no jump is under
        // way, and otherwise waits for a later step.
        if (!jump.isUnderWay && std::exchange(jump.isPending, false))
            Jump();
        InitSpeedLearp();
    }
    UpdateActionTimers();
    ReturnToRunning();
    if (jump.isUnderWay && !jump.isForcedLanding)
        UpdateJump();
}

void PlayerController::UpdateRunTime() {
    totalTime += Time::Delta();
    if (totalTime - lastScoreUpdateTime < 1)
        return;
    // The excess over a second is dropped. A score given at 1.01 puts the next at 2.01 or later,
    // and one call gives at most one.
    lastScoreUpdateTime = totalTime;
    ScoreManager::GetInstance()->IncreaseScoreForOneSecond();
}

// Turns the position into a share of the cell and moves on to the next cell once that share
// reaches 1. A cell of 10 units at z 30 gives 0.7 for a runner at z 37.
void PlayerController::UpdateCellProgress() {
    const int cellLength = Settings().roadChunkSize;
    cellProgressLastFrame = cellProgress;
    cellProgress = (Position().z - currentCell->position.z) / static_cast<float>(cellLength);
    cellProgressAdvancedThisFrame = false;

    // The clamp ends the speed-ups: once the next threshold lies beyond MAX_DISTANCE_CLAMP, this
    // can't be true again in the run.
    if (nextVehicleSpeedUp <= std::min(DistanceTravelled(), GlobalSettings::MAX_DISTANCE_CLAMP)) {
        nextVehicleSpeedUp += GlobalSettings::OBSTACLE_SPEED_INCREMENT_DISTANCE;
        GameController::GetInstance()->UpdateMovingObstacleSpeed();
    }
    if (cellProgress < 1)
        return;

    distanceCovered += cellLength;
    const auto road = RoadController::GetInstance();
    road->CreateRandomCell();
    road->ReleaseCells(currentCell);
    cellProgress -= 1;
    // Both values move to the new cell's scale, so that their difference is still the last step:
    // 0.97 and 1.02 become -0.03 and 0.02.
    cellProgressLastFrame -= 1;
    ChangeCell(currentCell->GetNext(pendingDirection));
    IncreasePlayerSpeed();
    // Stays set until the next call; CellCollider reads it to recognise a step that began in the
    // previous cell.
    cellProgressAdvancedThisFrame = true;
}

// A null cell leaves the runner without one: no event is raised, nothing is counted, and
// UpdateProgress idles.
void PlayerController::ChangeCell(Ref<RoadCell> newCell) {
    if (currentCell) {
        currentCell->visited = true;
        currentCell->current = false;
    }
    currentCell = newCell;
    if (!currentCell)
        return;
    currentCell->visited = currentCell->current = true;
    // Listeners run before the count goes up, and so still read the old cellsTraversed.
    PlayerEventHandler::RaiseEvent(PlayerEventType::newCell, *this);
    ++cellsTraversed;
}

int PlayerController::DistanceTravelled() const {
    const int cellLength = Settings().roadChunkSize;
    const bool hasSetOff = cellProgress > 0 || cellsTraversed > 0;
    const float counted = hasSetOff ? cellProgress - OPENING_TILE_OFFSET : cellProgress;
    return cellsTraversed * cellLength + static_cast<int>(counted * static_cast<float>(cellLength));
}

void PlayerController::MoveForward() {
    Object& root = GetObject();
    const float stride = playerSpeed * Time::Delta();

    // Flight comes first and overrides the opening, ramps and slopes. A rocket moves at
    // playerSpeed, a head start at its own fixed speed.
    if (IsFlying()) {
        root.Translate(root.Forward() * (isBoosting() ? stride : HEADSTART_SPEED * Time::Delta()));
        targetHeight = Settings().flightHeight;
    } else if (IsInitialRotation() && !CameraController::isgamePause) {
        UpdateOpening();
    } else if (IsRampAhead() && !jump.isForcedLanding) {
        // The stride already contains playerSpeed, so the climb grows with its square while the
        // advance grows in proportion. At speed 10 the runner rises 0.45 and advances 0.7 for each
        // unit of stride.
        root.Translate(Vec3(0, RAMP_CLIMB_PER_SPEED * playerSpeed, RAMP_ADVANCE) * stride);
    } else {
        root.Translate(CalculateForward() * stride);
        if (FlyinCarpetActive())
            targetHeight = Position().y + flyingCarpetHeight;
    }

    GameController::GetInstance()->UpdateSkyBoxPosition();
    // After the opening the runner is turned back to face straight ahead on every call.
    if (!IsInitialRotation())
        root.SetRotation(engine::NO_ROTATION);
}

Vec3 PlayerController::CalculateForward() const {
    // The cross product is at right angles to the ground's normal, so the stride follows the
    // slope. With RIGHT along x, a level normal (0, 1, 0) gives (0, 0, 1), and an uphill one (0,
    // 0.8, -0.6) gives (0, 0.6, 0.8).
    return footing.isGrounded ? glm::cross(engine::RIGHT, footing.normal) : engine::FORWARD;
}

void PlayerController::UpdateActionTimers() {
    // A roll and a stumble cover the same ground at any speed.
    const float elapsed = Time::Delta() * playerSpeed / Settings().playerSpeedStart;

    // The timer is a share that runs down to 0. At twice the starting speed it empties in half of
    // playerDuckTime.
    roll.timer = engine::Clamp01(roll.timer - elapsed / Settings().playerDuckTime);
    // A roll asked for during another stays pending until that one is over.
    if (!roll.IsUnderWay() && std::exchange(roll.isPending, false))
        Duck();

    if (stumble.timer > 0) {
        stumble.timer = engine::Clamp01(stumble.timer - elapsed / Settings().playerStumbleTime);
        // The shaking fades with the timer and ends when the stumble does.
        const float wobble = stumble.timer * Settings().playerCameraWobbleFactor;
        engine::Camera::Main()->GetObject().Rotate({0, engine::Random::Range(-wobble, wobble), 0});
    }
}

// Counts plain seconds, unlike the stumble's own timer, and is called outside UpdateProgress, so
// the guard also runs out when the game is not in play.
void PlayerController::UpdateStumbleGuard() {
    if (!stumble.isGuarded)
        return;
    stumble.guardTime += Time::Delta();
    if (stumble.guardTime > STUMBLE_GUARD_TIME) {
        stumble.isGuarded = false;
        stumble.guardTime = 0;
    }
}

void PlayerController::ReturnToRunning() {
    const bool isBusy = jump.isUnderWay || roll.IsUnderWay() || stumble.timer > 0 || IsFlying();
    if (isBusy || action == PlayerAction::Running || IsDyingOrDead())
        return;

    // The magnet keeps the last action, and with it the barricades that this action clears.
    if (!magnetActive())
        action = PlayerAction::Running;
    // On the carpet the action has changed but there is no walking sound, event or run animation.
    // Without the magnet, the next call returns early because the action is already Running.
    if (FlyinCarpetActive())
        return;
    if (!magnetActive()) {
        PlayWalkSound();
        onPlayerSlideJumpEnd.Raise();
    }
    animController->StartAnim<anim::Run>();
}

void PlayerController::IncreasePlayerSpeed() {
    constexpr float STEP = GlobalSettings::PLAYER_SPEED_INCREMENT_PER_CHUNK;
    const float top = Settings().playerSpeedMax;
    if (playerSpeed >= top || recovery.endSpeed >= top)
        return;

    // During a recovery LerpSpeed overwrites playerSpeed on each step, so an increase has to go
    // into the speed it is heading for.
    float& speed = recovery.isRunning ? recovery.endSpeed : playerSpeed;
    // A speed below the starting speed is lifted to it at once, and the result never exceeds the
    // top.
    speed = std::min(std::max(speed + STEP, Settings().playerSpeedStart), top);
}

void PlayerController::LerpSpeed() {
    if (!recovery.isRunning)
        return;
    playerSpeed = engine::Lerp(recovery.startSpeed, recovery.endSpeed, recovery.Progress());
    // Cleared after playerSpeed is written, so the step that completes the recovery still gets its
    // speed.
    recovery.isRunning = recovery.Progress() < 1;
}

void PlayerController::InitSpeedLearp() {
    if (!isEasingToStartSpeed)
        return;
    const float startSpeed = Settings().playerSpeedStart;
    playerSpeed = engine::Lerp(playerSpeed, startSpeed, START_SPEED_EASE_RATE * Time::Delta());
    // Easing by a share of the gap would only creep toward the target, so the last unit is
    // skipped. From 4 toward 10, a step of 0.02 seconds adds 4% of 6, giving 4.24; from 9 on, the
    // speed becomes 10.
    if (playerSpeed >= startSpeed - 1) {
        playerSpeed = startSpeed;
        isEasingToStartSpeed = false;
    }
}

// Stops the walking sound but doesn't restart it for Running; ReturnToRunning does that, and sets
// the action directly.
void PlayerController::SetAction(PlayerAction next) {
    action = next;
    if (next != PlayerAction::Running)
        AudioManager::Instance()->StopWalkSound();
    if (next == PlayerAction::Jumping)
        DestroySlideEffect();
}

void PlayerController::SetHeight(float y) {
    GetObject().SetPosition({Position().x, y, Position().z});
}

} // namespace game
