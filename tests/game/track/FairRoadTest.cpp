/*
 * Plays whole stretches of real runs to check that the road can be survived, that it kills an idle
 * runner, and that the tutorial and a restart behave. RunTo advances the bot second by second and
 * stops at a death or at the wanted distance. Listeners are added before the start so that they
 * catch the first event.
 */
#include "game/GameTest.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/hud/run/UIHandler.h"
#include "game/track/road/RoadController.h"
#include "game/track/road/TunnelState.h"

namespace game {
namespace {

/// Real runs, played by the driver's bot.
class FairRoadTest : public test::GameTest {
protected:
    /// Whether it got there alive.
    bool RunTo(float distance) {
        // The distance also limits the seconds, so a runner that is stuck ends the loop:
        // RunTo(300) gives up after 300 seconds and returns false.
        for (int seconds = 0; seconds < distance && Number("run.distance") < distance; ++seconds)
            if (Play("auto 1")["died"] == true)
                return false;
        return Number("run.distance") >= distance;
    }
};

#if __has_feature(address_sanitizer)
// Two rounds of the platforms reach all the code that a longer run does.
constexpr int SEEDS = 2;
constexpr float FAIR_DISTANCE = 700;
#else
constexpr int SEEDS = 20;
constexpr float FAIR_DISTANCE = 3000;
#endif
// Integer division allows 2 losses for 20 seeds and none for 2.
constexpr int LOSSES_ALLOWED = SEEDS / 10;

class FairSeedTest : public FairRoadTest, public testing::WithParamInterface<int> {
protected:
    bool Survives(int seed) {
        // The old driver goes before the seed is set, so that the next Play starts a game which
        // uses it.
        driver.reset();
        settings.game.seed = seed;
        Play("start");
        return RunTo(FAIR_DISTANCE);
    }
};

TEST_P(FairSeedTest, TheBotGoesTheDistanceOnNineSeedsInTen) {
    LaunchAsReturningPlayer();
    if (Survives(GetParam()))
        return;
    // The cases run apart, so one that is lost has to count the others' losses itself.
    std::vector<int> lost{GetParam()};
    // Stops as soon as the verdict is certain: with 2 losses allowed, the third ends the loop. The
    // case's own seed is already in the list and is skipped.
    for (int seed = 1; seed <= SEEDS && std::ssize(lost) <= LOSSES_ALLOWED; ++seed)
        if (seed != GetParam() && !Survives(seed))
            lost.push_back(seed);
    EXPECT_THAT(lost, testing::SizeIs(testing::Le(LOSSES_ALLOWED)));
}

INSTANTIATE_TEST_SUITE_P(Seeds, FairSeedTest, testing::Range(1, SEEDS + 1), testing::PrintToStringParamName());

TEST_F(FairRoadTest, ARunnerLeftAloneDies) {
    LaunchAsReturningPlayer();
    Play("start");
    EXPECT_TRUE(driver->WaitUntil([] { return GameController::Runner()->IsDyingOrDead(); }, 40));
}

TEST_F(FairRoadTest, TheTutorialsHintsLeadPastItsObstaclesOntoTheOpenRoad) {
    // Static, because the listener captures nothing and can outlive the test's local variables.
    static Global<std::vector<MovementType>> hints;
    LaunchToHome();
    UIHandler::activateTutorial.Add([](MovementType hint) { hints->push_back(hint); });
    Play("start");
    ASSERT_TRUE(RunTo(300));

    using enum MovementType;
    EXPECT_THAT(*hints, testing::ElementsAre(SwipeUp, SwipeUp, SwipeDown, SwipeDown, SwipeRight, SwipeLeft, SwipeLeft,
                                             SwipeRight, DoubleTap, Powerup, SwipeUp, SorrikInfo));
    EXPECT_EQ(std::ranges::count(RoadController::GetInstance()->roadCells, true, &RoadCell::inUse), 6);
}

TEST_F(FairRoadTest, ARunGivenUpInATunnelLeavesAFreshRoad) {
    static Global<int> tunnelLoops;
    LaunchAsReturningPlayer();
    engine::OnClipStarted().Add(
        [](const AudioClip& clip) { *tunnelLoops += clip == AudioManager::Instance()->tunnelsound; });
    Play("start");
    // With cells 27 long and the first at -12, the tunnel of cells eight to ten spans 204 to 285,
    // so 185 lies before it and 240 inside.
    ASSERT_TRUE(RunTo(185));
    EXPECT_FALSE(TunnelState::isTunnel);
    ASSERT_TRUE(RunTo(240));
    EXPECT_TRUE(TunnelState::isTunnel);
    EXPECT_EQ(*tunnelLoops, 1);

    Play("back; until PauseScreen; wait 1; tap restartButton; wait 1; tap yesButton; wait 0.5; until Playing");
    EXPECT_EQ(GameController::Runner()->currentCell->type, RoadCell::cellType::Opening_Tile);
    // At 100 the new run is well short of its own tunnel, so a set flag could only be left over
    // from the old one.
    ASSERT_TRUE(RunTo(100));
    EXPECT_FALSE(TunnelState::isTunnel);
}

} // namespace
} // namespace game
