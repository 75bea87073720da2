/*
 * Checks that progress on achievements counts only after sign-in, and that a query for three of
 * them answers in the order asked. Two helper lambdas send the request, give the answer half a
 * second to arrive and return what came back.
 */
#include "game/GameTest.h"
#include "game/meta/achievements/AchievementIds.h"
#include "game/meta/achievements/AchievementManager.h"

namespace game {
namespace {

using AchievementsTest = test::GameTest;

TEST_F(AchievementsTest, StepsCountOnlyWhenSignedInAndThreeAreAnsweredInPlace) {
    const engine::Tracked listener;
    const auto addSteps = [&] {
        // The counter is shared with the callback, so it stays valid even if an answer arrives
        // after this helper has returned.
        const auto answers = std::make_shared<int>(0);
        AchievementManager::IncrementAchievement(AchievementIds::Max_out_all_Powerup_Upgrades, 100,
                                                 {&listener, [answers](const std::string&, bool) { ++*answers; }});
        Play("wait 0.5");
        return *answers;
    };
    const auto unlocked = [&] {
        std::vector<bool> answers;
        AchievementManager::CheckAchivementUnlocked(
            AchievementIds::Collect_1000_Coins, AchievementIds::Collect_10000_Coins,
            AchievementIds::Max_out_all_Powerup_Upgrades, {&listener, [&](bool first, bool second, bool third) {
                                                               answers.insert(answers.end(), {first, second, third});
                                                           }});
        Play("wait 0.5");
        return answers;
    };
    LaunchAsReturningPlayer();
    // Signed out, the added steps get no answer at all, while the query still answers with three
    // times false.
    EXPECT_EQ(addSteps(), 0);
    EXPECT_THAT(unlocked(), testing::ElementsAre(false, false, false));

    Play("tap achievementBtn; tap sheetConfirmBtn; wait 1; tap sheetCloseBtn");
    // A report of 40 leaves the first achievement locked, and 150 unlocks the second. The 100
    // steps sent later unlock the third.
    AchievementManager::ReportAchievement(AchievementIds::Collect_1000_Coins, 40);
    AchievementManager::ReportAchievement(AchievementIds::Collect_10000_Coins, 150);
    EXPECT_THAT(unlocked(), testing::ElementsAre(false, true, false));
    EXPECT_EQ(addSteps(), 1);
    EXPECT_THAT(unlocked(), testing::ElementsAre(false, true, true));
}

} // namespace
} // namespace game
