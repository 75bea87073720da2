/*
 * Checks the weighted draw of power-ups: a pick leaves the pool, and CalculateProbability puts it
 * back with changed weights.
 */
#include "game/track/powerups/PowerupWeights.h"

#include <gmock/gmock.h>

namespace game {

using enum PowerupType;
using testing::ElementsAre;

class PowerupWeightsTest : public testing::Test {
protected:
    PowerupWeightsTest() {
        weights.Reset(
            {.fiveDistributionPercentage{20, 20, 20, 20, 20},
             .fourDistributionPercentage{25, 25, 25, 25},
             .spawnablePowerUps{
                 {FlyingSandal, 30}, {CoinMagnet, 25}, {DoubleCoins, 20}, {ScoreBooster, 15}, {SuperJump, 10}}});
    }

    std::vector<float> Pool() const {
        std::vector<float> pool;
        for (const auto& entry : weights.Pool().Entries())
            pool.push_back(entry.weight);
        return pool;
    }

    PowerupWeights weights;
};

TEST_F(PowerupWeightsTest, APickReturnsToItsPlaceWithHalfItsWeightSharedOut) {
    // The running sums are 30 and 55, so 55 still falls to CoinMagnet. The remaining weights add
    // up to 75, which leaves 76 without a pick.
    EXPECT_EQ(weights.Pick(55), CoinMagnet);
    EXPECT_THAT(Pool(), ElementsAre(30, 20, 15, 10));
    EXPECT_EQ(weights.Pick(76), std::nullopt);

    weights.CalculateProbability(CoinMagnet);
    // Half of 25 is 12.5, and 20 percent of that, 2.5, goes to each of the five: CoinMagnet gets
    // 12.5 + 2.5 = 15. The second call starts again from 25, so CoinMagnet stays at 15 while the
    // others rise by another 2.5.
    EXPECT_THAT(Pool(), ElementsAre(32.5, 15, 22.5, 17.5, 12.5));
    weights.CalculateProbability(CoinMagnet);
    EXPECT_THAT(Pool(), ElementsAre(35, 15, 25, 20, 15));
}

TEST_F(PowerupWeightsTest, OverlappingPicksAllComeBack) {
    for (int round = 0; round < 50; ++round) {
        const PowerupType first = weights.Pick(0).value();
        const PowerupType second = weights.Pick(0).value();
        weights.CalculateProbability(first);
        weights.CalculateProbability(second);
        ASSERT_EQ(Pool().size(), 5u) << round;
    }
}

} // namespace game
