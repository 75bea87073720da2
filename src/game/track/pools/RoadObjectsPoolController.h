#pragma once

#include "game/track/pools/Pool.h"
#include "game/track/road/RoadSettings.h"

namespace game {

/// One category's pools: for each length, a pool per template.
struct ObstaclePool {
    std::map<ObstacleLengthEnum, std::vector<StaticModel_Pool>> obstacles;
};

struct ObstacleCategoryPool {
    std::map<ObstacleCategory, ObstaclePool> categoryPool;
};

/// Owns the pools of road tiles and obstacles.
class RoadObjectsPoolController : public Component {
public:
    using cellType = RoadCell::cellType;
    using roadThemeSubSet = RoadThemeSubSet;

    static Ref<RoadObjectsPoolController> GetInstance() { return engine::FindSingleton<RoadObjectsPoolController>(); }

    /// At once, or spread over a few frames.
    void CreatePools(bool async);
    /// Destroys all but the tutorial's pools over a few frames.
    void CleanUp() { StartRoutine(DeletePools()); }
    bool themeReady() const { return isReady; }

    /// Null for `ERROR` and for a pool that was not built. Throws `std::out_of_range` for a type that has no tiles.
    StaticModel_Pool* GetPool(cellType type);
    bool CanFetchTile(cellType type) { return MaxFetchTiles(type) > 0; }
    int MaxFetchTiles(cellType type);
    /// Null when the type has no pool.
    IPoolItem* FetchTile(cellType type);
    /// From any one of the templates that fit; null when none does.
    IPoolItem* FetchObstacle(ObstacleCategory obstacleCategory, ObstacleLengthEnum obstacleLength);

    /// With its obstacles.
    void ReleaseTile(const RoadCell& cell);
    void ReleaseObstacle(const Ref<Object>& go);
    /// And all obstacles; but not the tutorial's tiles.
    void ReleaseAllTiles();

    // These have nothing to give until arches and loose obstacles are added to the road.
    bool CanFetchArch() const { return decoArches && decoArches->itemsFree() > 0; }
    IPoolItem* FetchArch() { return decoArches ? decoArches->Fetch() : nullptr; }
    IPoolItem* FetchObstacle(int poolIndex);

    RoadThemeScriptableObject roadCellResources;
    /// Handed to the next cell that is laid.
    RoadThemeSubSet subSet = RoadThemeSubSet::A;

private:
    using TilePools = std::map<cellType, StaticModel_Pool>;

    void Bind(Binder& scene) override;

    void InitPools();
    Routine InitPoolsInStages();
    Routine DeletePools();
    Routine PrepareScenery();
    void InitTutorialPools();
    void InitRoadPools(int openingTiles);
    void InitObstaclesPool();
    void AddPool(TilePools& pools, cellType type, int count);
    void ForEachObstaclePool(const std::function<void(StaticModel_Pool&)>& visit);

    TilePools roadTiles, tutorialTiles;
    ObstacleCategoryPool obstacleCategoryPools;
    std::vector<StaticModel_Pool> obstacleObjects;
    std::optional<StaticModel_Pool> decoArches;
    int poolInstanceCount_I = 1;
    int poolInstanceCount = 1;
    int obstaclePoolInstanceCount = 1;
    bool isReady = false;
};

} // namespace game
