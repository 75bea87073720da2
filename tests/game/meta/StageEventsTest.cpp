#include "engine/storage/DataFolder.h"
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
    engine::WriteFile(engine::DataFolder::Path("services/config.json"), R"({
        "challenge_wheel_configuration": "{broken",
        "daily_hunt_configuration": {"objective": {"data": [{"collect_type": 4, "rewards": {"data": [
            {"reward_type": 1, "count": 100}, {"reward_type": 1, "count": 50}, {"reward_type": 9, "count": 1}]}}]}}})");
    Play("relaunch; until MainMenuScreen; wait 1");

    const auto hunt = engine::FindComponent<DailyHuntManager>();
    hunt->Register();
    EXPECT_EQ(EventManager::GetInstance()->Managers().size(), 3u);
    EXPECT_EQ(engine::FindComponent<ChallengeWheelManager>()->DailyHuntObjective(), nullptr);

    const int coins = UserDetail::Profile().coinCount;
    hunt->rewardManager->Initialize(*hunt);
    EXPECT_THROW(hunt->rewardManager->ClaimReward(), std::out_of_range);
    EXPECT_EQ(UserDetail::Profile().coinCount, coins + 150);
}

TEST_F(StageEventsTest, StretchesUnderPowerUpsCountOnTopOfTheRun) {
    LaunchToHome();
    int completions = 0;
    RunProgressTracker tracker(DistanceCoverType::RunWithPowerUpActive, 610, Action::Unowned([&] { ++completions; }));
    tracker.OnPowerUpStart(PowerupType::CoinMagnet, 30);
    tracker.OnPowerUpStart(PowerupType::SuperJump, 100);
    tracker.OnPowerUpEnd(PowerupType::DoubleCoins, 120);
    tracker.OnPowerUpEnd(PowerupType::CoinMagnet, 150);
    tracker.OnPowerUpEnd(PowerupType::SuperJump, 190);
    tracker.OnGameOver(399);
    EXPECT_EQ(completions, 0);
    tracker.OnGameOver(1);
    EXPECT_EQ(completions, 1);
}

} // namespace
} // namespace game
