#include "game/core/runner/RunnerTest.h"

namespace test {
namespace {

using game::PlayerLane;

using TrafficTest = RunnerTest;

float Z(const game::Obstacles& obstacle) {
    return obstacle.GetObject().Position().z;
}

TEST_F(TrafficTest, VehiclesSetOffAtTheirDistanceAndKeepTheirSpeed) {
    for (const auto& [name, distance] : {std::pair{"moving_bus", 50}, {"moving_metro_3", 50}, {"moving_metro_5", 60}}) {
        SCOPED_TRACE(name);
        const game::Obstacles& vehicle = Place(name, 70, PlayerLane::Left);
        RunUntil([&] { return vehicle.isMoving; });
        EXPECT_NEAR(Z(vehicle) - At().z, distance, 0.5f);
        const float from = Z(vehicle);
        Run(1);
        EXPECT_NEAR(from - Z(vehicle), 7.8f, 0.01f);
    }
}

TEST_F(TrafficTest, VehiclesWaitWhileTimeIsStoppedAndWhileOutOfSight) {
    const game::Obstacles& unseen = Place("moving_car", -30, PlayerLane::Right);
    const game::Obstacles& vehicle = Place("moving_car", 40, PlayerLane::Left);
    Run(0.5f);
    engine::Time::SetScale(0);
    const float stoppedAt = Z(vehicle);
    Run(1);
    EXPECT_EQ(Z(vehicle), stoppedAt);
    EXPECT_TRUE(vehicle.isMoving);
    EXPECT_FALSE(unseen.isMoving);
}

TEST_F(TrafficTest, AVehicleStopsShortOfAStandingObstacleUntilItIsReused) {
    const game::Obstacles& barrier = Place("road_block", 30, PlayerLane::Left);
    game::Obstacles& vehicle = Place("moving_truck", 45, PlayerLane::Left);
    Run(2);
    EXPECT_FALSE(vehicle.canMove);
    EXPECT_NEAR(Z(vehicle) - Z(barrier), 5.15f, 0.1f);

    vehicle.GetObject().SetActive(false);
    vehicle.GetObject().SetActive(true);
    EXPECT_TRUE(vehicle.canMove);
}

} // namespace
} // namespace test
