/*
 * Checks the daily lamps from the road to the reward: where they appear, how they are counted and
 * saved, what a claim pays, and when a new cycle begins. Time is moved by advancing the wall
 * clock, so a day passes at once. Most tests work on the task data directly or through driver
 * commands, and the last one runs along a real road to pick up a lamp.
 */
#include "engine/saves/Preferences.h"
#include "engine/ui/Inspect.h"
#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/Identity.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/RunnerTest.h"
#include "game/meta/daily/DailyTaskController.h"
#include "game/meta/daily/DailyTaskManager.h"
#include "game/meta/daily/DailyTaskRewardData.h"

namespace game {
namespace {

using Tasks = DailyTaskRewardData;
using enum eAllLampTypes;

class DailyLampsTest : public test::GameTest {
protected:
    DailyLampsTest() { LaunchAsReturningPlayer(); }

    static void PassHours(double hours) { engine::WallClock::Advance(engine::TimeSpan::FromHours(hours)); }
};

TEST_F(DailyLampsTest, TheStreakNeedsTheGoldClaimAndAReturnWithinTwoDays) {
    const struct {
        double hours;
        bool claimsGold;
        int lampsLeft, streak;
    } cases[] = {{23.99, true, 1, 4}, {24, true, 0, 4}, {47.99, true, 0, 4}, {48.01, true, 0, 0}, {24, false, 0, 0}};
    for (const auto& row : cases) {
        // Gets well past the previous row's cycle, so that its lamps and claims can't affect this
        // one.
        PassHours(100);
        Play("lamps 1");
        engine::Preferences::SetInt("DailyChallengeCompleteCountKey", 3);
        Tasks::UpdateTaskcompletion(row.claimsGold ? gold : silver);
        PassHours(row.hours);
        Tasks::GetTaskData();
        EXPECT_EQ(Tasks::GetTotalLampCount(), row.lampsLeft) << row.hours;
        EXPECT_EQ(Tasks::Streak(), row.streak) << row.hours;
    }
}

TEST_F(DailyLampsTest, TheArabicDaySetsItsNumberTwoBlanksApart) {
    Play("language arabic; tap goalButton; wait 0.5");
    EXPECT_THAT(engine::ui::inspect::VisibleTexts(), testing::Contains("1  يوم"));
}

TEST_F(DailyLampsTest, AmountsFollowTheVipTier) {
    UserData& profile = UserDetail::Profile();
    // The base is 500 coins: tier 1 adds 5 percent (525) and tier 3 adds 20 percent (600). A tier
    // without VIP status adds nothing, nor does the unknown tier 7.
    for (const auto& [isVip, type, coins] :
         {std::tuple(false, 3, 500), {true, 1, 525}, {true, 3, 600}, {true, 7, 500}}) {
        profile.is_vip_user = isVip;
        profile.vip_type = type;
        EXPECT_EQ(TaskData::Find(1, 3).itemCount, coins) << type;
    }
}

TEST_F(DailyLampsTest, LampsAreOfferedOnlyAtTheFourGatesAndNotAfterTheFifteenth) {
    const auto cellsWithALamp = [] {
        // Prepares a new run, after which the calls to CanSpawn are counted as cells. It takes no
        // position, so it must be called exactly once for each cell.
        GameController::OnPrepareRun.Raise();
        std::vector<int> cells;
        for (int cell = 1; cell <= 60; ++cell)
            if (DailyTaskManager::GetInstance()->CanSpawn())
                cells.push_back(cell);
        return cells;
    };
    // The gates used may differ from run to run, so ten runs are tried: a lamp may appear at any
    // of the four, but cell 34 must always offer one.
    for (int run = 0; run < 10; ++run)
        EXPECT_THAT(cellsWithALamp(), testing::AllOf(testing::IsSubsetOf({6, 15, 25, 34}), testing::Contains(34)));

    int completions = 0;
    const engine::Tracked listener;
    EventConstants::DailyTaskCompleted.AddListener({&listener, [&] { ++completions; }});
    // Fifteen lamps complete the task, which must be announced once. No gate offers a lamp after
    // that until a day has passed.
    Play("lamps 15");
    EXPECT_EQ(completions, 1);
    EXPECT_THAT(cellsWithALamp(), testing::IsEmpty());
    PassHours(24);
    EXPECT_THAT(cellsWithALamp(), testing::Contains(34));
}

TEST_F(DailyLampsTest, AClaimAfterTheCycleHasEndedLeavesTheNextOneUntouched) {
    // The clock jumps past the end of the cycle while the reward waits to be collected. The late
    // claim must not mark the new cycle's bronze as taken.
    Play("lamps 5; tap goalButton; wait 0.5; clock +90000; tap collectBtn; until RewardScreen 1; wait 0.5");
    Play("tap collectBtn; wait 1; expect lamps.total == 0; expect lamps.unclaimed == bronze");
}

TEST_F(DailyLampsTest, ARunsLampsWaitForTheUploadOnce) {
    // The stored list is damaged on purpose: its 1 still counts, and the unreadable part counts as
    // nothing.
    engine::Preferences::SetString("LocalCollectedLamps", "1,x");
    Play("lamps 7");
    // Seven lamps are five bronze and two silver, and the stored one makes six bronze. The second
    // save must add nothing, since the first has emptied the run's own count.
    Tasks::SaveCurrentGameplayLampCount();
    Tasks::SaveCurrentGameplayLampCount();
    EXPECT_THAT(Tasks::GetLampCount(true), testing::ElementsAre(6, 2, 0));
    EXPECT_THAT(Tasks::GetLampCount(false), testing::Each(0));
}

TEST_F(DailyLampsTest, ARunSignsAGuestBackInButLeavesALinkedProfileAlone) {
    const int guest = GameVariables::UserId;
    ASSERT_NE(guest, 0);
    for (const auto& [googleId, signedIn] : {std::pair("linked", 0), {"", guest}}) {
        // Both rows start signed out. The linked profile must stay at 0 when a run is prepared,
        // while the guest must get the same id back, not a new one.
        Identity::Clear();
        UserDetail::Profile().googleId = googleId;
        GameController::OnPrepareRun.Raise();
        Play("wait 1");
        EXPECT_EQ(GameVariables::UserId, signedIn) << googleId;
    }
}

using RoadLampTest = test::RunnerTest;

TEST_F(RoadLampTest, ALampIsCollectedWhereTheRoadPutIt) {
    speed = 30;
    RunUntil([] { return DailyTaskManager::GetInstance()->IsDailyTaskInUse(); });
    const Vec3 lamp = engine::FindComponent<DailyTaskController>()->GetObject().Position();
    // A lamp in the middle lane needs no swipe; otherwise the sign of x tells which side to move
    // to.
    if (lamp.x != 0)
        Swipe(lamp.x < 0 ? swipeLeft : swipeRight);
    // Runs slightly past the lamp, so that the runner has surely reached it before the count is
    // read.
    RunTo(lamp.z + 2);
    EXPECT_EQ(Tasks::GetTotalLampCount(), 1);
}

} // namespace
} // namespace game
