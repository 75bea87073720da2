/*
 * Runs the chaser from his idle pose through the opening to the chase and the catch. In each late
 * update during play, FollowOpening sends him from mark to mark with tweens, and later Follow
 * places him directly from the runner's progress less the margin. Jump and slide events change his
 * clip and flags, which Follow reads to decide on his height and on a return to running. A stumble
 * that uses up the margin sets playerCatch and kills the runner, after which CatchPlayer holds him
 * beside the runner.
 */
#include "game/core/chaser/ChaserController.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/time/Delay.h"
#include "engine/time/Tween.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GlobalSettings.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/PlayerEventHandler.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/run/UIHandler.h"
#include "game/track/road/RoadCell.h"

#include <numbers>

namespace game {

REGISTER_COMPONENT(ChaserController);

namespace {

/// His origin is under his soles, so this is on the ground.
constexpr Vec3 START_POSITION{-12, 1.62f, -1.4f};
// Half a turn away from the direction he faces in the chase.
constexpr Vec3 START_ANGLES{0, 180, 0};
/// From the runner's height, and from his own place on the road.
constexpr Vec3 FOLLOW_OFFSET{0, -0.25f, 1};
// To the runner's right and behind him, without the shoulder offset used in the chase.
constexpr Vec3 CATCH_OFFSET{0.4f, 0, -1.06f};
constexpr float HOP_HEIGHT = 0.2f;
constexpr float STEP_BACK = 0.5f;

constexpr float RUN_CLIP_SPEED = 0.65f;
constexpr float JUMP_CLIP_SPEED = 0.65f;
constexpr float DUCK_CLIP_SPEED = 0.75f;

constexpr float IDLE_DELAY = 0.1f;
/// How long the fall of his cage leaves him standing.
constexpr float SHOCK_TIME = 0.6f;
constexpr float LANE_RUN_TIME = 2;
constexpr float ROAD_RUN_TIME = 3;

// The entrance on foot, which ends in a swipe at the runner.
constexpr float SCOLDING_DELAY = 0.5f;
constexpr float SWIPE_DELAY = 0.2f;
constexpr float SWIPE_FADE = 0.1f;
constexpr float SWIPE_TIME = 0.5f;

/// Straight behind, he would hide the runner. He takes the right shoulder, and the left one in the left lane, where
/// the camera looks from the right.
float ShoulderOffset(float runnerX) {
    constexpr float SHOULDER = 0.5f;
    constexpr float HALF_LANE = 0.75f;
    // Slides across between the lanes instead of switching: an x of 0 or more gives 0.5, -0.75
    // gives 0, and -1.5 or less gives -0.5.
    return SHOULDER * std::clamp(runnerX / HALF_LANE + 1, -1.0f, 1.0f);
}

} // namespace

void ChaserController::Bind(Binder& scene) {
    scene.Field("chaserAnimation", animation);
    scene.OptionalField("chaserStick", chaserStick);
    scene.RequiredValue("clipsRun", clipsRun);
    scene.RequiredValue("clipsJump", clipsJump);
    scene.RequiredValue("clipsDuck", clipsDuck);
    scene.RequiredValue("clipsDadHitting", clipsDadHitting);
    scene.RequiredValue("introHit", introHit);
    scene.RequiredValue("birdSellingAnimation", birdSellingAnimation);
    scene.RequiredValue("chaserShockAnimation", chaserShockAnimation);
    // Registered by name for the scene to call, so the string has to match the one used there.
    scene.Operation("CatchingAnimationCompleted", {this, &ChaserController::CatchingAnimationCompleted});
}

// Stumbles are heard only while he is enabled. The events added in OnStart do not depend on that.
void ChaserController::OnEnable() {
    PlayerEventHandler::AddToPlayerEvent({this, &ChaserController::PlayerEvent});
}

void ChaserController::OnDisable() {
    PlayerEventHandler::RemoveFromPlayerEvent({this, &ChaserController::PlayerEvent});
}

void ChaserController::OnStart() {
    ConfigureAnimations();
    UIHandler::onTapToStart.Add({this, &ChaserController::MoveFather});
    PlayerController::OnPlayerReachCage.Add({this, &ChaserController::PlayShockAnimation});
    PlayerController::onStartDestinationReach.Add({this, &ChaserController::ChangeFatherRotation});
    PlayerController::onPlayerJump.Add({this, &ChaserController::Jump});
    PlayerController::onPlayerSlide.Add({this, &ChaserController::JumpOnPlayerSlide});
    PlayerController::onPlayerSlideJumpEnd.Add({this, &ChaserController::StopJump});
    PlayerController::onHitMovingVehicle.Add({this, &ChaserController::MoveFatherBehind});
    PlayerController::OnBoostStarted.Add({this, &ChaserController::IncreaseFatherSonDistance});
    Reset();
}

// Jump and duck clips play once, so something has to start a run afterwards, while the run clips
// loop until they are replaced.
void ChaserController::ConfigureAnimations() {
    const auto configure = [this](const std::vector<std::string>& clips, engine::WrapMode wrap, float speed) {
        for (const std::string& clip : clips) {
            animation->SetWrapMode(clip, wrap);
            animation->SetSpeed(clip, speed);
        }
    };
    configure(clipsJump, engine::WrapMode::Once, JUMP_CLIP_SPEED);
    configure(clipsDuck, engine::WrapMode::Once, DUCK_CLIP_SPEED);
    configure(clipsRun, engine::WrapMode::Loop, RUN_CLIP_SPEED);
}

void ChaserController::Reset() {
    // Tweens and delayed calls go first. A run to a mark that is still pending would otherwise
    // carry him away from the start position set below.
    engine::tween::Cancel(GetObject());
    engine::CancelCallsOf(*this);
    margin = {};
    isChaserRotating = false;
    jumpOnPlayerSlide = false;
    playerCatch = false;
    DisableRope();
    GetObject().SetPosition(START_POSITION);
    GetObject().SetEulerAngles(START_ANGLES);
    engine::CallAfter(IDLE_DELAY, {this, &ChaserController::PlayBirdSellingAAnimation});
}

void ChaserController::Resurrect() {
    margin.FallBack();
    // Stops CatchPlayer from holding him to the runner.
    playerCatch = false;
    DisableRope();
    PlayRandomRun();
}

void ChaserController::DisableRope() {
    if (chaserStick)
        chaserStick->SetActive(false);
}

void ChaserController::OnLateUpdate() {
    const auto runner = GameController::Runner();
    if (!runner || !GameController::IsRunReady())
        return;

    const GameState state = GameController::GetInstance()->currentGameState;
    // Following needs a current cell, because PlaceBehind reads the road position from it.
    if (state == GameState::Playing && runner->currentCell) {
        if (runner->IsInitialRotation())
            FollowOpening(*runner);
        else
            Follow(*runner);
    } else if ((state == GameState::Revive || state == GameState::GameOver) && playerCatch) {
        CatchPlayer(*runner);
    }
}

// Called every frame of the opening, with isChaserRotating making each run start once. The lane
// run is ordered on the first frame of the runner's lane move, and the road run on the first frame
// after it. The completed push is tested first.
void ChaserController::FollowOpening(const PlayerController& runner) {
    if (runner.IsInitialPushComplete()) {
        // Follow starts a run clip when the action is not Running, so this makes it start one when
        // the chase takes over.
        action = ChaserAction::Idle;
    } else if (runner.IsInitialTunnelMove()) {
        if (std::exchange(isChaserRotating, true))
            return;
        action = ChaserAction::Running;
        engine::CallAfter(SHOCK_TIME, {this, &ChaserController::MakechaserInitialTunnelMovement});
    } else if (std::exchange(isChaserRotating, false)) {
        RunTo(*GameController::GetInstance()->initialTargetTransform, ROAD_RUN_TIME);
    }
}

void ChaserController::MakechaserInitialTunnelMovement() {
    PlayRandomRun();
    RunTo(*GameController::GetInstance()->initialEndTransform, LANE_RUN_TIME);
}

// Glides to the mark in the given time while turning to face it. The mark's height is lowered by
// 0.25, as in the chase.
void ChaserController::RunTo(const Object& mark, float seconds) {
    constexpr float TURN_TIME = 0.25f;
    Object& self = GetObject();
    const Vec3 way = mark.Position() - self.Position();
    // Has to come before the new tweens, since it clears those on this object, and a leftover move
    // would pull against the new one.
    engine::tween::Cancel(self);
    engine::tween::Move(self, mark.Position() + engine::UP * FOLLOW_OFFSET.y, seconds);
    // The arguments are x before z, so the angle is measured from +z: a way of (0, 0, 5) gives 0
    // degrees and (3, 0, 0) gives 90.
    engine::tween::Rotate(self, {0, glm::degrees(std::atan2(way.x, way.z)), 0}, TURN_TIME);
}

void ChaserController::ChangeFatherRotation() {
    isInitialRotation = false;
    // The run to the last mark would go on for two more seconds, and pull against the follow.
    engine::tween::Cancel(GetObject());
}

// The margin advances even when the runner is dying, but he then stays where he is.
void ChaserController::Follow(const PlayerController& runner) {
    margin.Advance(Time::Delta(), runner.isBoosting());
    if (!runner.IsDyingOrDead()) {
        if (isInitialRotation) {
            WalkIn(runner);
        } else {
            Vec3 position = PlaceBehind(runner) + FOLLOW_OFFSET;
            position.x += ShoulderOffset(position.x);
            // PlaceBehind takes over the runner's height, so in a jump he rises with the runner. A
            // slide has no such rise, so the hop is added to the height at which it began.
            if (jumpOnPlayerSlide)
                position.y = jumpStartPosY + AdvanceHop();
            GetObject().SetPosition(position);
        }
        GetObject().SetRotation(engine::NO_ROTATION);
    }

    // Changing the action in the same step keeps the clip from starting afresh each frame.
    if (!isJumping && !isDucking && action != ChaserAction::Running) {
        action = ChaserAction::Running;
        PlayRandomRun();
    }
}

// Keeps the runner's x and y and takes z from the road. A progress of 10 with a margin of 3 gives
// the z at 7 in the runner's cell; at a progress of 2 the cell is asked for -1. The runner must
// have a current cell.
Vec3 ChaserController::PlaceBehind(const PlayerController& runner) const {
    Vec3 position = runner.Position();
    position.z = runner.currentCell->GetCellProgressPosition(runner.cellProgress - margin.Distance()).z;
    return position;
}

float ChaserController::AdvanceHop() {
    hopTime += Time::Delta();
    // With a jump time of 0.8 s, the hop reaches its full 0.2 after 0.4 s and is back at 0 after
    // 0.8 s. Without the clamp the sine would turn negative and sink him into the road.
    const float progress = engine::Clamp01(hopTime / GlobalSettings::GetInstance()->playerJumpTime);
    return HOP_HEIGHT * std::sin(progress * std::numbers::pi_v<float>);
}

void ChaserController::PlayerEvent(PlayerEventType type, PlayerController& runner) {
    // Returning here also keeps the stumble from being counted against the margin.
    if (type != PlayerEventType::playerStumbled || GlobalSettings::GetInstance()->noChaserDeaths ||
        GameController::GetInstance()->tutorialEnabled)
        return;
    // Stumble comes first in the condition so that it is called even for a runner who is already
    // dying; swapped, it would be skipped.
    if (margin.Stumble() && runner.CurrentAction() != PlayerController::PlayerAction::Dying) {
        // Set before the kill, so that whatever the kill sets off finds it: StopJump reads it to
        // leave out the run clip.
        playerCatch = true;
        runner.KillPlayer(PlayerController::PlayerCollisionResult::CaughtByDad);
    }
}

// Repeated calls do nothing until StopJump. A hop in progress is dropped, and his height follows
// the runner's again.
void ChaserController::Jump() {
    if (std::exchange(isJumping, true))
        return;
    jumpOnPlayerSlide = false;
    isDucking = false;
    RestartJumpClip();
}

// Answers the runner's slide with a hop over him, using the jump clip.
void ChaserController::JumpOnPlayerSlide() {
    if (std::exchange(jumpOnPlayerSlide, true))
        return;
    jumpStartPosY = GetObject().Position().y;
    hopTime = 0;
    // Keeps Follow from replacing the jump clip with a run on the next frame.
    isDucking = true;
    RestartJumpClip();
}

void ChaserController::StopJump() {
    jumpOnPlayerSlide = false;
    isJumping = false;
    isDucking = false;
    // The jump clip plays once, and would leave him gliding along in its last pose.
    if (std::exchange(action, ChaserAction::Running) == ChaserAction::Jumping && !playerCatch)
        PlayRandomRun();
}

// A jump outranks a duck, and a second duck is ignored while the first lasts.
void ChaserController::Duck() {
    if (isJumping || std::exchange(isDucking, true))
        return;
    action = ChaserAction::Sliding;
    animation->CrossFade(engine::Random::Pick(clipsDuck));
}

void ChaserController::OnCarpetHitSides() {
    margin.FallBack();
    margin.ClearRightBehind();
}

void ChaserController::MoveFatherBehind() {
    // Comes first because PlaceBehind reads the margin.
    margin.FallBack();
    GetObject().SetPosition(PlaceBehind(*GameController::Runner()));
    GetObject().SetRotation(engine::NO_ROTATION);
}

void ChaserController::MoveFatherLittleBack() {
    GetObject().Translate(GetObject().Forward() * -STEP_BACK);
}

// Runs in each late update of a catch and so keeps him at the runner's side. The flag lets the two
// clips start on the first of these frames only.
void ChaserController::CatchPlayer(PlayerController& runner) {
    runner.CheckGroundHeight();
    if (std::exchange(canFatherCatchingAnimBePlayed, false)) {
        animation->CrossFade(clipsDadHitting.at(0));
        runner.PlayDieAnimationOfFatherCatching();
    }
    GetObject().SetPosition(runner.Position() + CATCH_OFFSET);
    GetObject().SetLocalRotation(engine::NO_ROTATION);
}

void ChaserController::CatchingAnimationCompleted() {
    // Cleared before the event, so listeners find the catch already over.
    playerCatch = false;
    onFatherCatchingAnimationCompleted.Raise();
}

void ChaserController::StopAnimation() {
    animation->Stop();
}

void ChaserController::PlayBirdSellingAAnimation() {
    animation->CrossFade(birdSellingAnimation);
    action = ChaserAction::Idle;
}

void ChaserController::PlayShockAnimation() {
    animation->CrossFade(chaserShockAnimation);
}

void ChaserController::PlayRandomRun() {
    animation->CrossFade(engine::Random::Pick(clipsRun));
}

void ChaserController::PlayRunAnimation() {
    animation->CrossFadeQueued(clipsRun.at(0));
}

void ChaserController::RestartJumpClip() {
    action = ChaserAction::Jumping;
    // A slide can follow a jump while this clip is still playing, so it is stopped before it is
    // started again. An empty clipsJump makes at(0) throw.
    animation->Stop(clipsJump.at(0));
    animation->CrossFade(clipsJump.at(0));
}

// Walks him to the mark at one unit a second, so 3 units take 3 s, then goes on to the swipe.
Routine ChaserController::Move() {
    Object& self = GetObject();
    const Vec3 target = GameController::GetInstance()->fatherTargetPosition->Position();
    // Makes Follow ease him towards the runner through WalkIn until ChangeFatherRotation clears
    // it.
    isInitialRotation = true;
    // Timed from the start of the walk, not from its end.
    engine::CallAfter(SCOLDING_DELAY, {this, [] { AudioManager::Instance()->GetBackToSchool(); }});
    // An exact comparison works because MoveTowards ends on the target itself instead of stepping
    // past it.
    while (self.Position().z != target.z) {
        self.LookAt(target);
        self.SetPosition(engine::MoveTowards(self.Position(), target, Time::Delta()));
        co_await engine::NextFrame();
    }
    co_await DestinationAnimation();
}

Routine ChaserController::DestinationAnimation() {
    onTargetPositionReach.Raise();
    co_await engine::RealSeconds(SWIPE_DELAY);
    animation->CrossFade(introHit, SWIPE_FADE);
    isDestinationReached = true;
    AudioManager::Instance()->PlayKidRuns();
    engine::CallAfter(SWIPE_TIME, {this, &ChaserController::PlayRunAnimation});
}

void ChaserController::OnDestinationReach() {
    animation->CrossFade(clipsRun.at(0));
    PlayRunAnimation();
    isDestinationReached = true;
}

void ChaserController::WalkIn(const PlayerController& runner) {
    Object& self = GetObject();
    // Closes a share of the gap equal to the frame time, 2% in a frame of 0.02 s, so he slows as
    // he nears the runner.
    self.SetPosition(engine::Lerp(self.Position(), runner.Position(), Time::Delta()));
}

} // namespace game
