/*
 * Checks the life of a pickup on the road: being laid, taken, missed or released with its cell,
 * and the gift that comes with a revive. The spawner is shared by the whole game, so the fixture
 * resets it before each test. Cells ahead of the runner are filled by hand, and LookFrom stands in
 * for running up to them.
 */
#include "game/track/PickupTest.h"
#include "game/track/powerups/PowerUpUtils.h"
#include "game/track/powerups/PowerupsController.h"
#include "game/track/powerups/StorePowerup.h"

namespace game {
namespace {

using enum PowerupType;

class PowerupsTest : public PickupTest {
protected:
    PowerupsTest() {
        spawner.Reset();
        EventConstants::MissedPowerUp.AddListener({this, [this](AnalyticsPowerup) { ++misses; }});
    }

    PowerupsController& spawner = *PowerupsController::GetInstance();
    // The spawner has one pickup object for each type, so attaching it to another cell moves this
    // same object.
    PowerupController& magnet = *spawner.GetPowerUp(CoinMagnet);
    int misses = 0;
};

TEST_F(PowerupsTest, APickupNeedsAJumpAndIsMissedOnlyOnce) {
    spawner.AttachPowerUpToCell(CellAhead(1), magnet);
    const Vec3 place = magnet.GetObject().Position();
    for (int step = 0; step < 3; ++step)
        LookFrom({place.x, runner->Position().y, place.z + 0.01f});
    EXPECT_FALSE(runner->magnetActive());
    EXPECT_EQ(misses, 1);

    LookFrom(place - Vec3(0, 0.89f, 0));
    EXPECT_TRUE(runner->magnetActive());
    EXPECT_FALSE(magnet.InUse);
}

TEST_F(PowerupsTest, TheyKeepComingAfterMissesAndDrops) {
    // High above the road the runner misses everything.
    const auto missFor = [&](int cells) {
        misses = 0;
        while (cells-- > 0) {
            // Goes round the four cells ahead, from the fourth to the first, and empties each one
            // before it is filled again.
            RoadCell& cell = CellAhead(1 + cells % 4);
            spawner.ReleasePowerUps(cell);
            if (const auto pickup = spawner.CanSpawnPowerup() ? spawner.GetPowerupTypeToSpawn() : nullptr)
                spawner.AttachPowerUpToCell(cell, *pickup);
            LookFrom({0, 50, 1000});
        }
        return misses;
    };
    // A long warm-up, whose misses do not count because missFor starts again from zero each time.
    missFor(300);
    spawner.AttachThreeSequentialPowerupToCell(CellAhead(2));
    EXPECT_GE(spawner.GetActiveCount(), 2);
    // Four rounds release each of the four cells once, which also drops the pickups laid in
    // sequence.
    missFor(4);
    EXPECT_GT(missFor(100), 12);
}

TEST_F(PowerupsTest, ALaterPlacementOutlivesTheEarlierCellAndTheEarlierEffect) {
    spawner.AttachPowerUpToCell(CellAhead(1), magnet);
    LookFrom(magnet.GetObject().Position());
    spawner.AttachPowerUpToCell(CellAhead(3), magnet);

    // The magnet now belongs to the third cell, so neither releasing the first cell nor the end of
    // the first effect may take it off the road.
    spawner.ReleasePowerUps(CellAhead(1));
    spawner.OnPowerupExit<PowerUp::Magnet>();
    EXPECT_TRUE(spawner.IsActive(magnet));
    EXPECT_EQ(spawner.GetCollectCount<PowerUp::Magnet>(), 2);

    spawner.ReleasePowerUps(CellAhead(3));
    EXPECT_FALSE(magnet.InUse);
}

TEST_F(PowerupsTest, TheReviveGiftIsOneOfTwoOnTheRoadAndNoneOfFive) {
    for (const PowerupType type : {CoinMagnet, SuperJump})
        spawner.AttachPowerUpToCell(CellAhead(2), *spawner.GetPowerUp(type));
    EXPECT_THAT(spawner.GiveChosenPowerUpType(), testing::AnyOf(CoinMagnet, SuperJump));
    spawner.GivePowerUp();
    // Comparing the two flags for inequality means that exactly one of the effects is running.
    EXPECT_NE(runner->magnetActive(), runner->SuperJumpActive());
    EXPECT_EQ(spawner.GetActiveCount(), 1);

    for (const PowerupType type : {FlyingSandal, CoinMagnet, DoubleCoins, ScoreBooster, SuperJump})
        spawner.AttachPowerUpToCell(CellAhead(3), *spawner.GetPowerUp(type));
    EXPECT_EQ(spawner.GiveChosenPowerUpType(), NONE);
    spawner.GivePowerUp();
    // The pickup left over from the second cell was moved and not doubled, so the count is 5 and
    // not 6.
    EXPECT_EQ(spawner.GetActiveCount(), 5);
}

TEST_F(PowerupsTest, DurationsAndUnlocksFollowTheLiveProfile) {
    PowerUpUtils::UpdateLevel(AttributeType::Power);
    EXPECT_EQ(StorePowerup::GetPowerupDuration(SuperJump), 10);
    EXPECT_EQ(StorePowerup::GetPowerupDuration(CoinMagnet), 8);
    EXPECT_EQ(StorePowerup::GetPowerupDuration(Shield), 0);

    for (const int level : {0, 1}) {
        std::vector<Powerup> downloaded = UserDetail::Profile().powerUps;
        for (Powerup& record : downloaded)
            record.level = level;
        // Replacing the whole list destroys the old records, so a lookup that kept a pointer to
        // one would miss the new level.
        UserDetail::Profile().powerUps = std::move(downloaded);
        EXPECT_EQ(StorePowerup::IsPowerupUnlocked(Headstart), level == 1);
    }
}

} // namespace
} // namespace game
