/*
 * Checks where coin sets are placed, how far a coin can be from the runner and still be taken, and
 * what happens to sound, counter and total afterwards. The pattern test calls the placement
 * function directly, while the others put coins at offsets from a running, immortal runner. One
 * Look then decides on them at an exact distance. Totals are compared with a value read
 * beforehand, since the run may already have earned coins.
 */
#include "engine/ui/Rect.h"
#include "game/hud/run/UIHandler.h"
#include "game/track/PickupTest.h"
#include "game/track/coins/CoinSetController.h"
#include "game/track/coins/CoinsController.h"

#include <numeric>

namespace game {
namespace {

using enum CoinsController::CoinType;
using Placements = std::vector<CoinsController::Placement>;

TEST(CoinPatternTest, SetsGoWhereThereIsRoom) {
    std::vector<int> all(27);
    std::iota(all.begin(), all.end(), 0);
    // Points count three to a row, so 1, 4, 7 and so on up to 25 are the middle lane alone. That
    // leaves room for a straight set at 4 but for no slant.
    const std::pair<std::vector<int>, Placements> cases[] = {
        {all, {{4, Slant_Straight}, {5, Straight}}},
        {{1, 4, 7, 10, 13, 16, 19, 22, 25}, {{4, Straight}}},
        {{20, 22, 23, 25, 26}, {{23, Slant}}},
        // From the left lane a slant would leave the road.
        {{0, 2, 3, 5}, {}},
        {{}, {}},
    };
    for (const auto& [freePoints, expected] : cases)
        EXPECT_EQ(CoinsController::SpawnCoinPosition(freePoints), expected) << testing::PrintToString(freePoints);
}

class CoinsTest : public PickupTest {
protected:
    CoinController& CoinAt(const Vec3& offset, std::string_view layer = "Default") {
        Object& coin = Load(fmt::format(R"(<Use file="templates/coins/coin" layer="{}"/>)", layer));
        coin.SetPosition(runner->Position() + offset);
        return *coin.Get<CoinController>();
    }
    static Object& Load(const std::string& xml) { return engine::Template::FromText(xml).Instantiate(); }
};

TEST_F(CoinsTest, TheReachDependsOnThePowerUp) {
    // The coin's object is switched off before IsShown is read, so it cannot disturb the next
    // check. A coin that was not taken still reports itself as shown then, because IsShown does
    // not follow the object's active state.
    const auto isTaken = [&](const Vec3& offset) {
        CoinController& coin = CoinAt(offset);
        Look();
        coin.GetObject().SetActive(false);
        return !coin.IsShown();
    };
    EXPECT_TRUE(isTaken({0.3f, 0, 0}));
    EXPECT_TRUE(isTaken({0, 0, -0.8f}));
    // The sideways reach ends between 0.3 and 0.33, and a coin 3 below is out of reach until the
    // super jump starts.
    EXPECT_FALSE(isTaken({0.33f, 0, 0}));
    EXPECT_FALSE(isTaken({0.3f, -3, 0}));

    runner->StartSuperJump();
    EXPECT_TRUE(isTaken({0.3f, -3, 0}));

    runner->StartRocket();
    // In flight even a coin at the runner's own position is left alone, while one on the Invisible
    // layer is taken from 0.4 away, beyond the normal reach.
    EXPECT_FALSE(isTaken({0, 0, 0}));
    CoinController& flightCoin = CoinAt({0.4f, 0, 0}, "Invisible");
    Look();
    EXPECT_FALSE(flightCoin.IsShown());
}

TEST_F(CoinsTest, TheMagnetPullsWhatIsInRangeAndReportsItOnce) {
    // Hiding the coins already on the road keeps the magnet from pulling them too, which would
    // spoil the count of one.
    for (const auto& coin : engine::FindComponents<CoinController>())
        coin->EnableMesh(false);
    int pulled = 0;
    EventConstants::CoinCollectedFromMagnet.AddListener({this, [&] { ++pulled; }});
    const CoinController& near = CoinAt({2.5f, 0, 0});
    const CoinController& far = CoinAt({3, 0, 0});
    const double coinsBefore = Number("run.coins");

    runner->StartMagnet();
    for (int step = 0; step < 60; ++step)
        Look();

    EXPECT_FALSE(near.IsShown());
    EXPECT_TRUE(far.IsShown());
    EXPECT_EQ(pulled, 1);
    EXPECT_EQ(Number("run.coins"), coinsBefore + 1);
}

TEST_F(CoinsTest, AStreakRaisesThePitchUntilAPause) {
    const auto chime = CoinsController::GetInstance()->GetComponent<engine::AudioSource>();
    runner->SetEnabled(false);
    // A pause of 0.65 seconds ends a streak, so one second is enough to start from the normal
    // pitch.
    Play("wait 1");
    for (int coin = 0; coin < 10; ++coin) {
        CoinController::CoinEvent.Raise(CoinController::CoinValue::One, Vec3(0));
        Play("wait 0.1");
    }
    EXPECT_NEAR(chime->pitch, 1.5f, 0.001f);
    Play("wait 0.65");
    EXPECT_EQ(chime->pitch, 1);
}

TEST_F(CoinsTest, ACoinTakenByTheSorrikFliesToTheCounterWithoutBeingCounted) {
    runner->SetEnabled(false);
    const Object& counter = UIHandler::Instance()->CoinDestination()->GetObject();
    // Taken before the coin is collected, this count is the index at which the new marker will be
    // appended: with 2 children the marker is child 2.
    const int children = counter.ChildCount();
    const double coinsBefore = Number("run.coins");

    CoinAt({0, 0, 5}).CollectCoin();
    const Ref<Object> marker = counter.Child(children);
    const float way = glm::distance(marker->Position(), counter.Position());
    Play("wait 0.5");
    EXPECT_LT(glm::distance(marker->Position(), counter.Position()), way / 2);
    Play("wait 0.2");
    // The reference turns false once the marker has been destroyed at the end of its flight.
    EXPECT_FALSE(marker);
    EXPECT_EQ(Number("run.coins"), coinsBefore);
}

TEST_F(CoinsTest, SetsFollowTheRoadAndComeBackWhole) {
    Play("auto 115");
    ASSERT_GT(runner->Position().z, 1000);
    int coins = 0;
    for (int ahead = 2; ahead <= 4; ++ahead) {
        const RoadCell& cell = CellAhead(ahead);
        for (const Ref<Object>& set : cell.coinObject) {
            for (const auto& coin : set->Get<CoinSetController>()->Coins()) {
                ++coins;
                EXPECT_TRUE(coin->IsShown());
                EXPECT_NEAR(coin->GetObject().Position().y, 2.07f, 0.001f);
                // The tolerance of 13.5 around the middle of a 27 long cell accepts anything from
                // the cell's start to its end.
                EXPECT_NEAR(coin->GetObject().Position().z, cell.position.z + 13.5f, 13.5f);
            }
        }
    }
    // Without this the loops above would also pass on a road that has no coins.
    EXPECT_GT(coins, 0);
    EXPECT_GT(Number("run.coins"), 20);
}

} // namespace
} // namespace game
