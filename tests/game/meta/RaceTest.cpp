/*
 * Drives the race event through scripted taps and clock jumps, then checks the shared event
 * details, the player's counters and the screens. Where a race is needed, a helper finds a rival
 * first, a score may be written straight into the manager's details, and a clock jump of an hour
 * ends the race. Prizes are measured as the difference between two sums of counters, so the moment
 * of the first reading decides what is proved. A changed configuration is written to the data
 * folder before the relaunch that should pick it up.
 */
#include "engine/saves/DataFolder.h"
#include "engine/storage/Files.h"
#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "game/core/flow/EventConstants.h"
#include "game/hud/RunTest.h"
#include "game/meta/race/RunEventDataHandler.h"
#include "game/meta/race/RunEventManager.h"
#include "game/meta/race/screens/RunEventInGame.h"

namespace game {
namespace {

class RaceTest : public RunTest {
protected:
    static RunEventManager& Race() { return *RunEventManager::GetInstance(); }
    static int Score() { return Race().eventDetails.user.run_event_score; }
    // Adding up the four counters lets a test recognise a prize without knowing which of them it
    // went to.
    static int Wealth() {
        return Profile().coinCount + Profile().FeatherCount + Profile().carpetCount + Profile().headStartCount;
    }

    void FindRival() {
        Play("veteran; tap eventBtn; wait 0.5; back; wait 0.5; tap findOpponentBtn; until RunEventOpponentFoundYouUI");
        Play("home");
    }
    void TakeTheLead() {
        FindRival();
        Race().eventDetails.user.run_event_score = 1800;
        // UpdateStats takes no arguments, so the new score has to be in the details before this
        // call. The wait that follows leaves time for an answer before a test moves the clock.
        Race().DataController().UpdateStats();
        Play("wait 1");
    }
    /// Returns its distance.
    int FinishRun(int seconds) {
        Play(fmt::format("wait {}", seconds));
        // Read before the crash, so the runner may still get a little further. The comparison with
        // the score allows a difference of 2 for that.
        const int distance = GameController::Runner()->DistanceTravelled();
        CrashUntil("ResultScreen");
        Play("wait 3");
        return distance;
    }
};

TEST_F(RaceTest, YouAreShownAsTheRunnerThatYouRunAs) {
    const auto picture = [](std::string_view id) {
        // An id that finds nothing gives an empty sprite, so a missing picture fails the equality
        // checks instead of reaching front() on an empty list.
        const std::vector<Ref<Object>> found = engine::ui::inspect::Find(id);
        return found.empty() ? engine::ui::Sprite() : found.front()->Get<engine::ui::Image>()->GetSprite();
    };
    Play("veteran; set profile.coins 25000; tap shopButton; wait 0.5; tap characterBtn; wait 0.5; tap rightMoveBtn");
    Play("wait 0.5; tap characterActionBtn; wait 0.5; home");
    Play("tap eventBtn; wait 0.5; back; wait 0.5");
    EXPECT_EQ(picture("ownPicture"), engine::ui::Sprite("portraits/runner_2"));
    Play("tap findOpponentBtn; until RunEventOpponentFoundYouUI; back; wait 0.5; expect texts has You");
    EXPECT_EQ(picture("localPlayerProfile/profilePic"), engine::ui::Sprite("portraits/runner_2"));
    EXPECT_NE(picture("opponentPlayerProfile/profilePic"), engine::ui::Sprite("portraits/runner_2"));
}

TEST_F(RaceTest, OnlyTheLongestRunCountsAndPlayAgainGoesOnPastTheMessages) {
    FindRival();
    StartRun();
    const int distance = FinishRun(8);
    const int longest = Score();
    EXPECT_NEAR(longest, distance, 2);
    PlayAgain();
    PassOpening();
    // A crash after zero seconds gives a shorter run than the eight seconds before it. The check
    // makes sure of that, as otherwise an unchanged score would prove nothing.
    EXPECT_LT(FinishRun(0), longest);
    EXPECT_EQ(Score(), longest);
    PlayAgain();
    Play("until Playing");
}

TEST_F(RaceTest, AScoreThatTheServerMissedIsSentLater) {
    FindRival();
    // Only the local copy gets the 1800. UpdateStats is left out, and the score must still stand
    // once the race has been completed an hour later.
    Race().eventDetails.user.run_event_score = 1800;
    Race().DataController().FetchEventStats();
    Play("wait 1; clock +3600; wait 2");
    EXPECT_TRUE(Race().eventDetails.eventStatus.is_completed);
    EXPECT_EQ(Score(), 1800);
}

TEST_F(RaceTest, TheMarkerStandsAtTheRivalsScoreAndLeavesTheBackKeyAlone) {
    FindRival();
    Play("clock +600");
    Race().DataController().FetchEventStats();
    Play("wait 1");
    EventConstants::ActivateRunEventUI.Broadcast({});
    Play("expect texts has You are behind!");
    StartRun();
    // The marker stands 5 units past the rival's score: a rival at 400 puts it at z 405.
    EXPECT_FLOAT_EQ(engine::FindComponent<RunEventInGame>()->GetObject().Position().z,
                    Race().eventDetails.opponent.run_event_score + 5);
    Play("back; until PauseScreen 2");
}

TEST_F(RaceTest, AWinSurvivesTheOtherTabAndPaysOnce) {
    TakeTheLead();
    Play("clock +3600; wait 2; tap eventBtn; wait 0.5; back; expect tappable has claimButton");
    Play("tap leaderboardBtn; wait 1; back; wait 0.5; tap eventBtn; wait 0.5");
    // Read after the visit to the other tab and before the claim, so the first difference is the
    // prize alone. The later reading is compared again after a new race has begun, which would
    // reveal a second payment.
    const int before = Wealth();
    Play("tap claimButton; wait 1; tap collectBtn; wait 0.5");
    const int after = Wealth();
    EXPECT_THAT(after - before, testing::AnyOf(1000, 5, 3));
    Play("tap findOpponentBtn; until RunEventOpponentFoundYouUI; back; wait 0.5");
    Play("expect screens has RunEventOnGoingScreen");
    EXPECT_EQ(Wealth(), after);
}

TEST_F(RaceTest, ADrawnPrizeIsPaidWithoutCollecting) {
    TakeTheLead();
    Play("clock +3600; wait 2; tap eventBtn; wait 0.5; tap claimButton; wait 1");
    // The prize is already drawn here but not collected. As the reading comes after the claim, the
    // gain has to come from the relaunch.
    const int before = Wealth();
    Play("relaunch; until MainMenuScreen; wait 0.3");
    EXPECT_THAT(Wealth() - before, testing::AnyOf(1000, 5, 3));
    EXPECT_FALSE(Race().eventDetails.isMatched);
}

TEST_F(RaceTest, OfflineTheWinnerWaitsForTheServersLastWord) {
    FindRival();
    // A best run that the server never heard of makes the device think that the player leads.
    RunEventDetails& details = Race().eventDetails;
    details.user.run_event_score = 1800;
    // Score and leader are both set by hand, so the device alone would call this a win. The claim
    // button must stay away until the server has answered, and that answer is a loss.
    details.leadingUserId = details.user.user_id;
    Play("net off; clock +3600; wait 2; tap eventBtn; wait 0.5; expect screens has RunEventOnGoingScreen");
    Play("expect tappable lacks claimButton; back; wait 0.5; back; wait 0.5; expect screens lacks RunEventScreen");
    EventConstants::ActivateRunEventUI.Broadcast({});
    Play("wait 0.5; expect tappable lacks claimButton; expect texts omits You won the race!");

    Play("net on; tap eventBtn; wait 1; expect texts has Better luck next time!; expect tappable lacks claimButton");
}

TEST_F(RaceTest, AWinPaysWhatTheEventOfferedAfterTheEventIsGone) {
    TakeTheLead();
    engine::WriteFile(engine::DataFolder::Path("services/config.json"), R"({"run_event": null})");
    Play("clock +3600; relaunch; until MainMenuScreen; wait 1");
    ASSERT_FALSE(Race().rcData.IsActive());
    const auto isWinnerShown = [] {
        return drive::ReadState("screens").Dump().find("RunEventWinnerScreen") != std::string::npos;
    };
    // Other pop-ups may lie over the winner's screen after a launch. At most five are closed, and
    // the loop stops as soon as the winner's screen is listed, since one more step back could
    // close it too.
    for (int popUps = 0; popUps < 5 && !isWinnerShown(); ++popUps)
        Play("back; wait 1");
    const int before = Wealth();
    Play("tap claimButton; wait 1; tap collectBtn; wait 0.5");
    EXPECT_THAT(Wealth() - before, testing::AnyOf(1000, 5, 3));
}

TEST_F(RaceTest, TheEventCountsDownWhenItsEndIsInSightAndThenStartsNoRace) {
    Play("veteran; tap eventBtn; wait 0.5; back; wait 0.5; expect texts omits Event ends in");
    // Gives a clock jump that lands the given number of days before the event's end. With the end
    // 10 days off, 3.5 days give 864000 - 302400 = 561600 seconds. A negative number lands after
    // the end, so -1 means one day past it.
    const auto daysBeforeEnd = [](double days) {
        const double left = (Race().rcData.EndDateTime() - engine::WallClock::Now()).TotalSeconds();
        return fmt::format("clock +{:.0f}; wait 1.5", left - days * 24 * 3600);
    };
    Play(daysBeforeEnd(3.5));
    Play("expect texts has Event ends in; expect texts contains 3 days");
    Play(daysBeforeEnd(-1));
    Play("expect texts omits Event ends in; tap findOpponentBtn; wait 1; expect tappable lacks findOpponentBtn");
    EXPECT_FALSE(Race().eventDetails.isMatched);
}

TEST_F(RaceTest, AStoredRaceOutlivesAFailedFetchAndTheEventsEnd) {
    TakeTheLead();
    Play("service config fail; relaunch; home; expect tappable lacks eventBtn");
    StartRun();
    FinishRun(0);
    PlayAgain();
    Play("until Playing");

    // This configuration differs from the failed fetch: it arrives, but its end has passed. The
    // event is then inactive, yet a click on it must still show the stored win.
    engine::WriteFile(engine::DataFolder::Path("services/config.json"),
                      R"({"run_event": {"eventEndDateTime": "01-01-2020 00:00:00", "reward": {"coin": 7}}})");
    Play("service config ok; clock +3600; relaunch; until MainMenuScreen; wait 0.3");
    EXPECT_FALSE(Race().rcData.IsActive());
    Race().OnEventClick();
    Play("wait 0.3; expect texts has You won the race!");
}

} // namespace
} // namespace game
