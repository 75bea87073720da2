/*
 * Builds the pools of tiles and obstacles from the road's resources, then serves fetches and
 * releases from them. Tiles are found by cell type, in the road's map first and the tutorial's
 * second; obstacles by category and length, with one pool for each template. Building and tearing
 * down can be spread over frames by routines, and the ready flag is set only after the obstacle
 * pools exist. A release looks an instance up in the pools, because callers hand back scene
 * objects and not pool items.
 */
#include "game/track/pools/RoadObjectsPoolController.h"

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "game/core/flow/GameController.h"
#include "game/track/road/EnvironmentSelector.h"

namespace game {

REGISTER_COMPONENT(RoadObjectsPoolController);

namespace {

using enum RoadCell::cellType;

constexpr int TUNNEL_TILES = 2;
constexpr int CARPET_TUTORIAL_TILES = 3;

// Rests on the order of the enum: a type placed between the two bounds counts as a street tile and
// gets a pool in InitRoadPools.
bool IsStreetTile(RoadCell::cellType type) {
    return type >= I_Tile_Type_Metro_Variation_1 && type <= I_Tile_Type_4_Variation_3;
}

/// What the slot of the pool's tiles can fetch, in any city; each template once.
void AddScenery(const StaticModel_Pool& pool, std::vector<engine::Template>& chunks) {
    // One item stands for the whole pool, as its items all come from the same template.
    const auto slot = pool.items().empty()
                          ? nullptr
                          : pool.items().front()->templateInstance()->GetInChildren<EnvironmentSelector>(true);
    if (!slot)
        return;
    for (const engine::Template& chunk : slot->Chunks())
        if (chunk && std::ranges::find(chunks, chunk) == chunks.end())
            chunks.push_back(chunk);
}

} // namespace

void RoadObjectsPoolController::Bind(Binder& scene) {
    scene.RequiredValue("roadCellResources", roadCellResources);
    scene.Value("poolInstanceCount_I", poolInstanceCount_I);
    scene.Value("poolInstanceCount", poolInstanceCount);
    scene.Value("obstaclePoolInstanceCount", obstaclePoolInstanceCount);
}

void RoadObjectsPoolController::CreatePools(bool async) {
    isReady = false;
    if (async)
        StartRoutine(InitPoolsInStages());
    else
        InitPools();
    StartRoutine(PrepareScenery());
}

void RoadObjectsPoolController::InitPools() {
    InitTutorialPools();
    // Built at once, the road gets a single opening tile; the staged build makes poolInstanceCount
    // of them.
    InitRoadPools(1);
    InitObstaclesPool();
    isReady = true;
}

Routine RoadObjectsPoolController::InitPoolsInStages() {
    InitRoadPools(poolInstanceCount);
    co_await engine::NextFrame();
    InitTutorialPools();
    co_await engine::NextFrame();
    InitObstaclesPool();
    // Set last, so that themeReady stays false during the frames in which some pools are still to
    // be built.
    isReady = true;
}

void RoadObjectsPoolController::InitTutorialPools() {
    const auto game = GameController::GetInstance();
    if (game->tutorialEnabled)
        for (const cellType type : {I_Tile_Tutorial_Swipe_Up_1, I_Tile_Tutorial_Swipe_Down_1,
                                    I_Tile_Tutorial_Swipe_Left_1, I_Tile_Tutorial_Swipe_Right_1})
            AddPool(tutorialTiles, type, 1);
    if (game->IsAnyTutorialOn()) {
        AddPool(tutorialTiles, I_Tile_Tutorial_Flying_Carpet, CARPET_TUTORIAL_TILES);
        AddPool(tutorialTiles, I_Tile_Tutorial_PowerUp, 1);
    }
}

void RoadObjectsPoolController::InitRoadPools(int openingTiles) {
    AddPool(roadTiles, Opening_Tile, openingTiles);
    for (const auto& [type, name] : roadCellResources.tiles)
        if (IsStreetTile(type))
            AddPool(roadTiles, type, poolInstanceCount_I);
    // The tunnel and the opening tile are added by name because they have counts of their own,
    // apart from the street tiles.
    AddPool(roadTiles, I_Tile_Type_Tunnel_Variation_1, TUNNEL_TILES);
}

void RoadObjectsPoolController::AddPool(TilePools& pools, cellType type, int count) {
    // The map makes the pool on first use; a type that already has one gets that pool initialised
    // again.
    pools[type].Initialise(count, engine::Template(roadCellResources.tiles.at(type)));
}

void RoadObjectsPoolController::InitObstaclesPool() {
    // The loop below appends pools, so without this a second call would add each template again.
    obstacleCategoryPools = {};
    for (const auto& [category, templates] : roadCellResources.obstacleDictionary)
        for (const auto& [length, name, poolSize] : templates) {
            auto& pools = obstacleCategoryPools.categoryPool[category].obstacles[length];
            // The larger count wins: a general count of 1 and a poolSize of 4 give 4 instances.
            // Templates of the same category and length stand side by side in one vector, from
            // which FetchObstacle picks.
            pools.emplace_back().Initialise(std::max(obstaclePoolInstanceCount, poolSize), engine::Template(name));
        }
}

// A tile fetches its city's scenery as it is laid. Reading a model then would cost a step of the run a few
// milliseconds, the first time in each city, so every city's are read ahead, one piece a frame.
Routine RoadObjectsPoolController::PrepareScenery() {
    std::vector<engine::Template> chunks;
    for (const TilePools* pools : {&roadTiles, &tutorialTiles})
        for (const auto& [type, pool] : *pools)
            AddScenery(pool, chunks);
    // The templates were copied out above before the first wait, so the later frames do not touch
    // the pools.
    for (const engine::Template& chunk : chunks) {
        co_await engine::NextFrame();
        chunk.Preload();
    }
}

Routine RoadObjectsPoolController::DeletePools() {
    // Taking the opening pool out of the map first means GetPool no longer finds it while the rest
    // waits for the next frame. If there is none, the extracted node is empty and the step is
    // skipped.
    if (auto opening = roadTiles.extract(Opening_Tile))
        opening.mapped().Destroy();
    co_await engine::NextFrame();
    for (auto& [type, pool] : roadTiles)
        pool.Destroy();
    roadTiles.clear();
    co_await engine::NextFrame();
    ForEachObstaclePool(&StaticModel_Pool::Destroy);
    obstacleCategoryPools = {};
}

StaticModel_Pool* RoadObjectsPoolController::GetPool(cellType type) {
    // Two cell types share the opening tile's pool.
    if (type == I_Tile_OpeningTile)
        type = Opening_Tile;
    // A type unknown to the resources throws, while one that is known but has no pool, such as a
    // tutorial tile with the tutorial off, falls through to null.
    if (type != ERROR && !roadCellResources.tiles.contains(type))
        throw std::out_of_range(fmt::format("cellType {} has no tile pool", static_cast<int>(type)));
    for (TilePools* pools : {&roadTiles, &tutorialTiles})
        if (const auto found = pools->find(type); found != pools->end())
            return &found->second;
    return nullptr;
}

int RoadObjectsPoolController::MaxFetchTiles(cellType type) {
    const StaticModel_Pool* pool = GetPool(type);
    // Counts the free tiles only, though FetchTile can go further because the pool grows. With the
    // 2 tunnel tiles laid this gives 0, yet a fetch would still make a third.
    return pool ? pool->itemsFree() : 0;
}

IPoolItem* RoadObjectsPoolController::FetchTile(cellType type) {
    StaticModel_Pool* pool = GetPool(type);
    return pool ? pool->Fetch() : nullptr;
}

IPoolItem* RoadObjectsPoolController::FetchObstacle(ObstacleCategory obstacleCategory,
                                                    ObstacleLengthEnum obstacleLength) {
    const auto category = obstacleCategoryPools.categoryPool.find(obstacleCategory);
    if (category == obstacleCategoryPools.categoryPool.end())
        return nullptr;
    const auto pools = category->second.obstacles.find(obstacleLength);
    // The vector is never empty, since InitObstaclesPool adds a pool whenever it makes an entry.
    // If the picked pool has no free item it grows; the others are not tried.
    return pools != category->second.obstacles.end() ? engine::Random::Pick(pools->second).Fetch() : nullptr;
}

IPoolItem* RoadObjectsPoolController::FetchObstacle(int poolIndex) {
    return poolIndex >= 0 && poolIndex < std::ssize(obstacleObjects) ? obstacleObjects.at(poolIndex).Fetch() : nullptr;
}

void RoadObjectsPoolController::ReleaseTile(const RoadCell& cell) {
    // A mesh that is not in the pool is found as null, which Release logs and ignores.
    if (StaticModel_Pool* pool = GetPool(cell.type))
        pool->Release(pool->Find(cell.mesh));
    for (const auto& obstacle : cell.obstacleObject)
        ReleaseObstacle(obstacle);
}

void RoadObjectsPoolController::ReleaseObstacle(const Ref<Object>& go) {
    // The object does not tell which pool it came from, so all are searched. The check keeps the
    // pools that do not hold it from logging a null release.
    ForEachObstaclePool([&](StaticModel_Pool& pool) {
        if (IPoolItem* item = pool.Find(go))
            pool.Release(item);
    });
}

void RoadObjectsPoolController::ReleaseAllTiles() {
    for (auto& [type, pool] : roadTiles)
        pool.ReleaseAll();
    ForEachObstaclePool(&StaticModel_Pool::ReleaseAll);
}

void RoadObjectsPoolController::ForEachObstaclePool(const std::function<void(StaticModel_Pool&)>& visit) {
    for (auto& [category, lengths] : obstacleCategoryPools.categoryPool)
        for (auto& [length, pools] : lengths.obstacles)
            std::ranges::for_each(pools, visit);
}

} // namespace game
