#pragma once

#include "game/Engine.h"
#include "game/core/runner/PlayerLane.h"
#include "game/track/collectibles/ItemOfDayType.h"
#include "game/track/powerups/PowerupType.h"

#include <vector>

namespace game {

class Obstacles;
class PowerupController;
class SegmentManager;
class SegmentNameController;

/// The road's lanes are the runner's.
using Lane = PlayerLane;

/// The set of tiles in force when a cell is laid.
enum class RoadThemeSubSet { A, B };

/// One piece of road: a pooled tile, what was put on it, and its links to its neighbours. The road builder reuses a
/// fixed set of these records. A record owns nothing that it lists.
class RoadCell : public engine::Tracked {
public:
    static constexpr float LENGTH = 27;

    /// A corner names the way in, then the way out. At a T the traveller chooses the way out.
    enum class cellDirection {
        // clang-format off
        invalid, random, north, east, south, west,
        north_east, north_west, south_east, south_west, east_north, east_south, west_north, west_south,
        north_T, east_T, south_T, west_T,
        // clang-format on
    };

    enum class cellType {
        I_Tile_Ak_ChunkType_Desert1_Variation_1 = 0,
        I_Tile_OpeningTile = 1,
        I_Tile_Ak_ChunkType_Desert1_Variation_2 = 2,
        I_Tile_Ak_ChunkType_Desert2_Variation_1 = 3,
        I_Tile_Ak_ChunkType_Desert3_Variation_1 = 4,
        I_Tile_Ak_ChunkType_Desert3_Variation_2 = 5,
        I_Tile_Ak_ChunkType_Road1_Variation_1 = 6,
        I_Tile_Ak_ChunkType_Road1_Variation_2 = 7,
        I_Tile_Ak_ChunkType_Road1_Variation_3 = 8,
        I_Tile_Ak_ChunkType_Tunnel1_Variation_1 = 9,
        I_Tile_Ak_ChunkType_Tunnel1_Variation_2 = 10,
        I_Tile_Ak_ChunkType_Tunnel1_Variation_22 = 11,
        I_Tile_ChunkType4_Variation3 = 12,
        I_Tile_ChunkType5_Variation1 = 13,
        I_Tile_ChunkType5_Variation2 = 14,
        I_Tile_ChunkType5_Variation3 = 15,
        I_Tile_Bridge = 16,
        I_Tile_Bridge_End = 17,
        I_Tile_Tunnels = 18,
        I_Tile_TunnelStartEnd = 19,
        I_Tile_TunnelInterior = 20,
        I_Tile_Tutorial_Swipe_Up_1 = 21,
        I_Tile_Tutorial_Swipe_Down_1 = 22,
        I_Tile_Tutorial_Swipe_Left_1 = 23,
        I_Tile_Tutorial_Swipe_Right_1 = 24,
        I_Tile_Dm_ChunkType_Metro1_Variation_1 = 25,
        I_Tile_Dm_ChunkType_Metro1_Variation_2 = 26,
        I_Tile_Dm_ChunkType_Road1_Variation_1 = 27,
        I_Tile_Dm_ChunkType_Road1_Variation_2 = 28,
        I_Tile_Dm_ChunkType_Road1_Variation_3 = 29,
        I_Tile_Dm_ChunkType_Road2_Variation_1 = 30,
        I_Tile_Dm_ChunkType_Road2_Variation_2 = 31,
        I_Tile_Dm_ChunkType_Road2_Variation_3 = 32,
        I_Tile_Dm_ChunkType_Sea1_Variation_1 = 33,
        I_Tile_Dm_ChunkType_Sea1_Variation_2 = 34,
        I_Tile_Dm_ChunkType_Sea1_Variation_3 = 35,
        I_Tile_Dm_ChunkType_Sea2_Variation_1 = 36,
        I_Tile_Dm_ChunkType_Sea2_Variation_2 = 37,
        I_Tile_Dm_ChuckType_Tunnel1_Variation_1 = 38,
        I_Tile_Jd_ChunkType_Metro1_Variation_1 = 39,
        I_Tile_Jd_ChunkType_Metro1_Variation_2 = 40,
        I_Tile_Jd_ChunkType_Port1_Variation_1 = 41,
        I_Tile_Jd_ChunkType_Port1_Variation_2 = 42,
        I_Tile_Jd_ChunkType_Port1_Variation_3 = 43,
        I_Tile_Jd_ChunkType_Road1_Variation_1 = 44,
        I_Tile_Jd_ChunkType_Road1_Variation_2 = 45,
        I_Tile_Jd_ChunkType_Road1_Variation_3 = 46,
        I_Tile_Jd_ChunkType_Sea1_Variation_1 = 47,
        I_Tile_Jd_ChunkType_Sea1_Variation_2 = 48,
        I_Tile_Jd_ChunkType_Sea1_Variation_3 = 49,
        I_Tile_Jd_ChunkType_Sea2_Variation_1 = 50,
        I_Tile_Jd_ChunkType_Sea2_Variation_2 = 51,
        I_Tile_Jd_ChuckType_Tunnel1_Variation_1 = 52,
        I_Tile_Jd_ChuckType_Tunnel1_Variation_2 = 53,
        I_Tile_Rd_ChunkType_Metro1_Variation_1 = 54,
        I_Tile_Rd_ChunkType_Metro1_Variation_2 = 55,
        I_Tile_Rd_ChunkType_Road1_Variation_1 = 56,
        I_Tile_Rd_ChunkType_Road1_Variation_2 = 57,
        I_Tile_Rd_ChunkType_Road1_Variation_3 = 58,
        I_Tile_Rd_ChunkType_Road2_Variation_1 = 59,
        I_Tile_Rd_ChunkType_Road2_Variation_2 = 60,
        I_Tile_Rd_ChunkType_Road3_Variation_1 = 61,
        I_Tile_Rd_ChunkType_Road3_Variation_2 = 62,
        I_Tile_Rd_ChunkType_Road3_Variation_3 = 63,
        I_Tile_Rd_ChuckType_Tunnel1_Variation_1 = 64,
        I_Tile_Tk_ChunkType_Mountain1_Variation_1 = 65,
        I_Tile_Tk_ChunkType_Mountain1_Variation_2 = 66,
        I_Tile_Tk_ChunkType_Mountain2_Variation_1 = 67,
        I_Tile_Tk_ChunkType_Mountain2_Variation_2 = 68,
        I_Tile_Tk_ChunkType_Road1_Variation_1 = 69,
        I_Tile_Tk_ChunkType_Road1_Variation_2 = 70,
        I_Tile_Tk_ChunkType_Road2_Variation_1 = 71,
        I_Tile_Tk_ChunkType_Tunnel1_Variation_1 = 72,
        ERROR = 73,
        Opening_Tile = 74,
        I_Tile_Type_Metro_Variation_1 = 75,
        I_Tile_Type_Metro_Variation_2 = 76,
        I_Tile_Type_Metro_Variation_3 = 77,
        I_Tile_Type_1_Variation_1 = 78,
        I_Tile_Type_1_Variation_2 = 79,
        I_Tile_Type_1_Variation_3 = 80,
        I_Tile_Type_2_Variation_1 = 81,
        I_Tile_Type_2_Variation_2 = 82,
        I_Tile_Type_2_Variation_3 = 83,
        I_Tile_Type_3_Variation_1 = 84,
        I_Tile_Type_3_Variation_2 = 85,
        I_Tile_Type_3_Variation_3 = 86,
        I_Tile_Type_4_Variation_1 = 87,
        I_Tile_Type_4_Variation_2 = 88,
        I_Tile_Type_4_Variation_3 = 89,
        I_Tile_Type_Tunnel_Variation_1 = 90,
        I_Tile_Type_Metro_Variation_4 = 91,
        I_Tile_Tutorial_Flying_Carpet = 92,
        I_Tile_Tutorial_PowerUp = 93,
    };

    /// Makes the record a live cell and moves the tile into place.
    void Initialise(Object& tile, const Vec3& pos, cellDirection dir, cellType tileType, RoadThemeSubSet subSet,
                    Ref<RoadCell> previous, Ref<SegmentManager> segments, Ref<SegmentNameController> names);
    /// Links the two cells, if the previous one is left northwards.
    void AssignPrevious(Ref<RoadCell> previous);
    /// Frees the record. `powerups`, `IsCoinBagAttached` and `DailyTask` are left to those who set them.
    void Reset();
    void ResetLanes();

    /// Null for a value that is not a lane.
    std::vector<Ref<Obstacles>>* GetObstaclesFromLane(Lane lane);
    int GetObstaclesCountFromLane(Lane lane);
    void AddPowerUp(Ref<PowerupController> pickup) { powerups.push_back(std::move(pickup)); }
    /// Whether the tile carries an obstacle grid.
    bool HasObstacles() const { return static_cast<bool>(segmentManager); }
    Ref<SegmentManager> GetSegmentManager() const { return segmentManager; }
    Ref<SegmentNameController> GetSegmentNames() const { return segmentNames; }

    // Empty at the end of the road. `pending` is the way that the traveller means to take at a junction.
    Ref<RoadCell> GetNext(cellDirection pending = cellDirection::north) const;
    Ref<RoadCell> GetPrevious(cellDirection pending = cellDirection::north) const;
    bool IsNeighbourOf(const RoadCell& other) const;

    Vec3 GetCellProgressPosition(float percentAcross) const;
    cellDirection GetCellProgressDirection(float /*percentAcross*/) const { return cellDirection::north; }
    Quat GetCellProgressRotation(float /*percentAcross*/) const { return engine::NO_ROTATION; }

    static cellDirection GetOppositeDirection(cellDirection dir);
    /// The unit step for leaving a cell of that direction.
    static Vec3 GetRelativeMeshPosition(cellDirection dir);
    /// Where the tile after this cell goes.
    static Vec3 GetRelativeMeshPosition(const RoadCell& cell);
    static Quat GetMeshOrientation(cellDirection dir, cellType tileType);
    /// A side of the cell that has room for scenery, drawn at random where there are two.
    static Vec3 GetValidDecoDirection(const RoadCell& cell);

    cellType type = cellType::ERROR;
    Ref<Object> mesh;
    /// The middle of the edge by which the cell is entered.
    Vec3 position{0};
    cellDirection direction = cellDirection::invalid;
    Ref<RoadCell> neighbourN, neighbourE, neighbourS, neighbourW;
    bool visited = false;
    bool current = false;
    bool inUse = false;
    RoadThemeSubSet roadThemeSubSet = RoadThemeSubSet::A;
    bool isTunnelInterior = false;

    std::vector<Ref<Object>> obstacleObject;
    std::vector<Ref<Obstacles>> leftLaneObstacles, midLaneObstacles, rightLaneObstacles;
    std::vector<Ref<Object>> coinObject;
    std::vector<PowerupType> powerupType;
    std::vector<Ref<PowerupController>> powerups;
    ItemOfDayType itemOfDayType = ItemOfDayType::None;
    bool FeathersToRevive = false;
    bool DailyTask = false;
    bool CarpetCollectible = false;
    bool IsCoinBagAttached = false;

private:
    Ref<RoadCell> Neighbour(cellDirection side) const;
    cellDirection WayOut(cellDirection pending) const;

    Ref<SegmentManager> segmentManager;
    Ref<SegmentNameController> segmentNames;
};

} // namespace game
