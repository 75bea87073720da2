/*
 * Lays the road ahead of the runner and recycles what lies behind. `OnUpdate` waits for the theme
 * and then calls `Reset`, which frees every cell, enters the city and lays the first stretch;
 * later cells come from `CreateRandomCell`. Each new cell pairs a free record with a pooled tile
 * and is placed, linked and turned according to `newestCell`, so that pointer must change only
 * once the new cell is complete. Progress that belongs to one road sits in `road` and is replaced
 * as a whole on `Reset`.
 */
#include "game/track/road/RoadController.h"

#include "engine/render/ModelRenderer.h"
#include "engine/saves/Preferences.h"
#include "engine/scene/Binder.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameConstants.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/track/cities/EnvironmentManager.h"
#include "game/track/cities/LocationSelectionScreen.h"
#include "game/track/collectibles/CarpetSpawnManager.h"
#include "game/track/collectibles/FeatherCollectGamePlayManager.h"
#include "game/track/pools/RoadObjectsPoolController.h"
#include "game/track/powerups/PowerupsController.h"
#include "game/track/road/EnvironmentSelector.h"
#include "game/track/road/PlatformController.h"
#include "game/track/road/RoadVariationController.h"
#include "game/track/road/SegmentManager.h"
#include "game/track/road/SegmentNameController.h"

namespace game {

REGISTER_COMPONENT(RoadController);

namespace {

using enum RoadCell::cellType;

constexpr auto NORTH = RoadCell::cellDirection::north;
constexpr Vec3 ROAD_START{0, 0, -12};
constexpr int numCellsToGen = 4;
// The counter rises before each cell is laid. The opening tile, five gesture cells and three
// power-up cells bring it from -9 to 0, so the first ordinary cell is number 1, as the opening
// tile is on a road without the tutorial.
constexpr int FIRST_TUTORIAL_CELL_NUMBER = -9;
constexpr int STATIC_OBJECT_DISTANCE_TO_REMOVE = 30;
constexpr float MOVING_OBSTACLE_PROBABILITY = 0.25f;
/// Plain tiles before the power-up lesson: the carpet of the last gesture lesson lands on them.
constexpr int POWERUP_TUTORIAL_RUN_UP = 2;

} // namespace

bool RoadController::IsTunnel(cellType type) {
    // The tunnel types are scattered over the enum, so they are listed one by one; a new one has
    // to be added here.
    constexpr std::array TUNNELS{I_Tile_Ak_ChunkType_Tunnel1_Variation_1, I_Tile_Ak_ChunkType_Tunnel1_Variation_2,
                                 I_Tile_Dm_ChuckType_Tunnel1_Variation_1, I_Tile_Jd_ChuckType_Tunnel1_Variation_1,
                                 I_Tile_Jd_ChuckType_Tunnel1_Variation_2, I_Tile_Rd_ChuckType_Tunnel1_Variation_1,
                                 I_Tile_Tk_ChunkType_Tunnel1_Variation_1, I_Tile_Type_Tunnel_Variation_1};
    return std::ranges::find(TUNNELS, type) != TUNNELS.end();
}

// The range test relies on the four swipe tiles staying next to each other in the enum.
bool RoadController::IsTutorial(cellType type) {
    return (type >= I_Tile_Tutorial_Swipe_Up_1 && type <= I_Tile_Tutorial_Swipe_Right_1) ||
           type == I_Tile_Tutorial_Flying_Carpet;
}

bool RoadController::IsSpecialObstacles(ObstacleType type) {
    return type >= ObstacleType::Scooter && type <= ObstacleType::Fountain;
}

// The order of the arguments matters: the last renderer of the first object is measured against
// the first renderer of the second. Edges at z 10 and z 14 give 4.
float RoadController::ObstacleBoundDistance(const Object& obs1, const Object& obs2) {
    const auto first = obs1.GetAllInChildren<engine::ModelRenderer>();
    const auto second = obs2.GetAllInChildren<engine::ModelRenderer>();
    return std::abs(first.at(first.size() - 1)->WorldExtent().max.z - second.at(0)->WorldExtent().min.z);
}

void RoadController::Bind(Binder& scene) {
    scene.Field("roadPoolController", roadPoolController);
    scene.Value("tutorialEnabled", tutorialEnabled);
    scene.RequiredValue("jeddahChunk", jeddahChunk);
    scene.RequiredValue("DammamChunk", DammamChunk);
    scene.RequiredValue("Al_KharjChunk", Al_KharjChunk);
    scene.RequiredValue("TabukChunk", TabukChunk);
    scene.RequiredValue("RiyadhChunk", RiyadhChunk);
}

void RoadController::OnCreate() {
    GameController::onGameOverScreen.Add({this, &RoadController::OnGameOverScreen});
    GameController::OnPrepareRun.Add({this, &RoadController::OnRunPrepared});
    // The city passed by the event is not needed, since `Reset` asks for the selected one itself.
    LocationSelectionScreen::onThemeChange.Add({this, [this](GameplayRoadTheme) { Reset(); }});
    EventConstants::SPAWN_THREE_POWERUPS.AddListener({this, &RoadController::SpawnThreeSequentialPowerUps});
    CalculateTotalPlatformsPerTheme();
}

void RoadController::OnStart() {
    PlatformController::GetInstance().Initdata();
    // The stored flag can only switch the tutorial off; when it is zero, the scene's setting
    // stands.
    if (engine::Preferences::GetInt("isTuotorial") != 0)
        tutorialEnabled = false;
    roadPoolController->CreatePools(false);
}

void RoadController::OnUpdate() {
    if (initialized || !themeReady())
        return;
    initialized = true;
    Reset();
}

bool RoadController::themeReady() const {
    return roadPoolController->themeReady();
}

void RoadController::OnGameOverScreen() {
    firstTunnel = true;
    tunnelCount = 0;
    Reset();
}

// `Reset` clears `isUsed` with the rest of `road`, so a second call before the next run is
// prepared does nothing.
void RoadController::ResetIfUsed() {
    if (road.isUsed)
        Reset();
}

// Until the theme is ready nothing is touched, and the road that stands remains.
void RoadController::Reset() {
    if (!themeReady())
        return;
    const auto game = GameController::GetInstance();
    // This wipes all progress, so it must come before the lines that fill in single fields.
    road = {};
    road.segmentSpawnCount = GetPlatformCount(CurrentPlatformType());
    road.createdCells = tutorialEnabled ? FIRST_TUTORIAL_CELL_NUMBER : 0;
    IsTutorialRoadInitialised = false;
    enableTutorialCoins = false;
    tunnelStartIndex = tunnelEndIndex = 0;
    staticObjectDistanceToRemove = STATIC_OBJECT_DISTANCE_TO_REMOVE;
    movingObstacleProbability = game->IsAnyTutorialOn() ? 0 : MOVING_OBSTACLE_PROBABILITY;

    // Laying comes after this: it frees the records and clears `newestCell`, without which the
    // opening tile would be joined to the old road.
    ReleaseAllCells();
    CarpetSpawnManager::GetInstance()->ResetGates();
    FeatherCollectGamePlayManager::GetInstance()->ResetGates();
    EnterCity(EnvironmentManager::SelectedCity());
    CreateCell(Opening_Tile, NORTH);
    if (game->tutorialEnabled) {
        UserDetail::Profile().sorrikActivatedTime.clear();
        CreateTutorialChunk();
    }
    // In a new player's first run it follows the gestures; a player who did not get that far has it in the next.
    // Either way the road is laid no further ahead than usual.
    const int powerUpCells = game->powerUpTutorialEnabled ? CreatePowerUpTutorial() : 0;
    if (game->tutorialEnabled) {
        // An ordinary road starts with 1 + 4 = 5 cells. The gestures alone make 6, one too many;
        // with the power-up lesson there are 9, four too many. The offset is 1 or 1 + 3 = 4, so
        // that many later calls lay nothing and the usual lead is restored.
        road.tutorialOffsetCount = 1 + powerUpCells;
        IsTutorialRoadInitialised = true;
        return;
    }
    // The lesson's cells count towards the four: after three of them one random cell is added.
    for (int i = powerUpCells; i < numCellsToGen; ++i)
        CreateRandomCell();
}

void RoadController::ResetRoadSpawnValues() {
    road.spawnCount = 0;
    road.currentPattern.clear();
    road.lastValue = -1;
    enableTutorialCoins = false;
}

void RoadController::SetMovingObstacleProbability(float probability) {
    movingObstacleProbability = std::clamp(probability, 0.0f, 1.0f);
}

void RoadController::CreateTutorialChunk() {
    // `CreateNewCell` is called directly, so these tiles are not dressed with random items.
    for (const cellType type : {I_Tile_Tutorial_Swipe_Up_1, I_Tile_Tutorial_Swipe_Right_1, I_Tile_Tutorial_Swipe_Left_1,
                                I_Tile_Tutorial_Swipe_Down_1, I_Tile_Tutorial_PowerUp})
        CreateNewCell(type, NORTH);
}

int RoadController::CreatePowerUpTutorial() {
    // Plain road first, for as long as the carpet of the gestures' last lesson flies; then the lesson itself.
    for (int plain = 0; plain < POWERUP_TUTORIAL_RUN_UP; ++plain)
        CreateCell(I_Tile_Tutorial_Flying_Carpet, NORTH);
    // The run-up and the lesson use the same tile type, and this flag tells them apart. It is
    // raised only while the lesson's tile is being created.
    enableTutorialCoins = true;
    if (CreateNewCell(I_Tile_Tutorial_Flying_Carpet, NORTH))
        PowerupsController::GetInstance()->AttachTutorialPowerUp(*newestCell);
    enableTutorialCoins = false;
    return POWERUP_TUTORIAL_RUN_UP + 1;
}

void RoadController::CreateRandomCell() {
    if (tutorialEnabled && road.tutorialOffsetCount > 0) {
        --road.tutorialOffsetCount;
        return;
    }
    // The new cell continues in the direction of the newest one, so the opening tile must already
    // be laid. `ERROR` means that there is nothing to lay.
    if (const cellType type = GetRoadCellToSpawn(); type != ERROR)
        CreateCell(type, newestCell->direction);
}

void RoadController::CreateCell(cellType type, cellDirection cellDir) {
    // Success is tested first: after a failure `newestCell` is still the earlier cell, which would
    // be dressed a second time.
    if (CreateNewCell(type, cellDir) && newestCell->HasObstacles() && !IsTutorial(type))
        SpwanChunkItems(*newestCell);
}

bool RoadController::CanCreateCell(cellType type) {
    return roadPoolController->CanFetchTile(type) && FreeRecord();
}

// `inUse` alone marks a record as taken, and it is set in `Initialise`; two calls before that
// return the same record.
RoadCell* RoadController::FreeRecord() {
    const auto record = std::ranges::find(roadCells, false, &RoadCell::inUse);
    return record != roadCells.end() ? &*record : nullptr;
}

bool RoadController::CreateNewCell(cellType type, cellDirection cellDir) {
    // Both counters advance even when no record or tile is free, so they count attempts rather
    // than cells laid.
    ++road.cellsAttempted;
    ++road.createdCells;
    RoadCell* cell = FreeRecord();
    // The record is sought first, so that no tile is taken from the pool without a cell to hold
    // it.
    const IPoolItem* item = cell ? roadPoolController->FetchTile(type) : nullptr;
    if (!item)
        return false;

    Object& tile = *item->templateInstance();
    const auto variation = tile.Get<RoadVariationController>();
    if (variation) {
        variation->environmentSelector->CurrentTheme();
        MarkTunnelPieces(type, *variation);
    }
    // The subset is taken and set back to A in one step, so a request for B holds for a single
    // cell.
    cell->Initialise(tile, newestCell ? RoadCell::GetRelativeMeshPosition(*newestCell) : ROAD_START, cellDir, type,
                     std::exchange(roadPoolController->subSet, RoadThemeSubSet::A), newestCell,
                     variation ? variation->segmentManager : nullptr, tile.GetInChildren<SegmentNameController>());
    newestCell = cell;
    return true;
}

// Must run while `newestCell` is still the preceding cell. The end of a tunnel shows only when
// another kind of tile follows, so the last piece is marked afterwards: three tunnel tiles are
// first set to First, Middle, Middle, and the next plain tile changes the third to Last. A tunnel
// of one tile goes from First to Last.
void RoadController::MarkTunnelPieces(cellType type, RoadVariationController& variation) {
    const bool followsTunnel = newestCell && IsTunnel(newestCell->type);
    if (IsTunnel(type)) {
        if (!followsTunnel) {
            Log::Print("[TunnelStart] ::: {}", road.platformSequenceIndex);
            tunnelStartIndex = 0;
        }
        variation.environmentSelector->SetRoadChunkPos(followsTunnel ? TunnelPos::Middle : TunnelPos::First);
        return;
    }
    if (followsTunnel)
        newestCell->mesh->Get<RoadVariationController>()->environmentSelector->SetRoadChunkPos(TunnelPos::Last);
    tunnelCount = 0;
    maxTunnelCount = -1;
    tunnelStartIndex = tunnelEndIndex = 0;
}

// Free records pass the test, so a road without cells also gives true.
bool RoadController::HasOnlyTunnelCells() const {
    return std::ranges::all_of(roadCells, [](const RoadCell& cell) { return !cell.inUse || cell.isTunnelInterior; });
}

// Cells still ahead are not yet visited and stay. The cell passed in is spared even if its
// `current` flag is not set.
void RoadController::ReleaseCells(const Ref<RoadCell>& current) {
    for (RoadCell& cell : roadCells)
        if (cell.inUse && cell.visited && !cell.current && &cell != current.Get())
            ReleaseCell(cell);
}

void RoadController::ReleaseAllCells() {
    roadPoolController->ReleaseAllTiles();
    for (RoadCell& cell : roadCells)
        ReleaseCell(cell);
    newestCell = nullptr;
}

// The tile and the items are handed back before `Reset`, which forgets them. `ReleaseAllCells`
// also passes free records, which have no mesh, hence the test.
void RoadController::ReleaseCell(RoadCell& cell) {
    if (cell.mesh)
        roadPoolController->ReleaseTile(cell);
    ReleaseItems(cell);
    cell.Reset();
}

} // namespace game
