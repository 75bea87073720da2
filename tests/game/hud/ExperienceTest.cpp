/*
 * Checks the arithmetic behind the result screen with no game running: the experience a run earns,
 * the stretches its level bar fills, and the counter that animates a number. Each test walks a
 * table of inputs and expected results.
 */
#include "game/hud/result/Experience.h"

#include "engine/storage/Json.h"
#include "game/companion/tables/SorrikTables.h"
#include "game/hud/run/CountUp.h"

#include <gtest/gtest.h>

namespace game {
namespace {

/// Levels 1 to 5 at 0, 100, 300, 600 and 1000, each paying its own number of feathers.
SorrikLevelScriptableObject FiveLevels() {
    return *engine::ParseJson<SorrikLevelScriptableObject>(R"({"levels": [
        {"level": 1, "xp": 0, "feathers": 1}, {"level": 2, "xp": 100, "feathers": 2},
        {"level": 3, "xp": 300, "feathers": 3}, {"level": 4, "xp": 600, "feathers": 4},
        {"level": 5, "xp": 1000, "feathers": 5}]})");
}

// Writes the stretches as [level: from-to/maximum], so a whole path compares as one string.
std::string Bar(const LevelProgress& progress) {
    std::string text;
    for (const XpData& entry : progress.xpData)
        text +=
            fmt::format("[{}: {}-{}/{}]", entry.curLevel, entry.initialXpCount, entry.finalXpCount, entry.maxXpCount);
    return text;
}

TEST(Experience, OfARun) {
    // Each run earns 10, plus a tenth of its coins and a fiftieth of its distance, rounded: 500 +
    // 10 + 3 + 8 = 521 for 30 coins and a distance of 400. Milestones add 10 at 1000, 25 at 2500,
    // and 50 at 5000, 7500 and 10000. In the second case 10 + 12 + 25 + 10 makes 57, and the last
    // two fields bring the other 30.
    const struct {
        int before;
        RunSummary run;
        int after;
    } cases[] = {
        {0, {}, 10},
        {0, {123, 1234, 2, true}, 87},
        {500, {30, 400}, 521},
        // Halves go to the even neighbour.
        {0, {5}, 10},
        {0, {15}, 12},
        // Either side of each milestone.
        {0, {0, 999}, 30},
        {0, {0, 1000}, 40},
        {0, {0, 2499}, 70},
        {0, {0, 2500}, 95},
        {0, {0, 5000}, 195},
        {0, {0, 7499}, 245},
        {0, {0, 7500}, 295},
        {0, {0, 10000}, 395},
    };
    for (const auto& [before, run, after] : cases)
        EXPECT_EQ(CalculateXp(before, run), after) << run.coins << " coins, distance " << run.travelledDistance;
}

TEST(Experience, TheBarPassesThroughEveryLevelThatIsGained) {
    // Counts are relative to the level's start. From 40 to 650 the bar fills levels 1 to 3 and
    // ends 50 into level 4, paying 2 + 3 + 4 = 9. The last level has no next one, so it keeps the
    // span before it, 400, and may run past it. Experience below the level's start counts as 0,
    // and level 0 as level 1.
    const struct {
        int level, before, after, feathers;
        const char* bar;
    } cases[] = {
        {1, 20, 99, 0, "[1: 20-99/100]"},
        {1, 90, 100, 2, "[1: 90-100/100][2: 0-0/200]"},
        {1, 40, 650, 9, "[1: 40-100/100][2: 0-200/200][3: 0-300/300][4: 0-50/400]"},
        {4, 900, 5000, 5, "[4: 300-400/400][5: 0-4400/400]"},
        {5, 1000, 1200, 0, "[5: 0-600/400]"},
        // Profiles that disagree with the table.
        {3, 0, 310, 0, "[3: 0-10/300]"},
        {0, 0, 10, 0, "[1: 0-10/100]"},
    };
    for (const auto& [level, before, after, feathers, bar] : cases) {
        const LevelProgress progress = CalculateProgress(FiveLevels(), level, before, after);
        EXPECT_EQ(Bar(progress), bar);
        EXPECT_EQ(progress.levelUpReward, feathers) << bar;
    }
}

TEST(CountUp, TakesAboutFiftyFramesAndNeverPassesItsTarget) {
    // The frames fit a whole-number step of target / 50, but at least 1: 5049 goes up by 100 and
    // needs a 51st frame for the last 49.
    for (const auto& [target, frames] : {std::pair{0, 1}, {49, 49}, {5000, 50}, {5049, 51}}) {
        CountUp count = CountUp::FromZeroTo(target);
        // Starts at 1 because the call that ends the loop is a frame too.
        int taken = 1;
        while (count.Advance())
            ++taken;
        EXPECT_EQ(taken, frames);
        EXPECT_EQ(count.value, target);
    }
}

} // namespace
} // namespace game
