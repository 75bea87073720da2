#pragma once

#include "game/Engine.h"

#include <array>

namespace game {

struct ObstacleSpawnPositionDetail {
    Ref<Object> spawnPosition;
    bool IsInUse = false;
    Ref<Object> Obstacle;
};

/// A tile's spawn grid, and which of its points are taken. A point's index is row x 3 + lane; positions are local.
class SegmentController : public Component {
public:
    static constexpr int LANES = 3;
    /// Stands for a point that does not exist.
    static constexpr Vec3 NO_POINT{0, 0, -1};

    Vec3 GetPosition(int index) const;
    void InscribePlatformName(std::string name) { platformName = std::move(name); }
    const std::string& PlatformName() const { return platformName; }
    /// Takes one point a row in the obstacle's lane.
    void OnObstacleSpawn(Object& obstacle, int cellIndex, int obstacleLength);

    Vec3 GetFreeLane();
    std::array<Vec3, LANES> GetThreeConsequtiveLanes();
    void AddFreeLaneIndex(std::vector<int>& freeIndex) const;

    bool IsinUse = false;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;

    /// Where a pickup on that point goes.
    Vec3 TakeForPickup(int index);

    std::string platformName;
    std::vector<ObstacleSpawnPositionDetail> spawmPosition;
};

} // namespace game
