/*
 * Sends the runner into placed obstacles and checks whether it dies, stumbles or passes.
 * CollisionTest repeats its cases at speeds 8, 13 and 18, because contact must not depend on how
 * far a step carries the runner. A typical case places an obstacle, lets Approach bring the runner
 * near, swipes, lets Pass carry it beyond, reads Outcome and then calls Recover. ContactTest
 * covers events, the carpet and invisibility without varying the speed.
 */
#include "game/core/runner/RunnerTest.h"

#include "game/core/chaser/ChaserController.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"

namespace test {
namespace {

using game::PlayerLane;
namespace bus = game::EventConstants;

/// Vehicles drive 0.13 a step.
constexpr float TRAFFIC_SPEED = 7.8f;

class CollisionTest : public RunnerTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        RunnerTest::SetUp();
        // Set after the base's set-up, so that the test's parameter has the last word on the
        // speed.
        speed = static_cast<float>(GetParam());
    }

    // Stops when the obstacle is the given number of seconds away. A vehicle that drives adds its
    // own speed: at 13 the gap closes by 20.8 a second, so 0.25 seconds leave 5.2 units. Negative
    // seconds stop the runner beyond the obstacle's position.
    void Approach(const game::Obstacles& obstacle, float seconds) {
        const float closingSpeed = speed + (obstacle.canMove ? TRAFFIC_SPEED : 0);
        RunUntil([&] { return obstacle.GetObject().Position().z - At().z <= closingSpeed * seconds; });
    }
    /// Runs until the obstacle is left behind, and returns the greatest height on the way.
    float Pass(const game::Obstacles& obstacle, float length = 17) {
        float highest = 0;
        RunUntil([&] {
            highest = std::max(highest, At().y);
            // Death has to end the wait too, since a runner that no longer advances would never
            // get beyond the obstacle.
            return Runner().IsDyingOrDead() || At().z > obstacle.GetObject().Position().z + length;
        });
        return highest;
    }
    static bool HasStumbled() { return game::GameController::GetInstance()->dadChaserController->IsChaserBehind(); }
    // Death outranks a stumble and is named by its reason. A stumble is recognised by the chaser
    // being close behind, so it has to be read before Recover.
    static std::string Outcome() {
        if (Runner().IsDyingOrDead())
            return std::string(engine::EnumName(Runner().deathReason));
        return HasStumbled() ? "stumbles" : "passes";
    }
};

INSTANTIATE_TEST_SUITE_P(Speed, CollisionTest, ::testing::Values(8, 13, 18), ::testing::PrintToStringParamName());

TEST_P(CollisionTest, EachObstacleAnswersToItsOwnMove) {
    // The expected outcome for a runner that does nothing, swipes up or swipes down.
    struct Row {
        std::string obstacle, running, jumping, rolling;
    };
    const Row rows[] = {
        {"barricade_low", "HitBarricade", "passes", "HitBarricade"},
        {"barricade_middle", "HitBarricade", "passes", "passes"},
        {"barricade_upper", "HitBarricade", "HitBarricade", "passes"},
        {"road_block", "HitRoadBlock", "passes", "HitRoadBlock"},
        {"stumble_barrier", "stumbles", "stumbles", "passes"},
        {"speed_bump", "stumbles", "passes", "stumbles"},
        {"car", "HitVehicle", "passes", "HitVehicle"},
        {"bus", "HitVehicle", "HitVehicle", "HitVehicle"},
        {"metro_4", "HitVehicle", "HitVehicle", "HitVehicle"},
        {"moving_car", "HitMovingVehicle", "passes", "HitMovingVehicle"},
        {"moving_truck", "HitMovingVehicle", "HitMovingVehicle", "HitMovingVehicle"},
        {"moving_metro_5", "HitMovingVehicle", "HitMovingVehicle", "HitMovingVehicle"},
        {"bus_ramp", "passes", "passes", "passes"},
        {"metro_ramp", "passes", "passes", "passes"},
        {"moving_metro_ramp", "passes", "passes", "passes"},
    };
    const auto attempt = [&](const std::string& name, std::optional<game::InputAction> gesture) {
        const game::Obstacles& obstacle = Place(name, 25);
        // A jump needs the longer lead because it peaks half a second after the swipe. At speed 8
        // it starts 4 units before the obstacle, while a roll starts 2 units before it.
        Approach(obstacle, gesture == swipeUp ? 0.5f : 0.25f);
        if (gesture)
            Swipe(*gesture);
        Pass(obstacle);
        const std::string outcome = Outcome();
        // Clears up after this attempt, so that a death or stumble does not colour the next one.
        Recover();
        return outcome;
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.obstacle);
        EXPECT_EQ(attempt(row.obstacle, std::nullopt), row.running);
        EXPECT_EQ(attempt(row.obstacle, swipeUp), row.jumping);
        EXPECT_EQ(attempt(row.obstacle, swipeDown), row.rolling);
    }
}

TEST_P(CollisionTest, ACarCanBeJumpedEarlyOrLate) {
    // At speed 8 these leads put the take-off between about 2.9 and 5.6 units before the car.
    for (const float lead : {0.36f, 0.45f, 0.6f, 0.7f}) {
        const game::Obstacles& car = Place("car", 20);
        Approach(car, lead);
        Swipe(swipeUp);
        Pass(car);
        EXPECT_FALSE(Runner().IsDyingOrDead()) << lead;
        Recover();
    }
}

TEST_P(CollisionTest, ARampLeadsOntoATrainAndAlongTheRoofsBeyond) {
    BusCounter landings(bus::LandOnMetroTop);
    // The ramp's position, from which all later distances count. Both trains are placed 15 units
    // after it, side by side in the middle and right lanes.
    const float start = At().z + 10;
    Place("metro_ramp", 10);
    Place("metro_5", 25);
    Place("metro_5", 25, PlayerLane::Right);

    RunTo(start + 12);
    EXPECT_NEAR(At().y, BUS_ROOF + 0.13f, 0.14f);
    EXPECT_EQ(landings.count, 1);
    RunTo(start + 18);
    // Changes lanes on top of the trains, so the runner must keep its height while crossing from
    // one roof to the other.
    Swipe(swipeRight);
    RunTo(start + 29);
    EXPECT_NEAR(At().y, BUS_ROOF + 0.13f, 0.14f);
    EXPECT_NEAR(At().x, 1.5f, 0.05f);
    RunTo(start + 38);
    EXPECT_NEAR(At().y, ROAD, 0.02f);
    EXPECT_EQ(Outcome(), "passes");
}

TEST_P(CollisionTest, ALaneChangeOntoTheMiddleOfARampClimbsIt) {
    const game::Obstacles& ramp = Place("bus_ramp", 10, PlayerLane::Left);
    // Two units past the ramp's position in the next lane, so the swipe enters the ramp from the
    // side and not at its foot. At speed 8 this is -0.25 seconds.
    Approach(ramp, -2 / speed);
    Swipe(swipeLeft);
    EXPECT_GE(Pass(ramp), BUS_ROOF - 0.01f);
    EXPECT_EQ(Outcome(), "passes");
}

TEST_P(CollisionTest, OnlyASuperJumpReachesTheRoofOfABus) {
    const game::Obstacles& train = Place("metro_5", 20);
    Approach(train, 0.6f);
    // The super jump has to be on before the swipe, as an ordinary jump ends in HitVehicle at a
    // bus.
    Runner().StartSuperJump();
    Swipe(swipeUp);
    EXPECT_GT(Pass(train), BUS_ROOF);
    EXPECT_EQ(Outcome(), "passes");
}

TEST_P(CollisionTest, ASwipeIntoTheSideOfATrainBouncesBackAndNeverEntersIt) {
    // The runner is already one unit past the train's position in the lane beside it, so the swipe
    // meets its side and not its front.
    Approach(Place("metro_5", 5, PlayerLane::Right), -1 / speed);
    float nearest = 0;
    // The second swipe comes while the stumble keeps the runner from bouncing again.
    for (int swipe = 0; swipe < 2; ++swipe) {
        Swipe(swipeRight);
        for (int step = 0; step < 12; ++step) {
            Step();
            nearest = std::max(nearest, At().x);
        }
        if (swipe == 0)
            EXPECT_EQ(Runner().CurrentLane(), PlayerLane::Middle);
    }
    // Lanes are 1.5 apart, so the runner must never get even halfway across. The greatest x is
    // kept over every step because the bounce would hide it afterwards.
    EXPECT_LT(nearest, 0.75f);
    EXPECT_EQ(Outcome(), "stumbles");
}

using ContactTest = RunnerTest;

TEST_F(ContactTest, MissionsHearOfBarriersAndBumps) {
    BusCounter dodges(bus::DodgeBarrier), stumbles(bus::StumbleBarrier), cars(bus::BumpIntoCar),
        trains(bus::BumpIntoTrain), caught(bus::FatherCaught);
    // Each obstacle stands 4 units ahead and the run covers 6, enough for one contact. All four
    // end in a capture, and the barrier after the loop adds a stumble but no fifth capture.
    for (const char* name : {"barricade_low", "car", "moving_metro_3", "bus"}) {
        Place(name, 4);
        RunTo(At().z + 6);
        Recover();
    }
    Place("stumble_barrier", 3);
    Swipe(swipeUp);
    RunTo(At().z + 6);
    EXPECT_THAT((std::array{dodges.count, stumbles.count, cars.count, trains.count, caught.count}),
                ::testing::ElementsAre(1, 1, 1, 1, 4));
}

TEST_F(ContactTest, ACrashOnTheCarpetCostsTheObstacleAndTheCarpetOnly) {
    for (const char* name : {"barricade_upper", "road_block", "stumble_barrier", "car", "moving_bus"}) {
        SCOPED_TRACE(name);
        // Made anew for each obstacle, so the count of 1 below belongs to this crash alone.
        BusCounter crashes(bus::CarpetCrashed);
        Swipe(doubleTap);
        const game::Obstacles& obstacle = Place(name, 10);
        RunTo(At().z + 12);
        EXPECT_FALSE(Runner().IsDyingOrDead());
        EXPECT_FALSE(Runner().FlyinCarpetActive());
        EXPECT_FALSE(obstacle.GetObject().IsActive());
        EXPECT_EQ(crashes.count, 1);
    }
}

TEST_F(ContactTest, InvisibilityLastsUntilTheRunnerIsOutOfTheLastTrain) {
    speed = 8;
    Runner().MakeInvisible(false);
    // The first train's position. The second is placed 15 units further on, so the runner is
    // inside it at 29 and out of it at 32.
    const float start = At().z + 20;
    Place("metro_5", 20);
    Place("metro_5", 35);
    RunTo(start + 29);
    EXPECT_TRUE(Runner().isInvisible());
    RunTo(start + 32);
    EXPECT_FALSE(Runner().isInvisible());
    EXPECT_FALSE(Runner().IsDyingOrDead());
}

TEST_F(ContactTest, ARunLeftFromInsideAnObstacleDoesNotMakeTheNextImmortal) {
    Runner().MakeInvisible(false);
    const game::Obstacles& train = Place("metro_5", 5);
    RunUntil([] { return *game::PlayerController::isInsideobject; });

    // The run is abandoned while the runner is still inside the train, so no exit from it can
    // restore the state.
    Runner().Reset();
    EXPECT_FALSE(game::PlayerController::isInsideobject);
    // The train's body must be solid again. Left as a trigger, it would let the next runner
    // through.
    EXPECT_FALSE(train.GetObject().Find("Body")->Get<engine::Collider>()->IsTrigger());
}

} // namespace
} // namespace test
