/*
 * Checks what ads do around the end of a run: reviving the runner, doubling the coins on the
 * result screen, and opening some results with an interstitial. The driver's ads service is told
 * to succeed, fail or be cancelled, and the tests then compare coins, feathers and the number of
 * game overs. Run coins are set after the crash, so that coins picked up on the road can't disturb
 * the sums.
 */
#include "game/hud/RunTest.h"

#include "engine/saves/Preferences.h"
#include "game/meta/daily/DailyTaskRewardData.h"
#include "game/services/ads/ISorrikAdSource.h"

namespace game {
namespace {

class RunAdsTest : public RunTest {
protected:
    void SetUp() override {
        LaunchAsReturningPlayer();
        StartRun();
    }
};

TEST_F(RunAdsTest, ThreeAdsReviveWithAGiftEachAndAFourthIsNotOffered) {
    for (int ad = 0; ad < 3; ++ad) {
        CrashUntil("ReviveScreen");
        // The count is read before the ad, because the gift arrives with the revive. Feathers must
        // stay at 5, since an ad takes their place as payment.
        const int powerUps = Profile().powerUpsCollected;
        Play("wait 3; tap watchAdBtn; until Playing 12; expect profile.feathers == 5");
        // AwaitRevive isn't used here, so immortality has to be restored by hand or the road could
        // end the run.
        GameController::Runner()->isImmortal = true;
        Play("wait 0.2");
        EXPECT_GT(Profile().powerUpsCollected, powerUps);
        Play("wait 15");
    }
    CrashUntil("ReviveScreen");
    Play("expect tappable lacks watchAdBtn");
}

TEST_F(RunAdsTest, AnAdThatFailsOrIsClosedEarlyEndsTheRunOnceAndSaysWhy) {
    const std::pair<std::string_view, std::string_view> outcomes[] = {{"fail", "not available"},
                                                                      {"cancel", "closed before its end"}};
    // Both runs bank their 70 coins although the revive failed, so the savings are 70 after the
    // first and 140 after the second.
    for (int run = 1; const auto& [behaviour, reason] : outcomes) {
        CrashUntil("ReviveScreen");
        RunCoins() = 70;
        Play(fmt::format("service ads {}; tap watchAdBtn; until InformationPopup 10; expect texts contains {}",
                         behaviour, reason));
        Play("wait 0.5; tap okayBtn; wait 40; expect tappable has playAgainBtn");
        EXPECT_EQ(Profile().coinCount, 70 * run);
        // The long wait above gives a second game over time to show itself. The macro evaluates
        // its argument once, so this also moves on to the next run's number.
        EXPECT_EQ(UIHandler::gameOverCount(), run++);
        Play("service ads ok");
        PlayAgain();
        PassOpening();
    }
}

TEST_F(RunAdsTest, AnAdSourceThatGivesUpTheReviveEndsTheRunWithItsDistanceAndCoins) {
    Play("wait 8");
    CrashUntil("ReviveScreen");
    RunCoins() = 40;
    // Savings and distance are read before the run is given up, to compare with what the game over
    // reports and pays.
    const int coins = Profile().coinCount;
    const int distance = GameController::Runner()->DistanceTravelled();
    int unlockDistance = -1;
    UIHandler::characterUnlock.Add(Callback<int>::Unowned([&](int travelled) { unlockDistance = travelled; }));

    // The derived type makes the inherited function callable from the test.
    struct AdSource : ISorrikAdSource {
        using ISorrikAdSource::GiveUpRevive;
    };
    EXPECT_TRUE(AdSource::GiveUpRevive());
    EXPECT_GT(distance, 0);
    EXPECT_EQ(unlockDistance, distance);
    EXPECT_EQ(Profile().coinCount, coins + 40);
    Play("wait 0.5; expect screens has ResultScreen; expect gameState == GameOver");
    // The run is already over, so there is no revive left to give up and the second call reports
    // false.
    EXPECT_FALSE(AdSource::GiveUpRevive());
}

TEST_F(RunAdsTest, AnAdDoublesTheRunsCoinsOnce) {
    CrashUntil("ReviveScreen");
    RunCoins() = 70;
    Play("until ResultScreen; wait 3; tap ResultScreen/adBtn; wait 8");
    Play("expect profile.coins == 140; expect texts has 140; expect tappable lacks adBtn");
}

TEST_F(RunTest, EveryThirdResultOpensWithAnInterstitialThenPaysTheLampsTierByTier) {
    Play("veteran; relaunch; home");
    // Two earlier game overs are stored, which makes the coming one the third. This has to happen
    // before the run starts.
    engine::Preferences::SetString("gameOverCount", "2");
    StartRun();
    // Ten lamps are enough for the bronze and silver rewards, which must be claimed in that order,
    // after which the reward screen stays away.
    Play("lamps 10");
    CrashUntil("ResultScreen");
    Play("expect tappable has adCloseBtn; expect screens lacks RewardScreen; until RewardScreen 6");
    for (const eAllLampTypes tier : {eAllLampTypes::bronze, eAllLampTypes::silver}) {
        EXPECT_EQ(DailyTaskRewardData::ClaimableTier(), tier);
        Play("wait 0.5; tap collectBtn; wait 0.5");
    }
    Play("expect screens lacks RewardScreen");

    PlayAgain();
    PassOpening();
    // The fourth result must show its play button almost at once, with neither an ad nor a reward
    // before it.
    CrashUntil("ResultScreen");
    Play("wait 0.5; expect tappable has playAgainBtn");
}

} // namespace
} // namespace game
