/*
 * Turns a reusable record into a live piece of road and back again. `Initialise` places the tile
 * and links the cell to the one before it, and `Reset` drops the links and the lists of items. The
 * direction drives the rest: `WayOut` reduces it to one side, from which the next and the previous
 * cell are looked up, and the far edge computed from it is where the following tile goes.
 */
#include "game/track/road/RoadCell.h"

#include "engine/base/Random.h"

namespace game {

using enum RoadCell::cellDirection;

void RoadCell::Initialise(Object& tile, const Vec3& pos, cellDirection dir, cellType tileType, RoadThemeSubSet subSet,
                          Ref<RoadCell> previous, Ref<SegmentManager> segments, Ref<SegmentNameController> names) {
    mesh = tile;
    position = pos;
    direction = dir;
    type = tileType;
    roadThemeSubSet = subSet;
    tile.SetPosition(pos);
    tile.SetRotation(GetMeshOrientation(dir, tileType));

    // Old links are cleared before `AssignPrevious`, which sets `neighbourS`; the other order
    // would wipe the new link.
    neighbourN = neighbourE = neighbourS = neighbourW = nullptr;
    AssignPrevious(previous);
    visited = current = isTunnelInterior = false;
    inUse = true;
    segmentManager = segments;
    segmentNames = names;
}

// Asking with `invalid` makes a T answer `invalid`, so a junction is not linked here. Corners that
// end northwards, such as `east_north`, are.
void RoadCell::AssignPrevious(Ref<RoadCell> previous) {
    if (!previous || previous->WayOut(invalid) != north)
        return;
    previous->neighbourN = this;
    neighbourS = previous;
}

// Only references are dropped. The tile and the items must go back to their pools first, while the
// record can still name them.
void RoadCell::Reset() {
    visited = current = inUse = isTunnelInterior = false;
    FeathersToRevive = CarpetCollectible = false;
    neighbourN = neighbourE = neighbourS = neighbourW = nullptr;
    mesh = nullptr;
    segmentManager = nullptr;
    obstacleObject.clear();
    coinObject.clear();
    powerupType.clear();
    ResetLanes();
}

void RoadCell::ResetLanes() {
    leftLaneObstacles.clear();
    midLaneObstacles.clear();
    rightLaneObstacles.clear();
}

// The pointer leads to the cell's own list, so changes made through it change the cell.
std::vector<Ref<Obstacles>>* RoadCell::GetObstaclesFromLane(Lane lane) {
    switch (lane) {
        case Lane::Left: return &leftLaneObstacles;
        case Lane::Middle: return &midLaneObstacles;
        case Lane::Right: return &rightLaneObstacles;
    }
    return nullptr;
}

int RoadCell::GetObstaclesCountFromLane(Lane lane) {
    const auto* obstacles = GetObstaclesFromLane(lane);
    return obstacles ? static_cast<int>(obstacles->size()) : 0;
}

Ref<RoadCell> RoadCell::GetNext(cellDirection pending) const {
    return Neighbour(WayOut(pending));
}

// For a cell heading north the way out is north, its opposite is south, and the answer is
// `neighbourS`.
Ref<RoadCell> RoadCell::GetPrevious(cellDirection pending) const {
    return Neighbour(GetOppositeDirection(WayOut(pending)));
}

// The links of `other` are searched, not those of this cell, so a link held only on this side does
// not count.
bool RoadCell::IsNeighbourOf(const RoadCell& other) const {
    return std::ranges::any_of(std::array{north, east, south, west},
                               [&](cellDirection side) { return other.Neighbour(side).Get() == this; });
}

Ref<RoadCell> RoadCell::Neighbour(cellDirection side) const {
    switch (side) {
        case north: return neighbourN;
        case east: return neighbourE;
        case south: return neighbourS;
        case west: return neighbourW;
        default: return nullptr;
    }
}

// A corner leaves by the second part of its name. A T accepts only its two arms: `north_T` with
// `pending` north gives `invalid`, and `GetNext` is then empty.
RoadCell::cellDirection RoadCell::WayOut(cellDirection pending) const {
    // clang-format off
    switch (direction) {
    case north: case east_north: case west_north: return north;
    case east: case north_east: case south_east: return east;
    case south: case east_south: case west_south: return south;
    case west: case north_west: case south_west: return west;
    case north_T: case south_T: return pending == east || pending == west ? pending : invalid;
    case east_T: case west_T: return pending == north || pending == south ? pending : invalid;
    default: return invalid;
    }
    // clang-format on
}

// `percentAcross` is a fraction, not a percentage. A north cell entered at z -12 gives -12 + 0.5 *
// 27 = 1.5 for 0.5. Other directions have a zero step and give the entry point.
Vec3 RoadCell::GetCellProgressPosition(float percentAcross) const {
    return position + GetRelativeMeshPosition(direction) * (percentAcross * LENGTH);
}

RoadCell::cellDirection RoadCell::GetOppositeDirection(cellDirection dir) {
    switch (dir) {
        case north: return south;
        case east: return west;
        case south: return north;
        case west: return east;
        default: return invalid;
    }
}

Vec3 RoadCell::GetRelativeMeshPosition(cellDirection dir) {
    return dir == north ? engine::FORWARD : Vec3(0);
}

// The full length is added: after a north cell at z -12 the next tile goes to z 15.
Vec3 RoadCell::GetRelativeMeshPosition(const RoadCell& cell) {
    return cell.GetCellProgressPosition(1);
}

Quat RoadCell::GetMeshOrientation(cellDirection dir, cellType tileType) {
    const bool canTurn = tileType == cellType::I_Tile_Ak_ChunkType_Desert1_Variation_1 ||
                         tileType == cellType::I_Tile_OpeningTile || tileType == cellType::I_Tile_TunnelInterior;
    return canTurn && (dir == east || dir == west) ? engine::FromEuler({0, 90, 0}) : engine::NO_ROTATION;
}

// The sides offered are those that the road does not use. `north_east` is entered from behind and
// left to the right, which leaves ahead and left.
Vec3 RoadCell::GetValidDecoDirection(const RoadCell& cell) {
    constexpr Vec3 ahead = engine::FORWARD, behind{0, 0, -1}, right = engine::RIGHT, left{-1, 0, 0};
    const bool second = engine::Random::Value() >= 0.5f;
    // clang-format off
    switch (cell.direction) {
    case north: case south: return second ? right : left;
    case east: case west: return second ? behind : ahead;
    case north_east: case west_south: return second ? left : ahead;
    case north_west: case east_south: return second ? right : ahead;
    case south_east: case west_north: return second ? left : behind;
    case south_west: case east_north: return second ? right : behind;
    case north_T: return ahead;
    case south_T: return behind;
    case east_T: return right;
    case west_T: return left;
    default: return Vec3(0);
    }
    // clang-format on
}

} // namespace game
