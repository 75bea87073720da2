/*
 * Runs the bird's power-up flight as a loop. Activate brings the bird in, a straight stretch of
 * flapping and gliding draws a number of lane steps, and MoveZigZag and MoveTowards then call each
 * other through the end of each lane tween until the steps are used up and a new stretch starts.
 * Both the routine and the tweens check IsFlying when they hand over, so clearing the flags ends
 * the loop at the next hand-over. Meanwhile OnUpdate keeps the bird ahead of the runner.
 */
#include "game/companion/flight/SorrikPowerUpController.h"

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "engine/time/Tween.h"
#include "game/companion/flight/SorrikCoinCollectionController.h"
#include "game/companion/flight/SorrikController.h"
#include "game/core/flow/EventConstants.h"

namespace game {

REGISTER_COMPONENT(SorrikPowerUpController);

namespace {

using enum SorrikCurrentLane;

constexpr float FLAP_TIME = 1.5f;
constexpr float GLIDE_TIME = 0.1f;
constexpr int LEAST_LANE_STEPS = 4, MOST_LANE_STEPS = 8;
constexpr float LEFT_TILT = 30;

// Times in seconds. The tilt and the tilt back follow one another while the move runs beside them:
// towards Left they take 0.35 + 0.35 = 0.7 against a move of 0.6.
struct Turn {
    float moveTime, tiltTime, tiltBackTime;
};
/// By the lane that it leads to.
constexpr std::array TURNS{Turn{0.8f, 0.35f, 0.35f}, Turn{0.6f, 0.35f, 0.35f}, Turn{0.6f, 0.5f, 0.25f}};

} // namespace

void SorrikPowerUpController::Bind(Binder& scene) {
    scene.Sibling(_sorrikController);
    scene.Sibling(swoop);
}

void SorrikPowerUpController::OnEnable() {
    // Power-ups still counted from the last run would make Activate take the first new one for a
    // further one, and the bird would not fly in.
    EventConstants::GameplayStarted.AddListener({this, &SorrikPowerUpController::Reset});
}

void SorrikPowerUpController::OnDisable() {
    EventConstants::GameplayStarted.RemoveListener({this, &SorrikPowerUpController::Reset});
}

void SorrikPowerUpController::OnUpdate() {
    if (IsFlying())
        _sorrikController->FollowRunner();
}

void SorrikPowerUpController::Activate() {
    // Checks the count on arrival because the last power-up may have ended during the entry;
    // FlyStraight then starts nothing.
    const auto arrive = [this] {
        isSorrikPowerUpActive = _activePowerUp > 0;
        FlyStraight();
    };
    // During a swoop the flight is only marked as active and paused. The end of the swoop sees the
    // paused flag and calls Resume.
    if (swoop->isSorrikCoinCollectionActive)
        isSorrikPowerUpPaused = isSorrikPowerUpActive = true;
    else if (_activePowerUp == 0)
        _sorrikController->FlyIn().OnComplete({this, arrive});
    // Raised last, since the test above must see the count without this power-up.
    ++_activePowerUp;
}

void SorrikPowerUpController::Deactivate() {
    DetachOnePowerUp();
    if (_activePowerUp > 0)
        return;
    // Cleared before the climb, or OnUpdate would keep easing the bird back to its flying height.
    // The count stops at 0, so a call with nothing counted also gets this far.
    _zigZagActive = isSorrikPowerUpPaused = isSorrikPowerUpActive = false;
    _sorrikController->MoveUp();
    _sorrikController->OnDeactivatePowerUpFly();
}

void SorrikPowerUpController::PauseIfActive() {
    if (isSorrikPowerUpActive)
        Pause();
}

void SorrikPowerUpController::Resume() {
    // Must come before FlyStraight, which starts a stretch only while IsFlying holds.
    isSorrikPowerUpPaused = false;
    isSorrikPowerUpActive = true;
    if (!_zigZagActive)
        FlyStraight();
}

void SorrikPowerUpController::ResumeIfActive() {
    if (isSorrikPowerUpActive)
        Resume();
}

void SorrikPowerUpController::FlyStraight() {
    _zigZagActive = false;
    // Stops a stretch still under way, so that two of them can't both start a weave.
    straightStretch.Stop();
    if (IsFlying())
        straightStretch = StartRoutine(ChooseDirectionToFlyRoutine());
}

Routine SorrikPowerUpController::ChooseDirectionToFlyRoutine() {
    _sorrikController->PlayAnimation(_sorrikController->animation.flyAnimation);
    co_await engine::Seconds(FLAP_TIME);
    _sorrikController->PlayAnimation(_sorrikController->animation.glideAnimation);
    co_await engine::Seconds(GLIDE_TIME);
    // The upper bound is exclusive, so this draws 4 to 8 steps.
    _remainingLanes = engine::Random::Range(LEAST_LANE_STEPS, MOST_LANE_STEPS + 1);
    MoveZigZag();
}

// Middle to a side costs one step, side to side two. Four steps from the middle go Left (3
// remain), Right (1), Middle (0), then straight. Five go Left (4), Right (2), Left (0), and the
// bird flies straight on in the left lane.
void SorrikPowerUpController::MoveZigZag() {
    if (!IsFlying())
        return;
    _zigZagActive = true;
    _sorrikController->PlayAnimation(_sorrikController->animation.glideAnimation);

    const SorrikCurrentLane lane = _sorrikController->sorrikCurrentLane;
    if (lane == Middle) {
        --_remainingLanes;
        return MoveTowards(Left);
    }
    const bool crosses = _remainingLanes >= 2;
    MoveTowards(!crosses ? Middle : lane == Left ? Right : Left);
    // Subtracted only after the move, because MoveTowards refuses to move at 0: the last single
    // step back to the middle would otherwise be lost.
    _remainingLanes -= crosses ? 2 : 1;
}

void SorrikPowerUpController::MoveTowards(SorrikCurrentLane lane) {
    if (_remainingLanes <= 0)
        return FlyStraight();
    const Turn& turn = TURNS.at(static_cast<std::size_t>(lane));
    // A move to the middle goes left only when it starts on the right. The lane must be read here,
    // before MoveToLane overwrites it.
    const bool goesLeft = lane == Left || _sorrikController->sorrikCurrentLane == Right;
    Tilt(goesLeft ? LEFT_TILT : -LEFT_TILT, turn.tiltTime, turn.tiltBackTime);
    _sorrikController->MoveToLane(lane, turn.moveTime).OnComplete({this, &SorrikPowerUpController::MoveZigZag});
}

void SorrikPowerUpController::Tilt(float degrees, float setTime, float setBackTime) {
    // Copies the time, since the lambda runs after this call has returned.
    const auto level = [this, setBackTime] { engine::tween::Rotate(GetObject(), Vec3(0), setBackTime); };
    engine::tween::Rotate(GetObject(), {0, 0, degrees}, setTime).OnComplete({this, level});
}

} // namespace game
