/*
 * Turns the obstacles in the road's cells into a list of hazards, placed where the runner will
 * meet them and not where they are now. ReadRoadAhead goes through the three lanes; in each, the
 * obstacles are sorted by distance, their colliders are classed by tag, and the ends of moving
 * vehicles are shifted towards the runner. The order within a lane matters, because a vehicle
 * stops behind the one before it. Nothing is kept between calls.
 */
#include "drive/RoadAhead.h"

#include "game/core/flow/GameController.h"
#include "game/core/runner/ContactTags.h"
#include "game/core/runner/PlayerController.h"
#include "game/track/obstacles/Obstacles.h"
#include "game/track/road/RoadController.h"

namespace drive {

namespace {

using game::Obstacles;
using Kind = Hazard::Kind;

// Must be in the unit of the runner's playerSpeed, since MeetingPlace adds the two.
constexpr float VEHICLE_SPEED = game::GameController::minVehicleSpeedLevel1 * 60;
constexpr float STOPPING_GAP = 5;
// As a tail this leaves a vehicle practically unlimited room, so that only a tunnel mouth can stop
// it.
constexpr float NOWHERE = std::numeric_limits<float>::lowest();

// The tag of the single collider decides, so one obstacle can yield several hazards. Parts with
// other tags give nothing and are left out.
std::optional<Kind> KindOf(const engine::Collider& part, const Obstacles& obstacle) {
    namespace tags = game::tags;
    const std::string& tag = part.Tag();
    if (tag == tags::BARRICADE) {
        const auto barricade = obstacle.GetComponent<game::BarricadeObstacle>();
        return barricade->GetBarricadeType() == game::BarricadeType::LowerBarricade ? Kind::Jump : Kind::Roll;
    }
    if (tag == tags::ROAD_BLOCK || tag == tags::SPEED_BUMP)
        return Kind::Jump;
    if (tag == tags::STUMBLE_STRAIGHT)
        return Kind::Roll;
    if (tag == tags::ROOF_JEEP)
        return Kind::Wall;
    // A bus that can move is a wall even while it still waits, since it may be driving when the
    // runner arrives.
    if (tag == tags::BUS)
        return obstacle.canMove ? Kind::Wall : Kind::Roof;
    if (tag == tags::RAMP)
        return obstacle.canMove ? Kind::Wall : Kind::Ramp;
    return std::nullopt;
}

/// Where the runner will draw level with a point of a vehicle that is driving, or will be.
float MeetingPlace(float z, const Obstacles& vehicle, const game::PlayerController& runner) {
    // The vehicle sets off when the runner reaches this place; until then only the runner moves.
    // With a vehicle at 100 and a start distance of 60, the runner is at 40 and the gap is 60. At
    // equal speeds they meet halfway, at 70.
    const float waiting = vehicle.GetObject().Position().z - vehicle.StartDistance();
    const float gap = z - std::max(runner.Position().z, waiting);
    return z - std::max(gap, 0.0f) * VEHICLE_SPEED / (VEHICLE_SPEED + runner.playerSpeed);
}

/// How far a vehicle can drive before it stops behind `tail`, or at the mouth of its tunnel.
float RoomToDrive(const Obstacles& vehicle, float tail) {
    const engine::Vec3 nose = vehicle.GetObject().Position();
    for (const game::RoadCell& cell : game::RoadController::GetInstance()->roadCells) {
        const auto before = cell.GetPrevious();
        // Only the first tunnel cell after open road is a mouth.
        const bool isMouth =
            before && game::RoadController::IsTunnel(cell.type) && !game::RoadController::IsTunnel(before->type);
        if (isMouth && cell.position.z < nose.z)
            tail = std::max(tail, cell.position.z);
    }
    // With the nose at 100 and the nearest tail at 80 the room is 15. A vehicle already closer
    // than the gap stays where it is.
    return std::max(nose.z - tail - STOPPING_GAP, 0.0f);
}

std::vector<engine::Ref<Obstacles>> StandingIn(int lane) {
    std::vector<engine::Ref<Obstacles>> found;
    for (game::RoadCell& cell : game::RoadController::GetInstance()->roadCells)
        std::ranges::copy_if(*cell.GetObstaclesFromLane(static_cast<game::Lane>(lane)), std::back_inserter(found),
                             [](const auto& obstacle) { return obstacle->IsRunning(); });
    // ReadLane needs the nearest first, so that the tail ahead is known when a vehicle's room is
    // worked out.
    std::ranges::sort(found, {}, [](const auto& obstacle) { return obstacle->GetObject().Position().z; });
    return found;
}

void ReadLane(int lane, const game::PlayerController& runner, std::vector<Hazard>& hazards) {
    float lastTail = NOWHERE;
    for (const auto& obstacle : StandingIn(lane)) {
        const float room = obstacle->canMove ? RoomToDrive(*obstacle, lastTail) : 0;
        // The larger value wins, as the vehicle may have stopped before they meet: with z at 100,
        // room 15 and a meeting place of 70, the result is 85. Without room the result is z
        // itself.
        const auto met = [&](float z) { return std::max(z - room, MeetingPlace(z, *obstacle, runner)); };
        for (const auto& part : obstacle->GetObject().GetAllInChildren<engine::Collider>()) {
            const engine::Bounds box = part->WorldBounds();
            if (const auto kind = KindOf(*part, *obstacle))
                hazards.push_back({*kind, lane, met(box.min.z), met(box.max.z)});
            // The tail is taken where the vehicle will have stopped, for the next one to queue
            // behind.
            if (part->Tag() == game::tags::EXTRA_GROUND)
                lastTail = std::max(lastTail, box.max.z - room);
        }
    }
}

} // namespace

std::vector<Hazard> ReadRoadAhead(const game::PlayerController& runner) {
    std::vector<Hazard> hazards;
    for (int lane = 0; lane < 3; ++lane)
        ReadLane(lane, runner, hazards);
    // Sorted anew over all lanes, by the shifted places.
    std::ranges::sort(hazards, {}, &Hazard::near);
    return hazards;
}

} // namespace drive
