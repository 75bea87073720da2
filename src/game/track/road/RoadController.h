#pragma once

#include "game/track/obstacles/ObstacleType.h"
#include "game/track/road/RoadData.h"
#include "game/track/road/RoadSettings.h"

#include <array>

namespace game {

class RoadObjectsPoolController;
class RoadVariationController;
class SegmentController;

/// Builds the endless road: keeps four cells laid ahead of the runner, dresses each new one, and hands the passed
/// ones back to their pools.
class RoadController : public Component {
public:
    using cellType = RoadCell::cellType;
    using cellDirection = RoadCell::cellDirection;

    static constexpr int MaxCells = 10;

    /// The road that stands is the tutorial's.
    static inline Global<bool> IsTutorialRoadInitialised;

    static Ref<RoadController> GetInstance() { return engine::FindSingleton<RoadController>(); }

    static bool IsTunnel(cellType type);
    static bool IsTutorial(cellType type);
    static bool IsSpecialObstacles(ObstacleType type);
    /// The gap along the road between the far end of one and the near end of the other.
    static float ObstacleBoundDistance(const Object& obs1, const Object& obs2);
    /// Any index in [minValue, maxValue) but the last one drawn, which is -1 at first.
    static int GetCellIndex(int minValue, int maxValue, int lastValue);
    static int GetMetroCellIndex(int lastValue);

    /// Builds the road from scratch, in the city that the player has chosen. The opening tile is the first record.
    void Reset();
    /// The same, unless no run has begun on the road that stands.
    void ResetIfUsed();
    void ResetTutorialRoad() { Reset(); }
    void OnGameOverScreen();
    void ResetRoadTheme();
    void ResetRoadSpawnValues();

    /// The runner calls this on entering a cell, and then `ReleaseCells`.
    void CreateRandomCell();
    void CreateCell(cellType type, cellDirection cellDir);
    bool CanCreateCell(cellType type);
    void CreateTutorialChunk();
    /// Returns how many cells long the stretch is.
    int CreatePowerUpTutorial();
    /// Releases every cell that the runner has passed.
    void ReleaseCells(const Ref<RoadCell>& current);
    /// Takes one obstacle off its cell and back to its pool.
    void RemoveObstacle(Object& obstacle);

    /// A record without a sequence leaves the cities in their order.
    void SetRoadData(const RoadData& data);
    void SetMovingObstacleProbability(float probability);
    float GetMovingObstacleProbability() const { return movingObstacleProbability; }
    void SetStaticObjDistToRemove(int distance) { staticObjectDistanceToRemove = distance; }

    bool themeReady() const;
    bool HasOnlyTunnelCells() const;
    Ref<RoadCell> lastCreatedCell() const { return newestCell; }
    int TunnelCount() const { return tunnelCount; }
    int MaxTunnelCount() const { return maxTunnelCount; }
    bool FirstTunnel() const { return firstTunnel; }
    int totalCellsSinceLastThemeChange() const { return road.cellsAttempted; }

    std::array<RoadCell, MaxCells> roadCells;
    /// The first road has been built.
    bool initialized = false;
    /// Read by a tutorial tile as it appears.
    bool enableTutorialCoins = false;
    /// The first and the last place in the platform sequence of the tunnel that is about to be laid.
    int tunnelStartIndex = 0;
    int tunnelEndIndex = 0;
    PowerupType lastSpawnedPowerupType = PowerupType::NONE;

private:
    /// How far the laying of one road has come.
    struct Progress {
        bool isUsed = false;
        int cellsAttempted = 0;
        /// The number that lamps, carpets and feathers know their cell by.
        int createdCells = 0;
        /// Calls of `CreateRandomCell` to let pass, since the tutorial lays more cells than are kept ahead.
        int tutorialOffsetCount = 0;

        RoadPatternScriptableObject::Pattern currentPattern;
        int lastValue = -1;
        int spawnCount = 0;
        int citySequenceIndex = 0;

        int platformSequenceIndex = 0;
        /// Cells left to the current kind of platform.
        int segmentSpawnCount = 0;
        std::string lastCreatedPlatform;
    };

    // RoadController.cpp
    void Bind(Binder& scene) override;
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnRunPrepared() { road.isUsed = true; }
    bool CreateNewCell(cellType type, cellDirection cellDir);
    RoadCell* FreeRecord();
    void MarkTunnelPieces(cellType type, RoadVariationController& variation);
    void ReleaseAllCells();
    void ReleaseCell(RoadCell& cell);

    // RoadControllerSequence.cpp
    cellType GetRoadCellToSpawn();
    const RoadPatternScriptableObject& CityPatterns() const;
    void ChangeRoadTheme();
    void EnterCity(GameplayRoadTheme city);
    const RoadThemeScriptableObject& Settings() const;
    void CalculateTotalPlatformsPerTheme();
    PlatformTypes CurrentPlatformType() const;
    int GetPlatformCount(PlatformTypes type) const { return Settings().GetPlatformCount(type); }
    std::string TakeNextPlatform();
    void IncrementPlatformIndex();
    void CheckTotalMetroSequenceCount();

    // RoadControllerItems.cpp
    void SpwanChunkItems(RoadCell& cell);
    void SpawnObstacle(RoadCell& cell, const std::string& platform);
    void PlaceObstacle(RoadCell& cell, SegmentController& grid, const ObstacleSpawnDetail& detail);
    void SpawnThreeSequentialPowerUps();
    static void ReleaseItems(RoadCell& cell);

    Ref<RoadObjectsPoolController> roadPoolController;
    RoadPatternScriptableObject jeddahChunk, DammamChunk, Al_KharjChunk, TabukChunk, RiyadhChunk;
    bool tutorialEnabled = false;
    std::vector<std::string> roadSequence{"J", "D", "A", "T"};
    int totalPlatformCount = 0;

    Progress road;
    Ref<RoadCell> newestCell;
    int tunnelCount = 0;
    int maxTunnelCount = 0;
    bool firstTunnel = true;
    int staticObjectDistanceToRemove = 0;
    float movingObstacleProbability = 0;
};

} // namespace game
