// The opening of a run: the push against the cage, the dash down the side street, the turn onto the road.

#include "game/core/runner/PlayerController.h"

#include "engine/time/Delay.h"
#include "engine/time/Tween.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerAnimController.h"

namespace game {

namespace {

using Stage = runner::Opening::Stage;

constexpr float START_X = -15;
// The push starts 0.3 further along z, at PUSH_START_Z, so the first stage opens with a small
// shift from this spot.
constexpr float WAITING_Z = -3.5f;
constexpr float WAITING_YAW = -100;
constexpr float PUSH_START_Z = -3.2f;

constexpr float PUSH_TIME = 0.75f;
constexpr float ROAD_TIME = 2;
constexpr float TURN_TIME = 1;
constexpr float HANDOVER_SPEED = 8;

constexpr float FOOTSTEPS_DELAY = 1;
constexpr float HIT_FADE = 0.4f;
constexpr float LOOK_BACK_DELAY = 0.2f;
constexpr float LOOK_BACK_FADE = 0.75f;

} // namespace

void PlayerController::ResetOpening() {
    opening = {};
    // Cancelled before the runner is placed, or a move left from an earlier opening would drag it
    // away from the waiting spot.
    engine::tween::Cancel(GetObject());
    GetObject().SetPosition({START_X, OPENING_HEIGHT, WAITING_Z});
    GetObject().SetEulerAngles({0, WAITING_YAW, 0});
}

void PlayerController::PlayeStartAnimation() {
    PlayWalkSound(FOOTSTEPS_DELAY);
}

// Call once per step until the stage is Over. The step that begins a stage turns the runner
// towards its mark. Later steps turn it along the distance moved since the last call, and a step
// without movement leaves the rotation as it was.
void PlayerController::UpdateOpening() {
    const Vec3 heading = opening.hasStageBegun ? Position() - opening.previousPosition : BeginOpeningStage();
    opening.previousPosition = Position();
    initialDirection = engine::Normalized(heading);
    if (initialDirection != Vec3(0))
        GetObject().SetRotation(engine::LookRotation(initialDirection));

    if (opening.stage == Stage::Turn) {
        playerSpeed = HANDOVER_SPEED;
        isEasingToStartSpeed = true;
    }
}

Vec3 PlayerController::BeginOpeningStage() {
    const auto moveTo = [this](const Object& mark, float seconds, void (PlayerController::*onArrival)()) {
        engine::tween::MoveLocal(GetObject(), mark.Position(), seconds).OnComplete({this, onArrival});
        // This is the whole way to the mark. UpdateOpening normalises it, so only its direction
        // counts.
        return mark.Position() - Position();
    };
    const auto game = GameController::GetInstance();
    opening.hasStageBegun = true;

    if (opening.stage == Stage::Push) {
        // Has to come before moveTo, which measures the heading from the current position.
        GetObject().SetPosition({START_X, OPENING_HEIGHT, PUSH_START_Z});
        return moveTo(*game->intialPushTransform, PUSH_TIME, &PlayerController::OnPushComplete);
    }
    if (opening.stage == Stage::Road)
        return moveTo(*game->initialEndTransform, ROAD_TIME, &PlayerController::OnRoadEndComplete);
    // Whatever is neither Push nor Road gets here, so a call in Over would start the turn again.
    return moveTo(*game->initialTargetTransform, TURN_TIME, &PlayerController::OnInitialRotationComplete);
}

void PlayerController::OnPushComplete() {
    // Naming only the stage also clears hasStageBegun, which makes the next UpdateOpening start
    // the move along the road.
    opening = {Stage::Road};
    animController->StartAnim<anim::RunHitting>(HIT_FADE);
    engine::CallAfter(LOOK_BACK_DELAY, {this, &PlayerController::PlayRunningBehind});
    OnPlayerReachCage.Raise();
}

void PlayerController::PlayRunningBehind() {
    animController->StartAnim<anim::RunLookingBack>(LOOK_BACK_FADE);
}

void PlayerController::OnRoadEndComplete() {
    opening = {Stage::Turn};
    animController->StartAnim<anim::Run>();
}

void PlayerController::OnInitialRotationComplete() {
    const auto game = GameController::GetInstance();
    opening = {Stage::Over};
    // Puts x at exactly 0, the middle lane, whatever the mark's own x. Height and z stay as the
    // move left them.
    GetObject().SetPosition({LaneX(PlayerLane::Middle), Position().y, Position().z});
    GetObject().SetRotation(game->initialTargetTransform->Rotation());
    onStartDestinationReach.Raise();
    // The power-up tutorial releases the swipes itself.
    if (game->tutorialEnabled || !game->powerUpTutorialEnabled)
        RemoveSuppressSwiping();
}

} // namespace game
