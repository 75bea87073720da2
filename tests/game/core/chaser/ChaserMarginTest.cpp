/*
 * Steps the chaser's margin by itself, without a game, to find how long a stumble keeps him close.
 */
#include "game/core/chaser/ChaserMargin.h"

#include "engine/time/Time.h"

#include <gtest/gtest.h>

namespace game {
namespace {

void Advance(ChaserMargin& margin, float seconds, bool boosting = false) {
    for (float time = 0; time < seconds; time += engine::Time::STEP)
        margin.Advance(engine::Time::STEP, boosting);
}

TEST(ChaserMarginTest, ASecondStumbleIsACatchForAboutSixSeconds) {
    const struct {
        float gap;
        bool boosting, caught;
    } cases[] = {{0.6f, false, true}, {5.5f, false, true}, {6.5f, false, false}, {2, true, false}};
    // After a stumble, 5.5 seconds still mean a catch and 6.5 do not; with a boost 2 are enough to
    // escape.
    for (const auto& [gap, boosting, caught] : cases) {
        SCOPED_TRACE(gap);
        ChaserMargin margin;
        Advance(margin, 3);
        EXPECT_FALSE(margin.Stumble());
        Advance(margin, gap, boosting);
        // Asked before the second stumble, which itself changes the margin.
        EXPECT_EQ(margin.IsRightBehind(), caught);
        EXPECT_EQ(margin.Stumble(), caught);
    }
}

} // namespace
} // namespace game
