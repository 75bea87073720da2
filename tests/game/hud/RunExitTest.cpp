/*
 * Leaves a run in many ways, by death, pause menu, back key or loss of focus, and checks that the
 * next run starts with nothing left over. A table supplies the steps for each way and whether the
 * old run is paid out; one parameterised test plays them, lets the next opening pass and inspects
 * coins, screens, power-ups and resuming. A separate test covers death in the tutorial, which
 * begins again without a game over.
 */
#include "game/hud/RunTest.h"

#include "engine/base/Strings.h"
#include "engine/ui/Inspect.h"

namespace game {
namespace {

/// The steps are driver commands, and also "crash", "again" (from the result screen) and "revive" (for a feather).
struct WayOut {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // Steps are split at semicolons and trimmed. The last one must set a new run going, because
    // the test then waits for its opening to pass.
    const char* steps;
    /// Whether the run counts: a game over, with its coins kept.
    bool isPaid;
};

// A restart from the pause menu forfeits the coins and counts no game over, even during a revive,
// whereas leaving by the exit button pays them. In the first row nothing closes the offer: "again"
// itself waits for the result screen.
constexpr WayOut WAYS_OUT[] = {
    {"OfferTimesOut", "crash; again", true},
    {"OfferClosedThenHome", "crash; tap closeBtn; wait 1; tap mainMenu; start", true},
    {"BackKeyOnOfferAndResult", "crash; back; until ResultScreen; wait 1; back; start", true},
    {"HomeAtOnce", "crash; until ResultScreen; back; start", true},
    {"SecondDeath", "crash; revive; until Playing; crash; again", true},
    {"RestartFromPause", "tap pausebutton; wait 0.5; tap restartButton; wait 0.5; tap yesButton", false},
    {"LeaveFromPause", "tap pausebutton; wait 0.5; tap exitButton; wait 0.5; tap yesButton; start", true},
    {"BackKeyPauses", "back; wait 0.5; back; wait 0.5; tap exitButton; wait 0.5; tap yesButton; start", true},
    {"FocusLoss", "focus off; focus on; wait 0.5; tap restartButton; wait 0.5; tap yesButton", false},
    {"FocusLossWhileResuming",
     "back; wait 0.5; tap resumeButton; wait 1; focus off; focus on; wait 0.5; tap exitButton; wait 0.5; tap yesButton;"
     "start",
     true},
    {"LeaveWhileReviving",
     "crash; revive; wait 1; focus off; focus on; wait 0.5; tap exitButton; wait 0.5; tap yesButton; start", true},
    {"RestartWhileReviving",
     "crash; revive; wait 1; focus off; focus on; wait 0.5; tap restartButton; wait 0.5; tap yesButton", false},
    {"FocusLossOnOffer", "crash; focus off; focus on; again", true},
};

class RunExitTest : public RunTest, public testing::WithParamInterface<WayOut> {
protected:
    // Translates the three words that need the fixture's help and hands every other step to the
    // driver unchanged.
    void Take(std::string_view step) {
        if (step == "crash")
            CrashUntil("ReviveScreen");
        else if (step == "again")
            PlayAgain();
        else
            Play(step == "revive" ? "tap liveReviveBtn" : step);
    }
};

TEST_P(RunExitTest, LeadsToACleanNextRun) {
    LaunchAsReturningPlayer();
    StartRun();
    // Far enough for the opening street to be gone, and with things under way.
    Play("wait 12");
    // Gives the old run a power-up and a known sum of coins, both of which would be noticed if
    // they reached the next run.
    GameController::GetInstance()->PowerupEvent(PowerupType::ScoreBooster);
    RunCoins() = 300;
    const int savedCoins = Profile().coinCount;

    for (const std::string& step : engine::Split(GetParam().steps, ';'))
        Take(engine::Trim(step));

    PassOpening();
    EXPECT_EQ(UIHandler::gameOverCount(), GetParam().isPaid ? 1 : 0);
    // Integer division forgives the few coins picked up on the road: a gain of 312 gives 1, and a
    // gain of 12 gives 0.
    EXPECT_EQ((Profile().coinCount - savedCoins) / 300, GetParam().isPaid ? 1 : 0);
    // The whole list is compared, so a popup or result screen left open fails the test as well.
    EXPECT_EQ(drive::ReadState("screens"), *engine::Json::Parse(R"(["GamePlayScreen"])"));
    EXPECT_TRUE(engine::ui::inspect::Find("powerUpPanel1").empty());
    EXPECT_TRUE(engine::ui::inspect::Find("headstartBlocker").empty());
    Play("expect run.distance > 0; expect run.distance < 30; expect run.coins < 20; expect texts omits x5");

    // A revive left over from the last run would take the place of this resume.
    int revives = 0;
    PlayerController::onPlayerRevive.Add(Action::Unowned([&] { ++revives; }));
    // The game must still be paused 2.8 seconds after the tap and be running within the next half
    // second, so the resume countdown keeps its full length.
    Play("tap pausebutton; wait 0.5; tap resumeButton; wait 2.8; expect gameState == PauseMenu; until Playing 0.5");
    EXPECT_EQ(revives, 0);
    const double distance = Number("run.distance");
    Play("wait 2");
    // The state alone could say Playing while the runner stands still, so the distance has to grow
    // by more than 10 in two seconds.
    EXPECT_GT(Number("run.distance"), distance + 10);
}

INSTANTIATE_TEST_SUITE_P(By, RunExitTest, testing::ValuesIn(WAYS_OUT), [](const auto& way) { return way.param.name; });

TEST_F(RunTest, ADeathInTheTutorialStartsItAgainFromItsFirstStep) {
    // There is no launch as a returning player here, since the tutorial has to be on. The run must
    // get past 25 before the crash, so that a restart can be told from going on.
    Play("until MainMenuScreen; start; auto 9");
    ASSERT_TRUE(GameController::GetInstance()->tutorialEnabled);
    ASSERT_GT(Number("run.distance"), 25);
    Crash();

    std::vector<MovementType> hints;
    // Listening begins after the crash, so the list holds only the hints of the second attempt. It
    // must contain the full sequence from the first swipe.
    UIHandler::activateTutorial.Add(Callback<MovementType>::Unowned([&](MovementType hint) { hints.push_back(hint); }));
    Play("wait 3; expect screens lacks ReviveScreen; expect tappable lacks pausebutton; auto 23");

    using enum MovementType;
    EXPECT_THAT(hints, testing::ElementsAre(SwipeUp, SwipeUp, SwipeDown, SwipeDown, SwipeRight, SwipeLeft, SwipeLeft,
                                            SwipeRight, DoubleTap));
    EXPECT_EQ(UIHandler::gameOverCount(), 0);
    Play("expect profile.carpets == 4; expect tappable has pausebutton");
}

} // namespace
} // namespace game
