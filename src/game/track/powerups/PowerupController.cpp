/*
 * Runs a pickup from its placement to the moment it is collected or missed. Init shows it and
 * clears the missed flag, SetPos places it and lifts it clear of obstacles, and ResetPos hides it
 * again. In between, the runner's state changes drive PlayerEvent, which measures the distance and
 * reports the outcome. An outcome also arms a single lift, which the next trigger contact uses up.
 */
#include "game/track/powerups/PowerupController.h"

#include "engine/physics/Queries.h"
#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/PlayerEventHandler.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/powerups/PowerupsController.h"
#include "game/track/road/RoadController.h"

namespace game {

namespace PowerUp {
REGISTER_COMPONENT(CoinMultiplier);
REGISTER_COMPONENT(HeadStart);
REGISTER_COMPONENT(Magnet);
REGISTER_COMPONENT(ScoreBooster);
REGISTER_COMPONENT(SorrikRide);
REGISTER_COMPONENT(SuperJump);
} // namespace PowerUp

namespace {

constexpr Vec3 PROBE_OFFSET{2, 2, 2};
constexpr float PROBE_LENGTH = 5;
constexpr float LIFT_BESIDE_OBSTACLE = 0.5f;
constexpr float LIFT_OUT_OF_OBSTACLE = 2;

} // namespace

void PowerupController::Bind(Binder& scene) {
    scene.RequiredValue("powerupType", powerupType);
    scene.RequiredValue("icon", icon);
    scene.Value("value", value);
    scene.Value("collectDistance", collectDistance);
    scene.Field("look", look);
}

void PowerupController::OnEnable() {
    PlayerEventHandler::AddToPlayerEvent({this, &PowerupController::PlayerEvent});
}

void PowerupController::OnDisable() {
    // Has to name the same object and method as the call in OnEnable, so that the two stay a pair.
    PlayerEventHandler::RemoveFromPlayerEvent({this, &PowerupController::PlayerEvent});
}

void PowerupController::Init() {
    look->SetActive(true);
    InUse = true;
    hasPowerupMissedByPlayer = false;
    if (const auto road = RoadController::GetInstance())
        road->lastSpawnedPowerupType = powerupType;
}

void PowerupController::SetPos(const Vec3& position) {
    GetObject().SetPosition(position);
    // Comes after the move, because the probe starts from the new position.
    CheckOverlap();
}

void PowerupController::ResetPos(const Vec3& position) {
    // Only the look is switched off, so events can still arrive; PlayerEvent asks the spawner
    // whether this pickup is active.
    look->SetActive(false);
    GetObject().SetPosition(position);
    InUse = false;
    cell = nullptr;
}

void PowerupController::CheckOverlap() {
    // The ray starts 2 above the pickup, and 2 off along x and z, and runs down 5, so it ends 3
    // below the pickup's height. Meeting nothing, or the Ground layer, leaves the pickup where it
    // is.
    const auto hit = engine::Raycast(GetObject().Position() + PROBE_OFFSET, -engine::UP, PROBE_LENGTH);
    if (!hit || hit->collider->GetObject().GetLayer().Name() == "Ground")
        return;
    Log::Print("[PowerUps/Testing] ::: About to overlap with some obstacles");
    Log::Print("[PowerUps/Testing] ::: {}", hit->collider->GetObject().Name());
    GetObject().Translate(engine::UP * LIFT_BESIDE_OBSTACLE);
}

void PowerupController::OnTriggerEnter(engine::Collider&) {
    // Reading the flag also clears it, so further contacts do not lift the pickup again until it
    // is next collected or missed.
    if (!std::exchange(canReposition, false))
        return;
    GetObject().Translate(engine::UP * LIFT_OUT_OF_OBSTACLE);
    Log::Print("[PowerUp] ::: {}", engine::EnumName(powerupType));
}

void PowerupController::MakeAvailableForRevive() {
    InUse = true;
    // Takes the same path as a normal pickup but skips the distance test and the ItemCollected
    // event.
    PowerupsController::GetInstance()->PowerUpCollected(*this, GetObject().Position(), value);
}

bool PowerupController::CanCollectPowerup(const PlayerController& runner) const {
    // Height counts too: 0.5 to the side and 0.8 up is about 0.94 away, out of reach at the
    // default 0.9.
    return !runner.IsFlying() && glm::distance(runner.Position(), GetObject().Position()) < collectDistance;
}

bool PowerupController::HasPowerupPassed(const PlayerController& runner) const {
    return GetObject().Position().z < runner.Position().z;
}

void PowerupController::PlayerEvent(PlayerEventType eventType, PlayerController& runner) {
    const auto spawner = PowerupsController::GetInstance();
    if (eventType != PlayerEventType::stateChange || !spawner || !spawner->IsActive(*this))
        return;
    // Tested before the miss, so a pickup just behind the runner but still within reach is
    // collected. A flying runner cannot collect, so passing one in flight counts as a miss.
    if (CanCollectPowerup(runner)) {
        spawner->PowerUpCollected(*this, GetObject().Position(), value);
        EventConstants::ItemCollected.Broadcast(CollectionType::PowerUp);
        canReposition = true;
    } else if (HasPowerupPassed(runner) && !hasPowerupMissedByPlayer) {
        // Keeps the miss from being sent again at later state changes; Init clears it for the next
        // placement.
        hasPowerupMissedByPlayer = canReposition = true;
        // The cast needs both enums to number the kinds alike.
        EventConstants::MissedPowerUp.Broadcast(static_cast<AnalyticsPowerup>(powerupType));
    }
}

} // namespace game
