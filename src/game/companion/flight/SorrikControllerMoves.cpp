/*
 * Places the bird relative to the runner and moves it in two ways: tweens for entries, lane
 * changes and the rise out of sight, and small per-frame steps for following and for the climb.
 * Targets ahead of the runner come from AheadOfRunner, so they shift as he runs. The climb is a
 * routine held in `climb`, which must be stopped before an entry or another climb begins. Ending a
 * power-up or a coin swoop leads to SetBack, unless a paused power-up flight is waiting to go on.
 */
#include "game/companion/flight/SorrikController.h"

#include "engine/base/Random.h"
#include "engine/time/Tween.h"
#include "game/companion/flight/SorrikPowerUpController.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"

namespace game {

namespace {

using engine::tween::Axis;

constexpr float FLIGHT_SCALE = 0.7f;
// Negative, so the entry starts 5 units behind the runner.
constexpr float ENTRY_LEAD = -5;
constexpr float ENTRY_TIME = 0.5f;
constexpr float BOB_HEIGHT = 0.3f;
constexpr float FOLLOW_STEP = 0.01f;

constexpr float CLIMB_TIME = 1;
constexpr float FIRST_CLIMB_STEP = 0.1f;
/// For each frame.
constexpr float CLIMB_STEP_GROWTH = 0.05f;
constexpr float AHEAD_AFTER_FLIGHT = 10;
constexpr float AHEAD_AFTER_SWOOP = 3;

} // namespace

Vec3 SorrikController::AheadOfRunner(float height, float lead) {
    return {Sorrik::Middle, height, GameController::Runner()->Position().z + lead};
}

void SorrikController::SetAngleAndScale() {
    GetObject().SetRotation(engine::NO_ROTATION);
    GetObject().SetLocalScale(Vec3(FLIGHT_SCALE));
}

// Both calls are needed: the climb is a routine that sets the position itself, so cancelling
// tweens would leave it running.
void SorrikController::StopMoving() {
    engine::tween::Cancel(GetObject());
    climb.Stop();
}

void SorrikController::PlaceBehindRunner() {
    // A climb still running from the last exit would go on pushing the bird upwards during the new
    // entry.
    climb.Stop();
    GetObject().SetPosition(AheadOfRunner(Sorrik::EntryHeight, ENTRY_LEAD));
    SetAngleAndScale();
}

engine::Tween& SorrikController::FlyIn() {
    return FlyIn(Sorrik::LEAD, ENTRY_TIME);
}

engine::Tween& SorrikController::FlyIn(float lead, float time) {
    // The tween's target is fixed when it starts, so the runner's own way is added to the lead. At
    // a speed of 10 and a time of 0.5 he covers 5 units, and the bird aims at lead + 5. A change
    // of speed on the way shifts the lead at arrival.
    PlaceBehindRunner();
    // Where the runner will be by then: the bird overtakes him rather than falling in just over his head.
    const float ahead = lead + GameController::Runner()->playerSpeed * time;
    return engine::tween::Move(GetObject(), AheadOfRunner(Sorrik::LowerFlyHeight, ahead), time);
}

// Covers a share of the remaining gap in each call: at a rate of 5 and a frame of 0.02 s, a tenth
// of it. The bird therefore slows as it comes near, and trails a target that keeps moving.
void SorrikController::EaseTowards(const Vec3& target, float rate) {
    GetObject().SetPosition(engine::Lerp(GetObject().Position(), target, Time::Delta() * rate));
}

void SorrikController::FollowRunner() {
    Vec3 target = AheadOfRunner(Sorrik::UpperFlyHeight, Sorrik::LEAD);
    // Keeping the present x leaves the sideways movement to the lane tween, which may be running
    // at the same time.
    target.x = GetObject().Position().x;
    EaseTowards(target);
}

void SorrikController::UpdateSorrikPosition() {
    const Vec3 position = GetObject().Position();
    // The random offset is added to the present height, so the bobbing starts anew from wherever
    // the last step left the bird.
    Vec3 target = AheadOfRunner(position.y + engine::Random::Range(-BOB_HEIGHT, BOB_HEIGHT), Sorrik::LEAD);
    target.x = position.x;
    EaseTowards(target);
}

engine::Tween& SorrikController::MoveToLane(SorrikCurrentLane lane, float time) {
    // Indexed by the lane's enum value, so the order here must match the enumerators; at() throws
    // for a value beyond them.
    static constexpr std::array LANE_X{Sorrik::Middle, Sorrik::Left, Sorrik::Right};
    // Set before the tween runs: during the move it already names the lane being approached.
    sorrikCurrentLane = lane;
    return engine::tween::Move(GetObject(), Axis::X, LANE_X.at(static_cast<std::size_t>(lane)), time);
}

void SorrikController::MoveMiddle(Action onComplete) {
    if (sorrikCurrentLane != SorrikCurrentLane::Middle)
        PlayAnimation(sorrikCurrentLane == SorrikCurrentLane::Right ? sorrikFlyLeftanimClip : sorrikFlyRightAnimClip);
    PlayAnimation(animation.flyAnimation);
    PlayAnimationQueued(animation.flyAnimation);
    MoveToLane(SorrikCurrentLane::Middle).OnComplete(std::move(onComplete));
}

void SorrikController::MoveUp() {
    engine::tween::Move(GetObject(), Axis::Y, Sorrik::OutOfScreenHeight, CLIMB_TIME);
}

void SorrikController::SetBack(float ahead) {
    climb.Stop();
    climb = StartRoutine(MoveBack(ahead));
}

Routine SorrikController::MoveBack(float ahead) {
    // The target is set off from the bird's own position, so `step` and `ahead` act as speeds, not
    // as a destination. The upward push grows each frame, 0.1, 0.15, 0.2 and so on, until the bird
    // reaches the height out of sight. A bird already there doesn't move at all.
    for (float step = FIRST_CLIMB_STEP; GetObject().Position().y < Sorrik::OutOfScreenHeight;
         step += CLIMB_STEP_GROWTH) {
        EaseTowards(GetObject().Position() + Vec3(0, step, ahead));
        co_await engine::NextFrame();
    }
}

// Keeps the bird with the runner while waiting. A delay of 0 still follows once and waits one step
// before the callback; a negative one calls back at once.
Routine SorrikController::DelayedExec(Action callback, float delay) {
    for (; delay >= 0; delay -= FOLLOW_STEP) {
        FollowRunner();
        co_await engine::Seconds(FOLLOW_STEP);
    }
    callback();
}

void SorrikController::OnDeactivatePowerUpFly() {
    // Leaves sideways across the road from the left lane; from the middle or the right one it goes
    // left.
    sorrikCurrentLane == SorrikCurrentLane::Left ? MoveRight() : MoveLeft();
    SetBack(AHEAD_AFTER_FLIGHT);
}

void SorrikController::OnDeactivateCoinCollection() {
    // A power-up taken during the swoop has been waiting in the paused state, so the bird goes
    // back to weaving instead of leaving.
    if (sorrikPowerUpController->isSorrikPowerUpPaused)
        sorrikPowerUpController->Resume();
    else
        SetBack(AHEAD_AFTER_SWOOP);
}

} // namespace game
