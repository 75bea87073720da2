/*
 * Road cells are linked through Initialise or by hand, and the tests check which neighbour a
 * traveller gets for a given direction.
 */
#include "game/track/road/RoadCell.h"

#include "support/EngineTest.h"

namespace test {
namespace {

using game::RoadCell;
using enum RoadCell::cellDirection;

class RoadCellTest : public EngineTest {
protected:
    // A cell without a predecessor starts at z 15; any other takes its place from the one before.
    static void Lay(RoadCell& cell, RoadCell::cellDirection direction, RoadCell* previous) {
        const auto position = previous ? RoadCell::GetRelativeMeshPosition(*previous) : engine::Vec3(0, 0, 15);
        cell.Initialise(engine::Object::Create("tile"), position, direction, RoadCell::cellType::Opening_Tile,
                        game::RoadThemeSubSet::A, previous, nullptr, nullptr);
    }

    RoadCell first, second, third;
};

TEST_F(RoadCellTest, CellsLinkOnlyAcrossANorthwardExit) {
    Lay(first, north, nullptr);
    Lay(second, east, &first);
    Lay(third, north, &second);

    EXPECT_EQ(first.GetNext().Get(), &second);
    EXPECT_TRUE(first.IsNeighbourOf(second));
    // A tile is 27 long: 15 + 27 = 42, and half way through the first is 15 + 13.5 = 28.5.
    EXPECT_EQ(second.mesh->Position().z, 42);
    EXPECT_EQ(first.GetCellProgressPosition(0.5f).z, 28.5f);
    EXPECT_FALSE(second.neighbourN);
    EXPECT_FALSE(third.GetPrevious());
}

TEST_F(RoadCellTest, AtAJunctionTheTravellerChooses) {
    first.direction = north_T;
    first.neighbourW = second;
    first.neighbourN = first.neighbourE = third;

    // No way on is given for north, although neighbourN is set. Travelling east means having come
    // from the west, so that neighbour is the previous one.
    EXPECT_FALSE(first.GetNext(north));
    EXPECT_EQ(first.GetNext(west).Get(), &second);
    EXPECT_EQ(first.GetPrevious(east).Get(), &second);
}

} // namespace
} // namespace test
