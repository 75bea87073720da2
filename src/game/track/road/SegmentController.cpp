/*
 * Keeps track of which points of a tile's grid are taken. Bind fills the points from the scene,
 * OnEnable frees them all, obstacles mark the points they cover, and single pickups take what is
 * left. The request for a whole row takes its points regardless, first removing the obstacles
 * recorded there through RoadController.
 */
#include "game/track/road/SegmentController.h"

#include "engine/scene/Binder.h"
#include "game/track/road/RoadController.h"

namespace game {

REGISTER_COMPONENT(SegmentController);

namespace {

/// Pickups stand one row beyond the point that they take.
constexpr Vec3 ThreeZ{0, 0, 3};

} // namespace

void SegmentController::Bind(Binder& scene) {
    std::vector<Ref<Object>> marks;
    scene.Field("spawnPosition", marks);
    for (const auto& mark : marks)
        spawmPosition.emplace_back().spawnPosition = mark;
}

void SegmentController::OnEnable() {
    for (ObstacleSpawnPositionDetail& point : spawmPosition) {
        point.IsInUse = false;
        point.Obstacle = nullptr;
    }
}

Vec3 SegmentController::GetPosition(int index) const {
    if (index < 0 || index >= std::ssize(spawmPosition))
        return NO_POINT;
    return spawmPosition.at(index).spawnPosition->LocalPosition();
}

void SegmentController::OnObstacleSpawn(Object& obstacle, int cellIndex, int obstacleLength) {
    // Steps by 3 to stay in one lane: index 4 with length 3 marks 4, 7 and 10. On 27 points, index
    // 22 with length 3 stops after 25.
    const int end = std::min(cellIndex + obstacleLength * LANES, static_cast<int>(spawmPosition.size()));
    for (int index = cellIndex; index < end; index += LANES) {
        spawmPosition.at(index).IsInUse = true;
        spawmPosition.at(index).Obstacle = obstacle;
    }
}

Vec3 SegmentController::GetFreeLane() {
    // The lowest free index wins, so rows fill from the first one on.
    const auto point = std::ranges::find(spawmPosition, false, &ObstacleSpawnPositionDetail::IsInUse);
    return point != spawmPosition.end() ? TakeForPickup(static_cast<int>(point - spawmPosition.begin())) : NO_POINT;
}

std::array<Vec3, SegmentController::LANES> SegmentController::GetThreeConsequtiveLanes() {
    std::array<Vec3, LANES> positions;
    for (int lane = 0; lane < LANES; ++lane) {
        // Clears the grid's reference before the obstacle goes back to its pool. Row 0 has indices
        // 0 to 2, so lane and index agree here.
        if (const auto obstacle = std::exchange(spawmPosition.at(lane).Obstacle, nullptr))
            RoadController::GetInstance()->RemoveObstacle(*obstacle);
        positions.at(lane) = TakeForPickup(lane);
    }
    return positions;
}

void SegmentController::AddFreeLaneIndex(std::vector<int>& freeIndex) const {
    for (int index = 0; index < std::ssize(spawmPosition); ++index)
        if (!spawmPosition.at(index).IsInUse)
            freeIndex.push_back(index);
}

Vec3 SegmentController::TakeForPickup(int index) {
    spawmPosition.at(index).IsInUse = true;
    return GetPosition(index) + ThreeZ;
}

} // namespace game
