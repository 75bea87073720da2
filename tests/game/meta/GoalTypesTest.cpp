/*
 * Checks what each kind of goal counts by feeding it short scripts of game events. A table row
 * names a goal type, the words to play and the count expected after the last word. `Check` plays
 * the words through `Happen`, which broadcasts an event, moves the runner or sets a score, and
 * then reads the goal's count. The table tests build a record, let it create its goal and activate
 * that with its manager before any word is played. The remaining tests cover goals confined to one
 * run, completion reported once, and the catalogues that the server hands out.
 */
#include "engine/base/Strings.h"
#include "engine/storage/Json.h"
#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/flow/GameController.h"
#include "game/core/runner/PlayerController.h"
#include "game/meta/challenges/BaseChallenge.h"
#include "game/meta/challenges/ChallengeManager.h"
#include "game/meta/goals/CountingRules.h"
#include "game/meta/missions/BaseMission.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/missions/MissionsSet.h"

namespace game {
namespace {

// High enough that the counts in the two tables stay below it, except where a goal jumps straight
// to its target. A goal that completes stops counting, which would hide a wrong total.
constexpr int TARGET = 1000;

struct Case {
    const char* type;
    /// Words for `GoalTypesTest::Happen`.
    const char* events;
    // The goal's count after the last word, not the number of events that matched.
    int count;
};

/// Signed out, so that the managers hold no goals of their own.
class GoalTypesTest : public test::GameTest {
protected:
    GoalTypesTest() { LaunchToHome(); }

    /// A name of a swipe, an item, a power-up or a bus event without payload; or one of the words below.
    void Happen(std::string_view word) {
        using namespace EventConstants;
        // The order of the tests matters: the special words come first, then the three enums, and
        // whatever is left is broadcast under its own name. A misspelt word is therefore not
        // rejected here. A score is given as points and halved into distance, so `score=300`
        // passes 150. The two positions lie on either side of a limit: a roll at 0.49 counts as
        // being in the centre lane and one at 0.5 does not.
        if (word == "wait")
            Play("wait 2.5");
        else if (word == "spend")
            SpendCoin.Broadcast(70);
        else if (word == "middle" || word == "aside")
            GameController::Runner()->GetObject().SetPosition({word == "middle" ? 0.49f : 0.5f, 1.88f, 0});
        else if (word == "record")
            UserDetail::Profile().highScore = RunScore();
        else if (word.starts_with("score="))
            ScoreManager::GetInstance()->CalculateDistanceScore(*engine::ParseInt(word.substr(6)) / 2);
        else if (const auto swipe = engine::EnumFromName<InputAction>(word))
            SWIPE.Broadcast(*swipe);
        else if (const auto kind = engine::EnumFromName<AnalyticsPowerup>(word))
            PowerUpCollected.Broadcast(*kind);
        else if (const auto item = engine::EnumFromName<CollectionType>(word))
            ItemCollected.Broadcast(*item);
        else
            Name<>{word == "start" ? "GameplayStarted" : word == "end" ? "SorrikGameOver" : word}.Broadcast();
    }

    // The goal must already be activated, since events broadcast before that are lost to it.
    void Check(const Case& row, CountingGoal& goal) {
        // The rows of a test share one running game, so the score left by the row before has to be
        // cleared first.
        Happen("score=0");
        for (const std::string_view word : engine::Words(row.events))
            Happen(word);
        // An expectation rather than an assertion, so one wrong row does not keep the later ones
        // from being checked; the message tells them apart.
        EXPECT_EQ(goal.CurrentCount(), row.count) << row.type << " after " << row.events;
    }

    // By default the goal adds up over several runs, so an `end` in a row does not clear its
    // count.
    static Mission Task(const char* type, Mission::Complete finishIn = Mission::Complete::MultipleRun) {
        Mission record;
        record.collectionType = type;
        record.collectCount = TARGET;
        record.finishIn = finishIn;
        return record;
    }
};

// Score goals differ in how runs combine. Without a jump, 300 and then 200 gives 200, the latest
// unspoilt run; without a roll the same scores give 500, their sum. A landing on a train counts
// only straight after a jump, so three landings with one `swipeUp` before the second give 1. In
// the lane row the three waits of 2.5 after `start` make 7.5, of which 7 is counted, while the
// wait before it adds nothing.
constexpr Case MISSIONS[] = {
    {"BeatFriendMission", "start score=100 end", 0},
    {"JumpOverTrainsMission", "swipeUp LandOnMetroTop", 0},
    {"BumpCartsMission", "BumpIntoCar BumpIntoCar BumpIntoTrain", 2},
    {"BumpIntoTrainsMission", "BumpIntoCar BumpIntoCar BumpIntoTrain", 1},
    {"BuyFeatherMission", "PurchasedFeather PurchasedCarpet FeatherCollect", 1},
    {"BuyMagicCarpetMission", "PurchasedFeather PurchasedCarpet PurchasedCarpet", 2},
    {"CoinCollectMission", "Coin Lamp Coin end Coin", 3},
    {"CollectAllPowerUpMission", "Fly Magnet DoubleCoins ScoreBoost Shield Fly", 0},
    {"CollectAllPowerUpMission", "Fly Magnet Shield DoubleCoins ScoreBoost SuperJump Carpet", 2},
    {"CollectCoinMultiplierMission", "ScoreBoost DoubleCoins DoubleCoins", 1},
    {"CollectDoubleMultipliersMission", "ScoreBoost DoubleCoins DoubleCoins", 2},
    {"CollectCoinsWithMagnetMission", "Coin Coin CoinCollectedFromMagnet", 1},
    {"CollectSorrikRidesMission", "Fly Magnet Magnet", 1},
    {"CollectMagnetMission", "Fly Magnet Magnet", 2},
    {"CollectSuperJumpsMission", "SuperJump Fly Fly", 1},
    {"CollectPowerUpMission", "Fly CoinBag Coin", 2},
    {"CollectFeatherMission", "FeatherCollect Feather", 1},
    {"CollectLampMission", "Lamp LampCollect", 1},
    {"CompleteDailyChallengeMission", "DailyTaskCompleted", 1},
    {"DodgeBarriersMission", "DodgeBarrier DodgeBarrier StumbleBarrier", 2},
    {"StumbleIntoBarriersMission", "DodgeBarrier DodgeBarrier StumbleBarrier", 1},
    {"GetCaughtMission", "wait start wait FatherCaught wait FatherCaught", 4},
    {"JumpAndLandOnTrain", "LandOnMetroTop swipeUp LandOnMetroTop swipeLeft LandOnMetroTop", 1},
    {"JumpMission", "swipeUp swipeDown swipeDown doubleTap", 1},
    {"RollMission", "swipeUp swipeDown swipeDown doubleTap", 2},
    {"RollInCenterLaneMission", "middle swipeUp swipeDown aside swipeDown", 1},
    {"ScorePointMission", "score=300 wait score=200 wait", 200},
    {"ScorePointWithoutJumpMission", "start swipeUp score=100 end", 0},
    {"ScorePointWithoutJumpMission", "swipeUp end start score=300 end start swipeDown score=200 end", 200},
    {"ScorePointWithoutRollingMission", "swipeDown score=50 end start score=300 end start score=200 end", 500},
    {"ScorePointWithoutPowerUp", "Magnet score=50 end start Coin score=300 end", 300},
    {"ScorePointsWithoutCoinsMission", "Coin score=50 end start Lamp score=300 end", 300},
    {"SpendCoinsMission", "spend spend", 140},
    {"StayInSameLaneMission", "wait start wait swipeUp wait swipeLeft swipeRight wait end", 7},
    {"UseMagicCarpetMission", "UsingMagicCarpet Carpet", 1},
    {"UseMagicCarpetWithoutCrashingMission", "CarpetCrashed CarpetDurationComplete", 0},
    {"UseMagicCarpetWithoutCrashingMission", "CarpetCrashed start CarpetDurationComplete", TARGET},
    {"UseMegaHeadStartMission", "HeadStartUse", 1},
};

// The score stays as it is until the next `score=` word, even over `start`. In the row on changing
// lanes the first run is spoilt, the second adds 300, and the last, which sets no score, adds the
// same 300 again: 600. In the high score row the second run only equals the recorded 300, so the
// count stays at 1.
constexpr Case CHALLENGES[] = {
    {"BeatYourOwnHighScoreChallenge", "start score=300 record end start score=300 end", 1},
    {"CollectCarpetChallenge", "Carpet Fly Fly", 1},
    {"SorrikFlyChallenge", "Carpet Fly Fly", 2},
    {"CollectPowerUpsChallenge", "Carpet Fly Fly Coin", 3},
    {"CollectCoinChallenge", "Coin Lamp end Coin", 2},
    {"CollectExactCoinChallenge", "Coin Lamp end Coin", 2},
    {"CollectFeatherChallenge", "FeatherCollect Feather", 1},
    {"CollectLampChallenge", "Lamp LampCollect", 1},
    {"CompleteMissionChallenge", "MissionComplete", 1},
    {"OwnCharactersChallenge", "CharacterOwned", 1},
    {"UpgradeBoostersChallenge", "BoosterUpgrade", 1},
    {"JumpChallenge", "swipeUp swipeDown swipeDown", 1},
    {"RollChallenge", "swipeUp swipeDown swipeDown", 2},
    {"SwitchLanesChallenge", "swipeLeft swipeRight swipeUp doubleTap", 2},
    {"ScorePointChallenge", "score=300 end score=200 end", 200},
    {"ScorePointWithoutChangingLaneChallenge", "swipeRight score=50 end start swipeUp score=300 end start end", 600},
    {"ScorePointWithoutCoinsChallenge", "score=300 end start Coin score=500 end", 300},
    // Unlike the missions of their shape, these two are spoilt for good by one coin or one jump.
    {"ScorePointWithoutCoinsChallenge", "Coin score=50 end start Lamp score=300 end", 0},
    {"ScorePointWithoutJumpChallenge", "score=500 end start score=300 end start swipeUp score=200 end start end", 300},
};

TEST_F(GoalTypesTest, EachMissionCountsItsOwnEvents) {
    for (const Case& row : MISSIONS) {
        Mission record = Task(row.type);
        // An unknown type gives no object, and the next lines would dereference it.
        ASSERT_TRUE(record.GetObject()) << row.type;
        record.GetObject()->Activate(*MissionManager::GetInstance());
        Check(row, *record.GetObject());
    }
}

TEST_F(GoalTypesTest, EachChallengeCountsItsOwnEvents) {
    // A new record for each row, so that no count or status is carried over from the one before.
    for (const Case& row : CHALLENGES) {
        Challenge record;
        record.challengeType = row.type;
        record.targetCount = TARGET;
        record.reward = {"CoinReward", 1};
        ASSERT_TRUE(record.GetObject()) << row.type;
        record.GetObject()->Activate(*ChallengeManager::GetInstance());
        Check(row, *record.GetObject());
    }
}

TEST_F(GoalTypesTest, ASingleRunTaskStartsOverUnlessThatRunFinishedIt) {
    // With a target of 1000, two jumps are dropped at `end` and the jump after it gives 1; 900
    // falls short and goes back to 0; 1200 finishes the task, so its count outlives that run and
    // the next.
    const Case rows[] = {{"JumpMission", "swipeUp swipeUp end swipeUp", 1},
                         {"ScorePointWithoutRollingMission", "score=900 end", 0},
                         {"ScorePointWithoutRollingMission", "score=1200 end start end", 1200}};
    for (const Case& row : rows) {
        Mission record = Task(row.type, Mission::Complete::SingleRun);
        record.GetObject()->Activate(*MissionManager::GetInstance());
        // Activating twice must not make the goal listen twice, or the last jump of the first row
        // would count as 2.
        record.GetObject()->Activate(*MissionManager::GetInstance());
        Check(row, *record.GetObject());
        EXPECT_EQ(record.status == CountingGoal::STATUS_COMPLETE, row.count >= TARGET);
    }
}

TEST_F(GoalTypesTest, AGoalReportsItsCompletionOnce) {
    struct Goal : CountingGoal {
        // The goal keeps its count and status in the caller's variables, which therefore have to
        // outlive it. The target is 3.
        Goal(int& count, int& status) : CountingGoal(count, 3, status) { StartListening(); }
        void OnCompleted() override { ++reports; }
        int reports = 0;
    };
    int count = 0, status = 0;
    Goal goal(count, status);
    // Overshoots the target of 3 and completes the goal; the count is kept at 5 rather than cut to
    // 3. The four calls that follow must change nothing and report nothing.
    goal.AddToCount(5);
    goal.UpdateCountByOne();
    goal.SetCurrentCount(0);
    goal.MakeComplete();
    EventConstants::SorrikGameOver.Broadcast();
    EXPECT_EQ(std::tuple(count, status, goal.reports), std::tuple(5, CountingGoal::STATUS_COMPLETE, 1));

    // A record that reached its target without being marked is marked, and reported, at the end of the next run.
    int reached = 4, unmarked = 0;
    Goal healed(reached, unmarked);
    // At 4 of 3 the goal takes no further counts, but it is not yet marked either.
    healed.UpdateCountByOne();
    EXPECT_EQ(healed.reports, 0);
    EventConstants::SorrikGameOver.Broadcast();
    EventConstants::SorrikGameOver.Broadcast();
    EXPECT_EQ(std::tuple(reached, unmarked, healed.reports), std::tuple(4, CountingGoal::STATUS_COMPLETE, 1));
}

TEST_F(GoalTypesTest, TheCataloguesHoldOnlyWhatTheGameCanPlay) {
    // Titles and descriptions need the `{0}` slot in both languages.
    const auto expectBothLanguages = [](const GoalText& text) {
        EXPECT_THAT(text.english, testing::HasSubstr("{0}"));
        EXPECT_THAT(text.arabic, testing::HasSubstr("{0}"));
    };
    for (const MissionsSet& set : engine::LoadJsonAsset<std::vector<MissionsSet>>("server/missions.json")) {
        // An empty text means that the set has no defect.
        EXPECT_EQ(set.FindDefect(), "");
        for (const Mission& task : set.subMissions)
            expectBothLanguages(task.title);
    }
    // The loop keeps the loaded list alive, so its elements can be taken by plain reference and
    // asked for their objects.
    for (Challenge& challenge : engine::LoadJsonAsset<std::vector<Challenge>>("server/challenges.json")) {
        expectBothLanguages(challenge.description);
        EXPECT_TRUE(challenge.GetObject()) << challenge.challengeType;
    }
}

} // namespace
} // namespace game
