// What is put on a cell, and taken off it again.

#include "engine/storage/Json.h"
#include "game/core/common/Log.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/daily/DailyTaskManager.h"
#include "game/track/coins/CoinsController.h"
#include "game/track/collectibles/CarpetSpawnManager.h"
#include "game/track/collectibles/CoinBagManager.h"
#include "game/track/collectibles/FeatherCollectGamePlayManager.h"
#include "game/track/obstacles/Obstacles.h"
#include "game/track/pools/RoadObjectsPoolController.h"
#include "game/track/powerups/PowerupsController.h"
#include "game/track/road/ObstacleDataController.h"
#include "game/track/road/RoadController.h"
#include "game/track/road/SegmentManager.h"

namespace game {

namespace {

constexpr Vec3 OBSTACLE_LIFT{0, 1.7f, 0};

// GetFreePosition marks the point as taken, so a call uses up a free point even when its result is
// dropped. The grid's answer is local, hence the added cell position.
Vec3 TakeFreePosition(RoadCell& cell) {
    return cell.position + cell.GetSegmentManager()->GetFreePosition();
}

void OfferPowerUp(RoadCell& cell) {
    PowerupsController& spawner = *PowerupsController::GetInstance();
    if (!spawner.CanSpawnPowerup())
        return;
    if (const auto pickup = spawner.GetPowerupTypeToSpawn())
        spawner.AttachPowerUpToCell(cell, *pickup);
}

// CanSpawn is asked before TakeFreePosition, so a kind that declines leaves the point free for the
// next one.
void OfferCollectible(ICollectibleManager& kind, RoadCell& cell) {
    if (kind.CanSpawn())
        kind.AttachToCell(cell, TakeFreePosition(cell));
}

} // namespace

// Obstacles go first because they mark their points as taken, and lamps and collectibles then get
// what is left. In the other order an obstacle could land on a pickup, since PlaceObstacle does
// not ask whether its point is free.
void RoadController::SpwanChunkItems(RoadCell& cell) {
    SpawnObstacle(cell, TakeNextPlatform());
    // A lamp takes the place of the power-up offer, so one call never gives a cell both.
    if (const auto lamps = DailyTaskManager::GetInstance(); lamps && lamps->CanSpawn())
        lamps->AttachLampToCell(cell, TakeFreePosition(cell), road.createdCells);
    else
        OfferPowerUp(cell);
    CoinsController::GetInstance()->AttachCoinsToCell(cell);
    OfferCollectible(*CarpetSpawnManager::GetInstance(), cell);
    OfferCollectible(*FeatherCollectGamePlayManager::GetInstance(), cell);
}

void RoadController::SpawnObstacle(RoadCell& cell, const std::string& platform) {
    const std::string text = ObstacleDataController::GetPlatform(platform);
    // No layout means a cell without obstacles; TakeNextPlatform has already moved the sequence on
    // by then.
    if (text.empty())
        return;
    const auto layout = engine::ParseJson<ChunkSpawnDetails>(text);
    if (!layout) {
        Log::PrintError("The layout of {} cannot be read: {}", platform, layout.Error());
        return;
    }
    SegmentController& grid = *cell.GetSegmentManager()->GetSegmentController();
    grid.InscribePlatformName(platform);
    for (const ObstacleSpawnDetail& detail : layout->obstacles)
        PlaceObstacle(cell, grid, detail);
}

void RoadController::PlaceObstacle(RoadCell& cell, SegmentController& grid, const ObstacleSpawnDetail& detail) {
    const Vec3 point = grid.GetPosition(detail.index);
    // GetPosition answers NO_POINT for an index outside the grid, so a layout entry that does not
    // fit the tile is skipped and the rest are still placed.
    if (detail.category == ObstacleCategory::None || point == SegmentController::NO_POINT)
        return;
    const IPoolItem* item = roadPoolController->FetchObstacle(detail.category, detail.length);
    if (!item)
        return;

    Object& obstacle = *item->templateInstance();
    // The mark is local to the grid, so the grid's offset and the cell's position are both added.
    // A cell at z 60, a grid at z 0 and a mark at z 9 give z 69.
    obstacle.SetPosition(cell.position + grid.GetObject().LocalPosition() + point + OBSTACLE_LIFT);
    cell.obstacleObject.push_back(obstacle);
    // Index 7 is row 2, lane 1, since 7 % 3 = 1.
    const auto lane = static_cast<Lane>(detail.index % SegmentController::LANES);
    cell.GetObstaclesFromLane(lane)->push_back(obstacle.GetInChildren<Obstacles>());
    grid.OnObstacleSpawn(obstacle, detail.index, static_cast<int>(detail.length));
}

void RoadController::RemoveObstacle(Object& obstacle) {
    // Left in a cell's lists, it would be released again with that cell, by when it may stand on another.
    const auto component = obstacle.GetInChildren<Obstacles>(true);
    // Every cell is searched, as nothing passed in says which one holds the obstacle; erasing from
    // a list without it does nothing.
    for (RoadCell& cell : roadCells) {
        std::erase(cell.obstacleObject, Ref<Object>(obstacle));
        for (const Lane lane : {Lane::Left, Lane::Middle, Lane::Right})
            std::erase(*cell.GetObstaclesFromLane(lane), component);
    }
    roadPoolController->ReleaseObstacle(obstacle);
}

void RoadController::SpawnThreeSequentialPowerUps() {
    // The power-ups go two cells beyond the runner's, and nothing happens if the road ends before
    // that.
    const Ref<RoadCell> next = GameController::Runner()->currentCell->GetNext();
    if (const Ref<RoadCell> target = next ? next->GetNext() : nullptr)
        PowerupsController::GetInstance()->AttachThreeSequentialPowerupToCell(*target);
}

void RoadController::ReleaseItems(RoadCell& cell) {
    CoinsController::GetInstance()->ReleaseCoins(cell);
    PowerupsController::GetInstance()->ReleasePowerUps(cell);
    FeatherCollectGamePlayManager::GetInstance()->ReleaseFrom(cell);
    CoinBagManager::GetInstance()->ReleaseFrom(cell);
    CarpetSpawnManager::GetInstance()->ReleaseFrom(cell);
    // ResetDailyTask takes no cell, so this check keeps the release of other cells from resetting
    // the task.
    if (cell.DailyTask)
        DailyTaskManager::GetInstance()->ResetDailyTask();
}

} // namespace game
