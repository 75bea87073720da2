// Gestures, the gates that the tutorials put in front of them, and the move between lanes.

#include "game/core/runner/PlayerController.h"

#include "engine/time/Delay.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/chaser/ChaserController.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/InputController.h"
#include "game/core/runner/ContactTags.h"
#include "game/core/runner/PlayerAnimController.h"
#include "game/hud/run/UIHandler.h"

namespace game {

namespace {

constexpr float SWIPE_RELEASE_DELAY = 2;
constexpr float LANE_TOLERANCE = 0.01f;
constexpr float SIDE_RAY_LENGTH = 0.16f;
/// How far the runner sinks into a vehicle that stops it, so that the contact is reported.
constexpr float CONTACT_DEPTH = 0.01f;
/// A dying runner that has met this many things stops drifting towards its lane.
constexpr int MAX_DYING_CONTACTS = 5;

// Probes one side with a short ray. Roofs, ramps, stumble objects and extra ground do not count as
// a block when they are what the ray meets.
bool IsBlockedAt(const Vec3& origin, const Vec3& side) {
    const auto hit = engine::Raycast(origin, side, SIDE_RAY_LENGTH);
    return hit && !tags::IsAnyOf(hit->collider->Tag(),
                                 {tags::ROOF_JEEP, tags::ROOF_BUS, tags::STUMBLE, tags::RAMP, tags::EXTRA_GROUND});
}

/// The tutorial lets each lane change through once, while it asks for it.
bool TakeTutorialLaneStep(bool toRight) {
    // A reference to the shared flag, so setting isDone below marks the step as taken for the
    // whole class, and a second swipe to that side is turned down.
    Global<bool>& isDone = toRight ? PlayerController::isTutorialSwipeRight : PlayerController::isTutorialSwipeLeft;
    if (isDone || !(toRight ? UIHandler::isWaitingForTiltRight : UIHandler::isWaitingForTiltLeft))
        return false;
    PlayerController::onTutorialtrigger.Raise(toRight ? MovementType::SwipeRight : MovementType::SwipeLeft);
    isDone = true;
    return true;
}

} // namespace

// Schedules the end of the suppression; it does not switch it on.
void PlayerController::SetSupressSwipeVal() {
    engine::CallAfter(SWIPE_RELEASE_DELAY, {this, &PlayerController::RemoveSuppressSwiping});
}

// The order of the tests matters. During the power-up lesson with time at 0, a swipe to the left
// is refused even if isSuppressSwiping is false. Once time runs, that flag decides, except for a
// double tap or the jump being asked for, which pass regardless.
bool PlayerController::IsSuppressed(InputAction gesture) const {
    const bool isAskedJump = gesture == InputAction::swipeUp && UIHandler::isWaitingForPowerCollect;
    // The power-up lesson holds the game still on its hints and takes nothing but the jump it asks for: a swipe
    // aside would run the runner into the wall while time stands, where nothing can catch or revive him.
    if (const auto hud = UIHandler::Instance(); hud && hud->isPowerupTutorialActive && Time::Scale() == 0)
        return !isAskedJump;
    if (gesture == InputAction::doubleTap || isAskedJump)
        return false;
    return isSuppressSwiping;
}

// Sideways swipes go straight to their handlers, while the other gestures pass through InputEvent
// and its test for the Playing state.
void PlayerController::DetectInput() {
    const auto swipe = swipes.DetectInput();
    if (!swipe || IsSuppressed(*swipe))
        return;

    if (swipe == InputAction::swipeLeft)
        OnSwipeLeft();
    else if (swipe == InputAction::swipeRight)
        OnSwipeRight();
    else
        InputEvent(*swipe);
    InputController::GetInstance()->ResetOtherTouch();
}

// Tests the suppression itself, so a gesture that does not come from DetectInput meets the same
// gate.
void PlayerController::InputEvent(InputAction gesture) {
    if (!GameController::IsInState(GameState::Playing) || GameController::GetInstance()->isUtilButtonPressed ||
        IsSuppressed(gesture))
        return;

    switch (gesture) {
        case InputAction::swipeUp: return OnSwipeUp();
        case InputAction::swipeDown: return OnSwipeDown();
        case InputAction::swipeLeft: return OnSwipeLeft();
        case InputAction::swipeRight: return OnSwipeRight();
        case InputAction::doubleTap: return OnDoubleTap();
    }
}

void PlayerController::OnSwipeUp() {
    if (GameController::IsTutorialRun()) {
        // The lesson takes this swipe when it is the one being waited for, so a jump cannot answer
        // a request to roll or to change lane.
        if (!UIHandler::isWaitingForSwipeUp || UIHandler::isWaitingForSwipeDown || UIHandler::isWaitingForTiltLeft ||
            UIHandler::isWaitingForTiltRight)
            return;
        isSwipedUp = isTutorialSwipeUp = true;
        onTutorialtrigger.Raise(MovementType::SwipeUp);
    } else if (GameController::GetInstance()->powerUpTutorialEnabled) {
        UIHandler::isWaitingForPowerCollect = false;
        isTutorialPowerupCollect = true;
    }
    // In flight the swipe starts no jump, yet it is still broadcast and still counts for the
    // tutorial.
    if (!IsFlying())
        Jump();
    EventConstants::SwipeUp.Broadcast();
}

void PlayerController::OnSwipeDown() {
    Log::Print("[PlayerController] ::: Down");
    if (GameController::IsTutorialRun()) {
        if (!UIHandler::isWaitingForSwipeDown || UIHandler::isWaitingForSwipeUp)
            return;
        isSwipedDown = isTutorialSwipeDown = true;
        onTutorialtrigger.Raise(MovementType::SwipeDown);
    }
    if (!IsFlying())
        Duck();
}

void PlayerController::OnDoubleTap() {
    if (GameController::IsTutorialRun()) {
        if (!UIHandler::isWaitingForDoubleTap || isTutorialDoubleTap)
            return;
        isTutorialDoubleTap = true;
    }
    const auto hud = UIHandler::Instance();
    if (hud->isPowerupTutorialActive || IsFlying() || IsInitialRotation() || FlyinCarpetActive() ||
        FlyingCarpetPaused())
        return;

    UserData& profile = UserDetail::Profile();
    // Outside the tutorial an empty stock ends the gesture here. In the tutorial the carpet starts
    // even with a count of 0, though a stock of 1 still drops to 0.
    if (profile.carpetCount > 0)
        --profile.carpetCount;
    else if (!GameController::IsTutorialRun())
        return;

    hud->DisableHeadstartUI();
    OnFlingCarpetSet.Raise(true);
    StartFlyingCarpet();
    if (GameController::IsTutorialRun())
        onTutorialtrigger.Raise(MovementType::DoubleTap);
    EventConstants::UsingMagicCarpet.Broadcast();
    EventConstants::SWIPE.Broadcast(InputAction::doubleTap);
}

void PlayerController::SwitchLane(InputAction swipe) {
    const bool toRight = swipe == InputAction::swipeRight;
    if (IsDyingOrDead() || (GameController::IsTutorialRun() && !TakeTutorialLaneStep(toRight)))
        return;
    // UpdateLaneMove stays idle until this is set.
    lanes.canSwitch = true;

    const bool isAtEdge = lanes.current == (toRight ? PlayerLane::Right : PlayerLane::Left);
    // In flight the road has no edge to stumble on: the lean and the sound still play, but the
    // lane stays the same.
    if (isAtEdge && !IsFlying())
        return HitRoadEdge(swipe);

    AudioManager::Play(&AudioManager::laneSwitch);
    PlaySwitchAnimation(toRight);
    if (!isAtEdge) {
        lanes.previous = lanes.current;
        // Counts from the lane being headed for, not from the present position, so two quick
        // swipes from the left lane lead two lanes to the right even if the first move is
        // unfinished.
        lanes.current = NearestLane(lanes.TargetX() + (toRight ? LANE_WIDTH : -LANE_WIDTH));
    }
    EventConstants::SWIPE.Broadcast(swipe);
    EventConstants::ActionPerform.Broadcast(ActionType::SwitchLane);
}

// A chased runner on the carpet crashes here and the swipe is not broadcast. Otherwise this is a
// stumble, with the sound left out while stumble.isGuarded holds.
void PlayerController::HitRoadEdge(InputAction swipe) {
    if (!stumble.isGuarded)
        AudioManager::Play(&AudioManager::laneSwithFailEnd);
    if (IsChasedOnCarpet()) {
        GameController::GetInstance()->dadChaserController->OnCarpetHitSides();
        return CrashCarpet();
    }
    EventConstants::SWIPE.Broadcast(swipe);
    Stumble();
}

void PlayerController::PlaySwitchAnimation(bool toRight) {
    // On foot, a jump or roll keeps its clip when the lane changes, and so does a carpet ride. The
    // switch events are skipped along with the clip.
    if (!IsFlying() && (action != PlayerAction::Running || FlyinCarpetActive()))
        return;

    (toRight ? OnSwitchRight : OnSwitchLeft).Raise();
    PlayerAnimController& model = *animController;
    if (IsFlying()) {
        const auto lean = toRight ? model.Get<anim::JetPackSwitchRight>() : model.Get<anim::JetPackSwitchLeft>();
        model.Stop().StartAnim(lean).QueueAnim<anim::SorrikCatch>();
    } else {
        const auto step = toRight ? model.Get<anim::SwitchRight>() : model.Get<anim::SwitchLeft>();
        model.StartAnim(step).QueueAnim<anim::Run>();
    }
}

// Moves the root sideways by a share of the distance left. At speed 10 and a frame of 0.02 s the
// share is 0.2, so 2 units from the lane the step is 0.4. It slows as the lane nears and stops
// within LANE_TOLERANCE.
void PlayerController::UpdateLaneMove() {
    Vec3 position = Position();
    if (!lanes.canSwitch || std::abs(position.x - lanes.TargetX()) <= LANE_TOLERANCE || action == PlayerAction::Dead ||
        death.contacts > MAX_DYING_CONTACTS)
        return;

    // Tested before the step, so a blocked runner is sent back instead of being pushed further
    // into the obstacle.
    if (IsAnyObstaclesInSideWays() && !stumble.isGuarded) {
        AudioManager::Play(&AudioManager::laneSwitchFailBusCollider);
        return DoPartialCollisionToSameLane(nullptr);
    }
    position.x = StopAtVehicles(engine::Lerp(position.x, lanes.TargetX(), playerSpeed * Time::Delta()));
    GetObject().SetPosition(position);
}

// Tries the step on a shifted copy of the collider's box and returns the x at which to stop. With
// a vehicle 1 wide at x 2 and a box 0.5 wide moving right, the result is 2 - (0.75 - 0.01), or
// 1.26: an overlap of 0.01.
float PlayerController::StopAtVehicles(float nextX) const {
    if (!IsExposed() || IsInTargetLane())
        return nextX;

    const float x = Position().x;
    const float side = nextX > x ? 1.0f : -1.0f;
    engine::Bounds box = playerCollider->WorldBounds();
    box.min.x += nextX - x;
    box.max.x += nextX - x;
    for (const Ref<Collider>& other : engine::Overlap(box)) {
        const engine::Bounds body = other->WorldBounds();
        // A vehicle whose centre lies behind the movement is ignored, so the runner can move away
        // from one he already touches.
        const bool isInTheWay = (body.Center().x - x) * side > 0;
        if (isInTheWay && !other->IsTrigger() &&
            tags::IsAnyOf(other->Tag(), {tags::MOVING_VEHICLE, tags::STATIONARY_VEHICLE}))
            return body.Center().x - side * ((body.Size().x + box.Size().x) / 2 - CONTACT_DEPTH);
    }
    return nextX;
}

// Looks to both sides whatever the direction of the move.
bool PlayerController::IsAnyObstaclesInSideWays() const {
    return IsExposed() && (IsBlockedAt(Position(), -engine::RIGHT) || IsBlockedAt(Position(), engine::RIGHT));
}

// Sends the runner back to the lane he came from. On a chased carpet the hit is handled by the
// carpet instead, and a null collider, as UpdateLaneMove passes, then does nothing.
void PlayerController::DoPartialCollisionToSameLane(Collider* other) {
    if (IsChasedOnCarpet()) {
        if (other)
            HitObsctacleOnActiveCarpet(*other);
        return;
    }
    if (stumble.isGuarded)
        return;

    // After two quick swipes the lane left last may itself lie beyond the obstacle.
    const float x = Position().x;
    // A positive product means both lanes lie on the same side of the runner. With lanes at -2, 0
    // and 2, two swipes right from -2 leave previous at 0 and the target at 2. Blocked at -1.5,
    // both are to the right, so the nearest lane, -2, is taken.
    if ((LaneX(lanes.previous) - x) * (lanes.TargetX() - x) > 0)
        lanes.previous = NearestLane(x);
    lanes.current = lanes.previous;
    Stumble();
}

// Unlike the same-lane case, the target lane stays, so the runner stumbles but carries on into it.
void PlayerController::DoPartialCollisionToNewLane(Collider& other) {
    if (IsChasedOnCarpet())
        HitObsctacleOnActiveCarpet(other);
    else
        Stumble();
}

} // namespace game
