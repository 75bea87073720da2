// What lies under and ahead of the runner, and how it gets down to it.

#include "game/core/runner/PlayerController.h"

#include "engine/render/ParticleEffect.h"
#include "engine/time/Delay.h"
#include "game/core/common/Log.h"
#include "game/core/runner/ContactTags.h"
#include "game/core/runner/PlayerAnimController.h"

namespace game {

namespace {

// Shifts a ray's origin 0.1 along z, so the hit describes the ground at a slightly different z
// from the root. CanJump casts without it.
constexpr Vec3 RAY_OFFSET{0, 0, 0.1f};
/// Further than the runner ever gets from the road.
constexpr float ANY_DEPTH = 100;
// The downward reaches count from the root, not from the soles, and are nested: 0.27 for standing,
// 0.52 for contact, 1.02 for take-off. Between 0.27 and 0.52 CheckGround reports contact while
// IsGrounded still says no, and ShouldGlide relies on that gap.
constexpr float CONTACT_REACH = 0.52f;
constexpr float STANDING_REACH = 0.27f;
constexpr float TAKE_OFF_REACH = CONTACT_REACH + 0.5f;
constexpr float CARPET_TAKE_OFF_REACH = CONTACT_REACH + 0.6f;
constexpr float JEEP_REACH = 1.5f;

constexpr float FAST_SPEED = 15;
constexpr float RAMP_REACH = 2;
constexpr float FAST_RAMP_REACH = 3;
constexpr float RAMP_CLEARANCE = 0.3f;

constexpr float GLIDE_TIME = 0.25f;
constexpr float FORCED_LANDING_TIME = 0.2f;
constexpr float CARPET_SETTLE_RATE = 5;
/// Below this, the runner settles all the way down even when it already counts as grounded.
constexpr float SETTLE_BELOW_HEIGHT = 2.35f;
constexpr float DUST_BELOW_HEIGHT = 2.2f;

// A drop from above the first height to below the second is shown as a landing.
constexpr float DROP_FROM_HEIGHT = 3;
constexpr float DROP_TO_HEIGHT = 2;
constexpr float LANDING_FADE = 1.5f;
constexpr float LANDING_TIME = 0.3f;

// These tags share one height, jeepHeight, in CheckGroundHeight, and they also let a falling jump
// end early through IsJeepBelow.
bool IsJeepHigh(std::string_view tag) {
    return tags::IsAnyOf(tag, {tags::ROOF_JEEP, tags::MOVING_CAR_ROOF_FRONT, tags::JEEP, tags::MOVING_VEHICLE,
                               tags::STATIONARY_VEHICLE});
}

} // namespace

std::optional<engine::RayHit> PlayerController::CastDown(float length) const {
    return engine::Raycast(Position() + RAY_OFFSET, -engine::UP, length, ground);
}

// Two independent ways to be allowed a jump: ground within reach, or an extraGround surface at up
// to 100 below. On the carpet the hover height is added to the reach, as the ground lies that much
// further down.
bool PlayerController::CanJump() const {
    const float reach = FlyinCarpetActive() ? CARPET_TAKE_OFF_REACH + flyingCarpetHeight : TAKE_OFF_REACH;
    return engine::Raycast(Position(), -engine::UP, reach, ground) ||
           engine::Raycast(Position(), -engine::UP, ANY_DEPTH, extraGround);
}

bool PlayerController::IsJeepBelow() const {
    const auto hit = CastDown(JEEP_REACH);
    return hit && IsJeepHigh(hit->collider->Tag());
}

// A fresh cast with the short reach. It can differ from footing.isGrounded, which holds what
// CheckGround last found with the longer one.
bool PlayerController::IsGrounded() const {
    return CastDown(STANDING_REACH).has_value();
}

// Jump refuses to start while this holds. The look-ahead is 2 at a speed of 14.9 and 3 from 15 on,
// because a faster runner covers more road in each frame.
bool PlayerController::IsRampAhead() const {
    const float reach = playerSpeed < FAST_SPEED ? RAMP_REACH : FAST_RAMP_REACH;
    return engine::Raycast(Position() + RAY_OFFSET, engine::FORWARD, reach, ramp).has_value();
}

// Picks the height to settle at from the tag of the first surface below. With no hit, or with a
// tag that is not listed, groundHeight keeps its last value.
void PlayerController::CheckGroundHeight() {
    if (footing.isInsideSpeedBump && groundHeight == SPEED_BUMP_HEIGHT)
        return;
    // Has to precede the next test: a runner that is Dead after this collision then returns there,
    // and the cast cannot raise him onto the vehicle again.
    if (deathReason == PlayerCollisionResult::HitMovingVehicle)
        groundHeight = roadHeight;
    if (action == PlayerAction::Dead && groundHeight == roadHeight)
        return;

    const auto hit = CastDown(ANY_DEPTH);
    if (!hit)
        return;
    const std::string& tag = hit->collider->Tag();
    // Refreshed on every hit, even when the tag leaves groundHeight alone. Glide needs the
    // distance to time a forced landing, and CheckGround needs the road flag for its dust.
    footing.distance = hit->distance;
    footing.isOverRoad = tag == tags::ROAD;
    if (tag == tags::ROOF_BUS || tag == tags::BUS)
        groundHeight = busHeight;
    else if (tag == tags::RAMP)
        groundHeight = hit->point.y + RAMP_CLEARANCE;
    else if (IsJeepHigh(tag))
        groundHeight = jeepHeight;
    else if (tag == tags::ROAD)
        groundHeight = roadHeight;
}

void PlayerController::CheckGround() {
    const auto hit = CastDown(CONTACT_REACH);
    // The new state is stored before the early return, so leaving the ground is recorded too.
    // Without that, the next contact would not count as a touchdown.
    const bool wasGrounded = std::exchange(footing.isGrounded, hit.has_value());
    if (!hit)
        return;

    footing.normal = hit->normal;
    if (!wasGrounded) {
        if (footing.isOverRoad && !jump.isForcedLanding && !glide.isUnderWay && !footing.isAboveCar &&
            Position().y < DUST_BELOW_HEIGHT && !IsInitialRotation())
            landingEffect->Play();
        TouchDown();
    }
    // Stands outside the touchdown branch, so a roll asked for while the ground is already within
    // reach is honoured as well.
    StartRollAskedInAir();
}

void PlayerController::TouchDown() {
    jump.EndOnceAirborne();
    onPlayerSlideJumpEnd.Raise();
}

void PlayerController::StartRollAskedInAir() {
    if (!roll.isAskedInAir)
        return;
    jump.isUnderWay = false;
    roll.isPending = true;
}

void PlayerController::MovePlayerToGround(float destination) {
    if (IsInitialRotation())
        return SetHeight(OPENING_HEIGHT);

    // No return here: on the carpet the glide below still runs for its timing. At a frame of 0.02
    // s the factor is 5 * 0.02, so a tenth of the remaining gap closes.
    if (FlyinCarpetActive())
        SetHeight(engine::Lerp(Position().y, destination + flyingCarpetHeight, CARPET_SETTLE_RATE * Time::Delta()));
    if (ShouldGlide())
        Glide(destination);
    else
        EndGlide();
}

// A jump under way owns the height unless a forced landing has been asked for.
bool PlayerController::ShouldGlide() const {
    if (IsFlying() || footing.isInsideSpeedBump || (jump.isUnderWay && !jump.isForcedLanding))
        return false;
    if (!glide.isUnderWay && !footing.isGrounded)
        return true;
    // A glide goes on until the ground is within 0.27. One may also begin in contact: at height 2
    // with the ground 0.4 below, CheckGround is satisfied but IsGrounded is not, so the rest is
    // glided. At height 3 the same gap is left alone.
    return (glide.isUnderWay || Position().y < SETTLE_BELOW_HEIGHT) && !IsGrounded();
}

void PlayerController::Glide(float destination) {
    // LiftOntoSurface asks for a restart after moving the root, since startY would otherwise pull
    // it back towards the old height.
    if (!glide.isUnderWay || glide.mustRestart)
        glide = {.isUnderWay = true,
                 .startY = Position().y,
                 .startTime = Time::Now(),
                 .duration = jump.isForcedLanding ? FORCED_LANDING_TIME : GLIDE_TIME};

    const float progress = glide.Progress();
    // The clip speed follows the distance left: 3 units above the ground with a duration of 0.2
    // gives 15.
    if (jump.isForcedLanding && progress > 0)
        SetForcedLandingSpeed(footing.distance / glide.duration);
    // The carpet sinks by itself, and only the timing of the glide is of use to it.
    if (!FlyinCarpetActive()) {
        PlayLandingAnimation(destination);
        SetHeight(engine::Lerp(glide.startY, destination, progress));
    }
    if (progress < 1)
        return;

    jump.isUnderWay = false;
    // The carpet hovers too high for the ground test to start the roll.
    StartRollAskedInAir();
    EndGlide();
}

// Also reached when a glide is cut short. The exchange restores the clip speed once after a forced
// landing, and further calls change nothing.
void PlayerController::EndGlide() {
    glide.isUnderWay = false;
    if (std::exchange(jump.isForcedLanding, false))
        SetForcedLandingSpeed(1);
}

void PlayerController::SetForcedLandingSpeed(float speed) {
    for (const Ref<BaseAnim>& state : {animController->Get<anim::JumpWithRoll>(), animController->Get<anim::Jump>()})
        if (state)
            state->UpdateSpeed(speed);
}

void PlayerController::PlayLandingAnimation(float destination) {
    // A jump has a landing of its own, and the dead have none.
    if (destination > DROP_TO_HEIGHT || glide.startY < DROP_FROM_HEIGHT || !footing.canPlayLanding || IsDyingOrDead())
        return;

    // Stays false until PlayRunAnimation runs 0.3 s later, so a second drop in that time does not
    // restart the clip.
    footing.canPlayLanding = false;
    animController->StartAnim<anim::JumpEnd>(LANDING_FADE);
    if (action != PlayerAction::Jumping && !roll.IsUnderWay())
        action = PlayerAction::Running;
    engine::CallAfter(LANDING_TIME, {this, &PlayerController::PlayRunAnimation});
}

void PlayerController::PlayRunAnimation() {
    // Comes before the carpet test. Otherwise a carpet taken during the landing clip would leave
    // later landings without one.
    footing.canPlayLanding = true;
    if (FlyinCarpetActive())
        return;
    if (action == PlayerAction::Sliding && roll.IsUnderWay())
        animController->StartAnim<anim::SlideMultipleRoll>();
    else if (action == PlayerAction::Running)
        animController->StartAnim<anim::Run>();
}

// Raises a root that has sunk into a ramp or bus, and does not lower one. A bus counts only with
// footing.isAboveBus set, so brushing its side does not lift the runner to the roof.
void PlayerController::LiftOntoSurface() {
    if (IsInitialRotation() || IsDyingOrDead())
        return;

    for (const Ref<Collider>& other : engine::Overlap(playerCollider->WorldBounds(), ground)) {
        const engine::Bounds shape = other->WorldBounds();
        float surface = shape.max.y;
        // The slope is taken as straight along z: on a ramp from z 10 to 20 that climbs from 0 to
        // 2, a runner at z 15 gets a surface of 1.
        if (other->Tag() == tags::RAMP)
            surface = engine::Lerp(shape.min.y, shape.max.y, (Position().z - shape.min.z) / shape.Size().z);
        else if (other->Tag() != tags::BUS || !footing.isAboveBus)
            continue;
        if (Position().y < surface + ROOT_HEIGHT) {
            SetHeight(surface + ROOT_HEIGHT);
            glide.mustRestart = true;
        }
    }
}

// Starts no clip. Root and target height move to the road together, so no gap is left to settle.
void PlayerController::ResetAnimation() {
    Log::PrintLog("called for reset animation");
    SetHeight(roadHeight);
    groundHeight = roadHeight;
}

} // namespace game
