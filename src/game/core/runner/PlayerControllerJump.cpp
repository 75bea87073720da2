// Jumps and rolls.

#include "game/core/runner/PlayerController.h"

#include "engine/base/Random.h"
#include "engine/render/ParticleEffect.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/GlobalSettings.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerAnimController.h"

#include <numbers>

namespace game {

namespace {

using Arc = runner::Jump::Arc;
using Phase = runner::Jump::Phase;

constexpr float ROOF_JUMP_EXTRA_HEIGHT = 0.7f;
/// How far below its take-off the arc of a jump from a roof goes on.
constexpr float ROOF_JUMP_DROP = 1.2f;
constexpr float DUST_BELOW_HEIGHT = 2.4f;

// Fractions of a jump at which its sine arc turns.
constexpr float PEAK = 0.5f;
// At 1.5 the sine is at its lowest, and beyond it the arc would climb again, so a jump has to end
// by then.
constexpr float TROUGH = 1.5f;

// Fractions of a jump at which its clips change.
constexpr float START_PHASE_END = 0.15f;
constexpr float ROOF_JUMP_MIDDLE_END = 0.75f;
// Lies past 1, where the arc is back at take-off height. A super jump from level ground has
// stopped by then, so the end clip belongs to one that drops from a roof.
constexpr float SUPER_JUMP_MIDDLE_END = 1.15f;

// The lower the runner, the longer the fade. Each limit belongs to the next band: a height of
// exactly 2.5 gives 0.7.
float LandingFade(float height) {
    if (height < 2.5f)
        return 0.9f;
    if (height < 3.5f)
        return 0.7f;
    return height < 4.5f ? 0.53f : 0.5f;
}

// The result is empty when the picked state is, so the name is logged only after a test.
Ref<BaseAnim> RandomJumpState(const PlayerAnimController& model) {
    const std::array states{model.Get<anim::JumpWithRoll>(), model.Get<anim::JumpFrontFlip>(), model.Get<anim::Jump>()};
    const Ref<BaseAnim> state = engine::Random::Pick(states);
    if (state)
        Log::PrintLog("Player Animation: {}", state->Anim());
    return state;
}

} // namespace

// Takes off at once, or during a jump keeps the wish as pending if the ground is near. A rolling
// runner may take off without passing CanJump. The broadcasts follow even when neither happens,
// but not for a dying runner or one facing a ramp.
void PlayerController::Jump() {
    if (IsDyingOrDead() || IsRampAhead())
        return;

    if (!jump.isUnderWay) {
        if (CanJump() || roll.IsUnderWay())
            TakeOff();
    } else if (CanJump() && !GameController::GetInstance()->tutorialEnabled) {
        jump.isPending = true;
    }
    EventConstants::SWIPE.Broadcast(InputAction::swipeUp);
    EventConstants::ActionPerform.Broadcast(ActionType::Jump);
}

void PlayerController::TakeOff() {
    onPlayerJump.Raise();
    // Drops the timer and any waiting request, so an old roll cannot break into the new jump.
    roll = {};
    glide.isUnderWay = false;
    // The arc is settled here, so that a super jump picked up or lost in the air does not jerk the runner.
    jump = {.isUnderWay = true, .arc = SuperJumpActive() ? Arc::Super : Arc::Normal, .startY = Position().y};
    SetAction(PlayerAction::Jumping);
    // In flight the jump state and event are enough; clip, sound and tutorial flag are left out.
    if (IsFlying())
        return;

    if (!FlyinCarpetActive())
        PlayJumpAnimation();
    AudioManager::Play(&AudioManager::jump);
    if (GameController::GetInstance()->tutorialEnabled)
        isTutorialSwipeUp = true;
}

// Super jumps and jumps from a roof use a clip in three parts, which UpdateJumpSplitAnimation
// advances. Other jumps play one random clip to its end.
void PlayerController::PlayJumpAnimation() {
    Ref<BaseAnim> state;
    if (jump.arc == Arc::Super || jump.IsFromRoof()) {
        jump.phase = Phase::Start;
        state = jump.arc == Arc::Super ? animController->Get<anim::SuperJumpStart>()
                                       : animController->Get<anim::JumpStart>();
    } else {
        state = RandomJumpState(*animController);
    }
    animController->Stop().StartAnim(state);
}

// Sets the height from half a sine wave: with a jump time of 0.6, a clock of 0.3 gives a fraction
// of 0.5 and the full height. A jump from a roof follows the wave below its take-off.
void PlayerController::UpdateJump() {
    // A tutorial stops time under a jump that has to go on.
    const auto game = GameController::GetInstance();
    jump.clock += game->IsAnyTutorialOn() ? Time::STEP : Time::Delta();

    const auto settings = GlobalSettings::GetInstance();
    const bool isSuper = jump.arc == Arc::Super;
    const float fraction = jump.clock / (isSuper ? settings->playerSuperJumpTime : settings->playerJumpTime);
    if (CanStopJump(fraction))
        return StopJump();

    const float extraHeight = isSuper ? superJumpHeight : jump.IsFromRoof() ? ROOF_JUMP_EXTRA_HEIGHT : 0;
    const float rise = std::sin(std::numbers::pi_v<float> * fraction) * (jumpHeight + extraHeight);
    const float lowest = jump.IsFromRoof() ? -ROOF_JUMP_DROP : 0;
    // Without the PEAK test a jump from level ground would end on take-off, where the rise is 0.
    // From a roof with a full height of 2.7, the limit of -1.2 is met at a fraction of about 1.15.
    if (fraction > PEAK && (rise <= lowest || fraction >= TROUGH))
        return StopJump();

    SetHeight(jump.startY + rise);
    UpdateJumpSplitAnimation(fraction);
}

// Lets a falling runner land on a vehicle within 1.5 below him instead of following the arc down
// through it.
bool PlayerController::CanStopJump(float fraction) const {
    return fraction > PEAK && IsJeepBelow();
}

void PlayerController::StopJump() {
    onPlayerSlideJumpEnd.Raise();
    jump.isUnderWay = false;
    // While magnetActive() holds, the action, the clip and the walking sound stay as they are; the
    // event and the dust do not depend on it.
    if (!magnetActive()) {
        action = PlayerAction::Running;
        if (!FlyinCarpetActive()) {
            animController->StartAnim<anim::Run>();
            PlayWalkSound();
        }
    }
    if (Position().y < DUST_BELOW_HEIGHT)
        landingEffect->Play();
}

void PlayerController::UpdateJumpSplitAnimation(float fraction) {
    if (FlyinCarpetActive())
        return;

    const bool isSuper = jump.arc == Arc::Super;
    // One phase per call, so even a long frame passes through the middle clip before the end clip.
    if (jump.phase == Phase::Start && fraction >= START_PHASE_END) {
        jump.phase = Phase::Middle;
        animController->StartAnim<anim::SuperJumpMid>();
    } else if (jump.phase == Phase::Middle && fraction >= (isSuper ? SUPER_JUMP_MIDDLE_END : ROOF_JUMP_MIDDLE_END)) {
        jump.phase = Phase::End;
        animController->StartAnim<anim::SuperJumpEnd>(isSuper ? BaseAnim::DEFAULT_FADE : LandingFade(Position().y));
    }
}

void PlayerController::Duck() {
    Log::PrintLog("[Input] ::: Duck");
    if (IsDyingOrDead())
        return;

    // In the air this remembers the roll for the landing; on the ground it clears an old request.
    roll.isAskedInAir = jump.isUnderWay;
    if (jump.isUnderWay) {
        // Makes Glide begin afresh from the present height, with the shorter forced landing time.
        glide.isUnderWay = false;
        jump.isForcedLanding = true;
        jump.isPending = false;
        return;
    }

    // A second swipe during a roll queues another, except in the tutorial.
    if (!roll.IsUnderWay())
        StartRoll();
    else if (!GameController::GetInstance()->tutorialEnabled)
        roll.isPending = true;
    EventConstants::SWIPE.Broadcast(InputAction::swipeDown);
    EventConstants::ActionPerform.Broadcast(ActionType::RollOnGround);
}

void PlayerController::StartRoll() {
    onPlayerSlide.Raise();
    roll.timer = 1;
    SetAction(PlayerAction::Sliding);
    if (IsFlying())
        return;

    PlayRollAnimation();
    AudioManager::Play(&AudioManager::rollDown);
    PlayOwnSound(audioSlide);
    if (!FlyinCarpetActive())
        tempSliding = CreateEffect(effect_slide);
}

void PlayerController::PlayRollAnimation() {
    const Ref<BaseAnim> state =
        FlyinCarpetActive() ? animController->Get<anim::SlideSleep>() : animController->Get<anim::SlideMultipleRoll>();
    if (!state)
        return;

    // A faster roll is a shorter one, and the clip must end with it.
    const auto settings = GlobalSettings::GetInstance();
    // With a start speed of 10 and a duck time of 0.5, the clip runs at 2 when the runner moves at
    // 10 and at 4 when he moves at 20.
    state->UpdateSpeed(playerSpeed / (settings->playerSpeedStart * settings->playerDuckTime));
    animController->Stop().StartAnim(state);
    if (FlyinCarpetActive())
        animController->QueueAnim<anim::CarpetActive>();
}

} // namespace game
