/*
 * Checks how stage events read their configuration and how their trackers turn runs into completed
 * steps. The first test relaunches the game with a partly broken configuration, while the others
 * feed trackers directly and count how often their callbacks fire. Both kinds of tracker test
 * depend on what is kept and what is dropped at each game over.
 */
#include "engine/saves/DataFolder.h"
#include "engine/storage/Files.h"
#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/meta/events/ChallengeWheelEvent.h"
#include "game/meta/events/DailyHuntEvent.h"

namespace game {
namespace {

using StageEventsTest = test::GameTest;

TEST_F(StageEventsTest, RegisterOnceAndReadWhatIsConfigured) {
    LaunchToHome();
    // The wheel's value is a string that does not parse, so its objective stays null, while the
    // hunt beside it must still be read.
    engine::WriteFile(engine::DataFolder::Path("services/config.json"), R"({
        "challenge_wheel_configuration": "{broken",
        "daily_hunt_configuration": {"objective": {"data": [{"collect_type": 4, "rewards": {"data": [
            {"reward_type": 1, "count": 100}, {"reward_type": 1, "count": 50}, {"reward_type": 9, "count": 1}]}}]}}})");
    Play("relaunch; until MainMenuScreen; wait 1");

    const auto hunt = engine::FindComponent<DailyHuntManager>();
    // Registering again by hand must leave the number of managers at three.
    hunt->Register();
    EXPECT_EQ(EventManager::GetInstance()->Managers().size(), 3u);
    EXPECT_EQ(engine::FindComponent<ChallengeWheelManager>()->DailyHuntObjective(), nullptr);

    const int coins = UserDetail::Profile().coinCount;
    hunt->rewardManager->Initialize(*hunt);
    // The rewards are paid in order: 100 and 50 coins arrive, then type 9 throws. The coins paid
    // before the exception stay, hence the 150 below.
    EXPECT_THROW(hunt->rewardManager->ClaimReward(), std::out_of_range);
    EXPECT_EQ(UserDetail::Profile().coinCount, coins + 150);
}

TEST_F(StageEventsTest, StretchesUnderPowerUpsCountOnTopOfTheRun) {
    LaunchToHome();
    int completions = 0;
    RunProgressTracker tracker(DistanceCoverType::RunWithPowerUpActive, 610, Action::Unowned([&] { ++completions; }));
    tracker.OnPowerUpStart(PowerupType::CoinMagnet, 30);
    tracker.OnPowerUpStart(PowerupType::SuperJump, 100);
    // This power-up was never started, so its end must add nothing to the total.
    tracker.OnPowerUpEnd(PowerupType::DoubleCoins, 120);
    tracker.OnPowerUpEnd(PowerupType::CoinMagnet, 150);
    tracker.OnPowerUpEnd(PowerupType::SuperJump, 190);
    // Overlapping stretches count separately: 150 - 30 = 120 and 190 - 100 = 90 make 210. With
    // this run's 399 the total is 609, one short of 610, and the next game over adds the missing
    // 1.
    tracker.OnGameOver(399);
    EXPECT_EQ(completions, 0);
    tracker.OnGameOver(1);
    EXPECT_EQ(completions, 1);
}

TEST_F(StageEventsTest, ItemsAreCountedRunByRunAndActionsUntilAStepPasses) {
    LaunchToHome();
    int collections = 0, actions = 0;
    CollectionProgressTracker items(CollectionType::Coin, 2, Action::Unowned([&] { ++collections; }));
    ActionProgressTracker moves(ActionType::Jump, 2, Action::Unowned([&] { ++actions; }));
    const auto run = [&](int coins, int jumps) {
        for (int coin = 0; coin < coins; ++coin)
            items.OnCollect(CollectionType::Coin);
        items.OnCollect(CollectionType::Lamp);
        for (int jump = 0; jump < jumps; ++jump)
            moves.OnAction(ActionType::Jump);
        // Must not count as a jump: the second run would otherwise reach 3, exceed the limit of 2
        // and fail its step.
        moves.OnAction(ActionType::SwitchLane);
        items.OnGameOver();
        moves.OnGameOver();
    };

    // A step passes with at most its count. The first run's coins are forgotten either way.
    run(3, 1);
    // One coin and two jumps are both within the limit of 2. The three coins of the first run
    // failed, while its single jump passed, so the totals become 1 and 2.
    run(1, 2);
    EXPECT_EQ(collections, 1);
    EXPECT_EQ(actions, 2);
    // Jumps that fail the step stay, so it cannot pass again.
    run(0, 3);
    // An empty run passes the coin step with zero. The three jumps kept from the run before still
    // exceed 2, so the action step stays at two completions.
    run(0, 0);
    EXPECT_EQ(collections, 3);
    EXPECT_EQ(actions, 2);
}

} // namespace
} // namespace game
