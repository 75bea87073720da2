// What each contact with the track does to the runner.

#include "game/core/runner/PlayerController.h"

#include "engine/render/ParticleEffect.h"
#include "engine/time/Delay.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/chaser/ChaserController.h"
#include "game/core/common/GlobalSettings.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/PlayerEventHandler.h"
#include "game/core/runner/ContactTags.h"
#include "game/core/runner/PlayerAnimController.h"
#include "game/hud/run/UIHandler.h"
#include "game/track/obstacles/ObstacleParts.h"
#include "game/track/obstacles/Obstacles.h"

namespace game {

namespace {

using engine::Collider;
using Result = PlayerController::PlayerCollisionResult;

// Used for two tests: whether the runner has arrived at his target lane, and in GlanceOff whether
// an obstacle stands in the lane he came from.
constexpr float SAME_LANE_DISTANCE = 0.5f;
// Added once for each stay callback and not scaled by frame time, so the total push grows with the
// number of callbacks.
constexpr float DYING_PUSH_BACK = 0.2f;
constexpr float STUMBLE_EFFECT_TIME = 3;

// How far below a car's roof height the runner may meet it: for a clean landing, a scramble, and a trip.
constexpr float ROOF_LEVEL = 0.05f;
// Bands of shortfall below jeepHeight, as LandOnJeep reads them: 0.1 lifts the runner onto the
// roof, 0.25 trips him, and 0.3 or more leaves his height as it is.
constexpr float ROOF_SCRAMBLE = 0.2f;
constexpr float ROOF_TRIP = 0.3f;

// Takes a pointer to member, so that the clip is read from the live AudioManager instance when the
// sound is played.
void PlayCollissionSounds(AudioClip AudioManager::*sound) {
    AudioManager& audio = *AudioManager::Instance();
    audio.playCollisionSounds(audio.*sound);
}

// Gives NONE when the collider has no obstacle part or the part has no obstacle. NONE matches none
// of the mission checks below, so callers can pass the result on without testing it.
ObstacleType KindOf(const Collider& collider) {
    const auto part = collider.GetComponent<ObstacleColliderController>();
    const auto obstacle = part ? part->GetObstacle() : nullptr;
    return obstacle ? obstacle->GetObstacleType() : ObstacleType::NONE;
}

bool IsMetro(ObstacleType kind) {
    using enum ObstacleType;
    return kind == MovingMetro || kind == StaticMetro || kind == StaticMetroLong || kind == MovingMetroLong;
}

/// Tells the missions what was run into.
void IsMetroOrCar(ObstacleType kind) {
    using enum ObstacleType;
    if (IsMetro(kind))
        EventConstants::BumpIntoTrain.Broadcast();
    else if (kind == CarSingle || kind == CarSingle_2 || kind == CarSingle_3)
        EventConstants::BumpIntoCar.Broadcast();
}

// The two ramps count here but not in IsMetro, so landing on a ramp can be reported as a metro top
// while running into one is not reported as a train.
void CheckIfMetroRoof(ObstacleType kind) {
    if (IsMetro(kind) || kind == ObstacleType::StaticMetroRamp || kind == ObstacleType::StaticMetroLongRamp)
        EventConstants::LandOnMetroTop.Broadcast();
}

/// How near its origin the runner counts as inside a vehicle; 0 for anything else.
float OverlapReach(ObstacleType kind) {
    using enum ObstacleType;
    // clang-format off
    switch (kind) {
    case MovingBus: case MovingMetro: case StaticFoodTruck: case StaticMetro: case StaticMiniTruck: case BusSingle:
        return 2.5f;
    case CarSingle: case CarSingle_2: case CarSingle_3:
    case MovingCar: case MovingCar_2: case MovingCar_3: case MovingCar_4:
        return 0.8f;
    default:
        // The caller compares with a strict less-than, so a reach of 0 never matches, not even at
        // distance 0.
        return 0;
    }
    // clang-format on
}

// Only a jump or a slide can clear a barricade. A jump fails against UpperBarricade, a slide
// against LowerBarricade, and any other type is cleared by both. A collider with no
// BarricadeObstacle among its parents is never cleared.
bool ClearsBarricade(const Collider& collider, PlayerController::PlayerAction action) {
    const auto barricade = collider.GetObject().GetInParents<BarricadeObstacle>();
    if (!barricade)
        return false;
    const BarricadeType type = barricade->GetBarricadeType();
    return (action == PlayerController::PlayerAction::Jumping && type != BarricadeType::UpperBarricade) ||
           (action == PlayerController::PlayerAction::Sliding && type != BarricadeType::LowerBarricade);
}

void CheckTutorialColliders(std::string_view tag) {
    // Built once and holds the addresses of UIHandler's static flags, so writing through the map
    // changes the flags the HUD class owns.
    static const std::map<std::string_view, Global<bool>*> GESTURE_WAITS{
        {"TutorialSwipeUp", &UIHandler::isWaitingForSwipeUp},
        {"TutorialSwipeDown", &UIHandler::isWaitingForSwipeDown},
        {"TutorialSwipeLeft", &UIHandler::isWaitingForTiltLeft},
        {"TutorialSwipeRight", &UIHandler::isWaitingForTiltRight},
        {"TutorialFlyingCarpet", &UIHandler::isWaitingForDoubleTap},
    };
    if (GESTURE_WAITS.contains(tag)) {
        // Every flag is rewritten, so exactly one gesture is awaited afterwards. Entering
        // TutorialSwipeLeft sets isWaitingForTiltLeft and clears the other four, including one
        // left over from a step the runner did not finish.
        for (const auto& [step, isWaiting] : GESTURE_WAITS)
            *isWaiting = step == tag;
    } else if (tag == "TutorialPowerupCollect") {
        // Leaves the gesture flags as they are, since this step has no entry in the map.
        UIHandler::isWaitingForPowerCollect = true;
    }
}

} // namespace

// The first matching tag wins. Tutorial tags are looked at last, and only while a tutorial is on,
// so a trigger with one of the track tags never reaches the tutorial check.
void PlayerController::OnTriggerEnter(Collider& other) {
    Log::Print("[PlayerController] ::: Enter");
    const std::string& tag = other.Tag();

    if (tag == tags::SPEED_BUMP) {
        HitSpeedBump();
    } else if (tag == tags::ROOF_JEEP) {
        TouchDown();
        groundHeight = jeepHeight;
    } else if (tag == tags::MOVING_BUS_TOP) {
        HitMovingBusTop(other);
    } else if (tag == tags::SHIELD_COLLIDER) {
        if (const auto volume = other.GetComponent<ObstacleCollider>(); volume && isInvisible())
            volume->ChangeFadeMaterial();
    } else if (tag == tags::CAMERA_DOWN_ENTRY) {
        OnTunnelEntered.Raise(true);
    } else if (const auto game = GameController::GetInstance(); game->IsAnyTutorialOn()) {
        CheckTutorialColliders(tag);
    }
}

void PlayerController::OnTriggerStay(Collider& other) {
    Log::Print("[PlayerController] ::: Stay");
    PushBackWhileDying(other);
}

void PlayerController::OnTriggerExit(Collider& other) {
    Log::Print("[PlayerController] ::: Exit");
    const std::string& tag = other.Tag();

    if (tag == tags::SPEED_BUMP) {
        // Leaving the bump lets the runner stumble again, because Stumble refuses to start while
        // isGuarded is set. While he is invisible or flying the guard is kept.
        footing.isInsideSpeedBump = false;
        if (!isInvisible() && !IsFlying())
            stumble.isGuarded = false;
    } else if (tag == tags::ROOF_JEEP) {
        footing.isAboveBus = glide.isUnderWay = false;
    } else if (tag == tags::SHIELD_COLLIDER) {
        // This can only clear the flag, never set it. It survives when the runner is still
        // invisible and his bounds also overlap another collider with this tag, so passing from
        // one volume straight into the next does not end it.
        isInsideobject = isInsideobject && isInvisible() && IsTouchingAnother(other);
    } else if (tag == tags::CAMERA_DOWN_EXIT) {
        OnTunnelEntered.Raise(false);
    }
}

void PlayerController::OnCollisionEnter(Collider& other) {
    // An earlier contact of this step may have crashed the carpet into it.
    if (!other.IsRunning())
        return;

    // Comes before the exposure test, so the front of a moving car's roof can be landed on even
    // when HitSolid would be skipped.
    if (other.Tag() == tags::MOVING_CAR_ROOF_FRONT && !IsDyingOrDead()) {
        EndGlide();
        TouchDown();
    } else if (IsExposed() && !isInsideobject) {
        HitSolid(other);
    }
    // Tested after the contact has been handled, so the crash that starts the dying is counted
    // too. ReviveDone sets the count back to 0.
    if (action == PlayerAction::Dying)
        ++death.contacts;
}

void PlayerController::OnCollisionStay(Collider& other) {
    PushBackWhileDying(other);
}

void PlayerController::OnCollisionExit(Collider& other) {
    const std::string& tag = other.Tag();

    // Roofs side by side or nose to tail are left only with the last of them.
    if (tag == tags::ROOF_JEEP && !IsTouchingAnother(other)) {
        footing.isAboveCar = glide.isUnderWay = false;
    } else if (tag == tags::ROOF_BUS && !IsTouchingAnother(other)) {
        footing.isAboveBus = glide.isUnderWay = false;
        footing.canPlayLanding = true;
    } else if (tag == tags::RAMP && IsExposed()) {
        // HitSolid sets this flag on touching the ramp, so it stands for as long as the contact
        // lasts.
        glide.mustRestart = false;
    } else if (tag == tags::STUMBLE && IsExposed()) {
        stumble.isGuarded = false;
    }
}

// Asks what overlaps the runner's bounds right now and looks for a collider with the same tag. The
// one being left is excluded by address, since it may still overlap when the exit is reported.
bool PlayerController::IsTouchingAnother(const Collider& left) const {
    return std::ranges::any_of(engine::Overlap(playerCollider->WorldBounds(), engine::LayerMask::All()),
                               [&](const auto& other) { return other.Get() != &left && other->Tag() == left.Tag(); });
}

// Measures against the lane he is heading for, not the one he is leaving, so it is false for most
// of a lane change.
bool PlayerController::IsInTargetLane() const {
    return std::abs(Position().x - lanes.TargetX()) < SAME_LANE_DISTANCE;
}

bool PlayerController::IsChasedOnCarpet() const {
    return FlyinCarpetActive() && GameController::GetInstance()->dadChaserController->IsChaserBehind();
}

// Sorts a solid contact by tag. Where a branch has an extra condition that fails, the contact has
// no effect, because no later branch takes the same tag. IsExposed has already been checked by
// OnCollisionEnter.
void PlayerController::HitSolid(Collider& other) {
    const std::string& tag = other.Tag();

    if (tag == tags::ROOF_JEEP) {
        LandOnJeep(other);
    } else if (tag == tags::ROOF_BUS) {
        LandOnBus(other);
    } else if (tag == tags::RAMP) {
        glide.mustRestart = true;
    } else if (tag == tags::MOVING_VEHICLE && !footing.isAboveBus) {
        // Vehicle bodies are ignored while isAboveBus is set, so brushing one from the roof does
        // not count as a crash. LandOnBus sets the flag, and it must be cleared on leaving or
        // vehicles would stay harmless.
        HitVehicle(other, Result::HitMovingVehicle);
    } else if (tag == tags::STATIONARY_VEHICLE && !footing.isAboveBus) {
        HitVehicle(other, Result::HitVehicle);
    } else if (tag == tags::BARRICADE) {
        HitBarricade(other);
    } else if (tag == tags::ROAD_BLOCK && action != PlayerAction::Jumping) {
        HitRoadBlock(other);
    } else if (tag == tags::STUMBLE_STRAIGHT && !stumble.isGuarded) {
        HitStumbleBar(other);
    } else if (tag == tags::STUMBLE && !stumble.isGuarded) {
        AudioManager::Play(&AudioManager::playerHurt);
        GlanceOff(other);
        AudioManager::Play(&AudioManager::laneSwitchFailBusCollider);
    }
}

// The trigger handler does not test exposure, so it is done here. With a ramp ahead the bump is
// ignored altogether and isInsideSpeedBump stays unset.
void PlayerController::HitSpeedBump() {
    if (!IsExposed() || IsRampAhead())
        return;
    footing.isInsideSpeedBump = true;
    groundHeight = SPEED_BUMP_HEIGHT;
    AudioManager::Play(&AudioManager::speedBumpCollision);
    // With the chaser behind a carpet rider there is no stumble, and so no loss of speed and no
    // playerStumbled event. The raised ground and the sound still apply.
    if (!IsChasedOnCarpet())
        Stumble();
}

void PlayerController::HitMovingBusTop(Collider& other) {
    // Done before the exposure test, because that test may return first and the top has to be
    // switched off for an invisible runner.
    if (const auto part = other.GetComponent<ObstacleColliderController>(); part && isInvisible())
        part->DisableTopColllider();
    if (!IsExposed() || !other.IsRunning())
        return;

    Log::Print("<color=red>Moving Bus Collider </color> {}:{}", other.GetObject().Name(),
               FlyinCarpetActive() ? "True" : "False");
    PlayCollissionSounds(&AudioManager::movingVehicleCollision);
    Crash(other, Result::HitMovingVehicle);
}

// Being in the target lane decides between a crash and a glancing hit. With a target x of 2, a
// runner at 1.7 is 0.3 away and crashes, while one at 1 is still changing lanes and glances off.
void PlayerController::HitVehicle(Collider& other, Result reason) {
    const std::string& name = other.GetObject().Name();
    if (reason == Result::HitMovingVehicle)
        Log::Print("_movingVehicleCollide : {}...{}", name, other.Tag());
    else
        Log::Print("Obstacle collide:{}:{}...{}", std::abs(Position().x), std::abs(lanes.TargetX()), name);

    if (!IsInTargetLane())
        return GlanceOff(other);
    PlayCollissionSounds(&AudioManager::movingVehicleCollision);
    // Asked before Crash, which may set carpet.length to 0. A rider's hit is not reported as a
    // bump; CrashCarpet broadcasts CarpetCrashed instead.
    if (!FlyinCarpetActive())
        IsMetroOrCar(KindOf(other));
    Crash(other, reason);
}

void PlayerController::HitBarricade(Collider& other) {
    EventConstants::DodgeBarrier.Broadcast();
    if (ClearsBarricade(other, action))
        return;
    Log::Print("<color=red>entered</color> {}", other.GetObject().Name());
    PlayCollissionSounds(&AudioManager::barricadeSound);
    Crash(other, Result::HitBarricade);
}

void PlayerController::HitRoadBlock(Collider& other) {
    Log::Print("<color=red>entered</color> {}", other.GetObject().Name());
    if (!FlyinCarpetActive())
        PlayCollissionSounds(&AudioManager::roadBloack);
    Crash(other, Result::HitRoadBlock);
}

// In the air, only a carpet with the chaser behind it is lost, and anyone else stumbles. On the
// ground a slide passes without effect, and any carpet is lost whether or not the chaser is near.
void PlayerController::HitStumbleBar(Collider& other) {
    if (jump.isUnderWay) {
        if (IsChasedOnCarpet())
            return HitObsctacleOnActiveCarpet(other);
        EventConstants::StumbleBarrier.Broadcast();
    } else {
        if (action == PlayerAction::Sliding)
            return;
        PlayCollissionSounds(&AudioManager::barricadeSound);
        if (FlyinCarpetActive())
            return HitObsctacleOnActiveCarpet(other);
    }
    AudioManager::Play(&AudioManager::playerHurt);
    Stumble();
    AudioManager::Play(&AudioManager::laneSwitchFailBusCollider);
}

// Compares the obstacle with the lane the runner came from. If that lane is at x 0, an obstacle at
// 0.3 stands in it and goes to DoPartialCollisionToNewLane, while one at 2 goes to
// DoPartialCollisionToSameLane. The collider's object must have a parent, whose position is the
// one read.
void PlayerController::GlanceOff(Collider& other) {
    const float obstacleX = other.GetObject().Parent()->Position().x;
    if (std::abs(LaneX(lanes.previous) - obstacleX) > SAME_LANE_DISTANCE)
        DoPartialCollisionToSameLane(&other);
    else
        DoPartialCollisionToNewLane(other);
}

void PlayerController::LandOnJeep(Collider& other) {
    EndGlide();
    groundHeight = jeepHeight;

    // A grounded runner gets 0 and so falls in neither band: he is not lifted and does not trip. A
    // negative value, from above the roof, does the same.
    const float shortfall = footing.isGrounded ? 0 : jeepHeight - Position().y;
    if (shortfall > ROOF_LEVEL && shortfall < ROOF_SCRAMBLE) {
        SetHeight(jeepHeight);
    } else if (shortfall >= ROOF_SCRAMBLE && shortfall < ROOF_TRIP) {
        AudioManager::Play(&AudioManager::playerHurt);
        if (IsChasedOnCarpet()) {
            // The carpet takes the trip here, so the runner neither stumbles nor has his height
            // corrected.
            HitObsctacleOnActiveCarpet(other);
        } else {
            Stumble();
            SetHeight(jeepHeight);
        }
    }
    Log::PrintLog("entered collision{} at height {}", other.GetObject().Name(), Position().y);
    // Set for every height, including a shortfall too large for both bands. It stays set until the
    // last touching car roof is left.
    footing.isAboveCar = true;
    TouchDown();
}

void PlayerController::LandOnBus(Collider& other) {
    glide.isUnderWay = false;
    groundHeight = busHeight;
    // From here on HitSolid ignores vehicle bodies, until OnCollisionExit finds no other bus roof
    // under the runner.
    footing.isAboveBus = true;
    CheckIfMetroRoof(KindOf(other));
    TouchDown();
}

// Called from both stay handlers, because DisableCollider turns the runner's collider into a
// trigger partway through the dying and the contacts may then arrive as trigger events.
void PlayerController::PushBackWhileDying(const Collider& other) {
    if (action == PlayerAction::Dying &&
        tags::IsAnyOf(other.Tag(), {tags::BARRICADE, tags::STUMBLE_STRAIGHT, tags::SPEED_BUMP}))
        GetObject().Translate(-GetObject().Forward() * DYING_PUSH_BACK);
}

void PlayerController::Stumble() {
    Log::Print("Player stumble ");
    // The guard and the timer both block a repeat, so several contacts with one obstacle cost
    // speed once. The guard is lifted by the exit handlers, not by the timer.
    if (!IsExposed() || stumble.isGuarded || stumble.timer > 0)
        return;

    stumble = {.timer = 1, .isGuarded = true};
    AudioManager::Instance()->PlayPartialCollisionSound();
    PlayOwnSound(audioStumble);
    animController->Stop().StartAnim<anim::Stumble>();
    // Queued rather than started, so that the stumble plays first and then gives way to the right
    // loop.
    if (FlyinCarpetActive())
        animController->QueueAnim<anim::CarpetActive>();
    else
        animController->QueueAnim<anim::Run>();
    partialCollision->Play();
    engine::CallAfter(STUMBLE_EFFECT_TIME, {this, &PlayerController::StopParticleCollisionEffect});

    // The old speed becomes the goal to recover to. With a reduction of 0.25, a speed of 20 gives
    // a start of 15 and a goal of 20. Start has to run before the next line, which reads
    // startSpeed from it.
    recovery.Start(playerSpeed * (1 - GlobalSettings::PLAYER_STUMBLE_SPEED_REDUCTION), playerSpeed);
    playerSpeed = recovery.startSpeed;
    // Last, because the chaser may answer it with a catch.
    PlayerEventHandler::RaiseEvent(PlayerEventType::playerStumbled, *this);
}

void PlayerController::StopParticleCollisionEffect() {
    partialCollision->Stop();
}

// Decides whether a hit costs the carpet or the life. On a carpet the reason is dropped, since
// deathReason is only set by KillPlayer.
void PlayerController::Crash(Collider& other, Result reason) {
    if (FlyinCarpetActive())
        HitObsctacleOnActiveCarpet(other);
    else
        KillPlayer(reason);
}

// Needs an obstacle part on the collider itself. Without one nothing happens: the obstacle stays
// and so does the carpet.
void PlayerController::HitObsctacleOnActiveCarpet(Collider& other) {
    const auto part = other.GetComponent<ObstacleColliderController>();
    if (!part)
        return;
    part->DestroyObject();
    CrashCarpet();
}

void PlayerController::CrashCarpet() {
    carpet.length = 0;
    featheryExplosion->Play();
    EventConstants::CarpetCrashed.Broadcast();
}

// Looks at the runner's lane in his own cell and the next two, and switches off vehicles that
// overlap him along z. A MovingBus 2.4 away is removed, a CarSingle 1 away is kept. The search
// ends early where the road has no next cell.
void PlayerController::CheckIfPlayerIsInsideVehicle() {
    constexpr int CELLS_SEARCHED = 3;
    Ref<RoadCell> cell = currentCell;
    for (int i = 0; i < CELLS_SEARCHED && cell; ++i, cell = cell->GetNext(pendingDirection))
        for (const Ref<Obstacles>& obstacle : *cell->GetObstaclesFromLane(lanes.current))
            if (std::abs(obstacle->GetObject().Position().z - Position().z) < OverlapReach(obstacle->GetObstacleType()))
                obstacle->GetObject().SetActive(false);
}

} // namespace game
