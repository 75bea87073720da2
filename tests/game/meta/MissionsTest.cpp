/*
 * Plays whole sessions of the missions and challenges screens and checks what is shown, stored,
 * paid and asked of the server. The scripts given to `Play` tap through the game, while the tests
 * reach into the two managers to finish or advance goals without having to play for them. Goals
 * outlive a launch in the data folder's `Mission` and `Challenge` files, so many tests relaunch,
 * or read those files, to see what was really kept. The fixtures differ in their starting point: a
 * returning player, one language and size of the window, a backend with emptied lists behind a
 * relay, or a first session without a sign-in.
 */
#include "engine/assets/Assets.h"
#include "engine/dates/DateTime.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Window.h"
#include "engine/saves/DataFolder.h"
#include "engine/saves/Preferences.h"
#include "engine/storage/Files.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/GameTest.h"
#include "game/LooksTest.h"
#include "game/core/common/GameConstants.h"
#include "game/core/flow/EventConstants.h"
#include "game/core/flow/GameController.h"
#include "game/meta/challenges/BaseChallenge.h"
#include "game/meta/challenges/ChallengeManager.h"
#include "game/meta/goals/BaseMissionAndChallengeManager.h"
#include "game/meta/missions/BaseMission.h"
#include "game/meta/missions/MissionManager.h"
#include "game/meta/missions/MissionsSet.h"
#include "game/meta/rewards/GenericRewardScreen.h"
#include "game/ui/framework/ScreenFactory.h"
#include "server/Server.h"
#include "support/CannedServer.h"

#include <regex>

namespace game {
namespace {

using engine::DataFolder;

class MissionsTest : public test::GameTest {
protected:
    MissionsTest() { LaunchAsReturningPlayer(); }

    // Numbered from 1, as in the names the scripts use, so `Task(2)` is the element at index 1.
    // The goal is looked up on each call because a relaunch, a claim or another account can
    // replace the current set; do not keep the reference across one of these.
    static IMission& Task(int number) {
        return *MissionManager::GetInstance()->CurrentMission()->subMissions.at(number - 1).GetObject();
    }
    static void FinishSet() {
        for (const int number : {1, 2, 3})
            Task(number).MakeComplete();
    }
    /// Quits, changes one of the game's files, and launches again as far as the home screen.
    void RelaunchWith(std::string_view name, const std::function<std::string(std::string)>& edit) {
        // The edit has to fall between quitting and launching: a running game works from what it
        // has loaded and could write that over the change. A missing file throws in `value()`.
        const auto file = DataFolder::Path(name);
        driver->Quit();
        engine::WriteFile(file, edit(engine::ReadFile(file).value()));
        driver->Relaunch();
        Play("home");
    }
    // Changes the first occurrence only. If `from` is not in the text, `replace` throws for the
    // position that `find` returns, so a test cannot go on with an unedited file.
    static std::string Rename(std::string text, std::string_view from, std::string_view to) {
        return text.replace(text.find(from), from.size(), to);
    }
};

TEST_F(MissionsTest, ASetFinishedInARunIsAnnouncedAndWaitsForItsClaim) {
    Play("start");
    Task(2).MakeComplete();
    // A single finished goal is announced during the run, before the set as a whole is done.
    Play("wait 0.5; expect texts contains Task #2");
    Task(1).MakeComplete();
    Task(3).MakeComplete();
    const auto isAnnounced = [] {
        return drive::ReadState("texts").Dump().find("SET 1 COMPLETE!") != std::string::npos;
    };
    // The banner comes in its own time after the goals' notices, so it is polled for instead of
    // being expected after a fixed wait.
    EXPECT_TRUE(driver->WaitUntil(isAnnounced, 30));

    // All three goals are done, yet the set is still number 1 after a relaunch, because only a
    // claim moves on to the next.
    Play("relaunch; home; tap missionAndChallengeBtn; wait 0.5; expect texts has 3/3; expect missions.set == 1");
}

TEST_F(MissionsTest, GoalsFinishedInARunAreStoredWhenTheRunnerStops) {
    // Reads the files rather than the managers, which know of a finished goal before it is stored.
    // Index 1 is `Task(2)`, and the first stored challenge is the one finished below.
    const auto stored = [] {
        const auto missions = engine::LoadJsonFile<MissionsSet>(DataFolder::Path("Mission")).value();
        const auto challenges = engine::LoadJsonFile<UpdateChallengeList>(DataFolder::Path("Challenge")).value();
        return std::pair(missions.subMissions.at(1).status, challenges.challengesSet.front().status);
    };
    // Past the opening, where the pause button shows.
    Play("start; auto 10");
    const auto before = stored();
    Task(2).MakeComplete();
    ChallengeManager::GetInstance()->PlayableChallenges().front()->MakeComplete();
    Play("auto 2");
    // Nothing is written while the runner is moving, although both goals were finished before the
    // two further steps of play. The pause then stores both.
    EXPECT_EQ(stored(), before);
    Play("tap pausebutton; wait 0.5");
    EXPECT_EQ(stored(), std::pair(IMission::STATUS_COMPLETE, IMission::STATUS_COMPLETE));
}

TEST_F(MissionsTest, AClaimMadeOfflinePaysOnceAndIsReportedLater) {
    FinishSet();
    // The coins are set to 0 after the set is finished, so that whatever is there at the end comes
    // from the claim. The network goes off before the screen is opened.
    Play("set profile.coins 0; wait 1; net off; tap missionAndChallengeBtn; wait 0.5; tap rewardBtn; wait 0.5");
    // Leaving the reward screen with `back` pays nothing and keeps the button; only the second
    // visit collects.
    Play("back; expect profile.coins == 0; tap rewardBtn; wait 0.5; tap collectBtn; wait 1");
    // Still offline, the set cannot move on, but the claim has survived the relaunch: without the
    // button it cannot be made a second time.
    Play("relaunch; home; tap missionAndChallengeBtn; wait 0.5; expect missions.set == 1; expect tappable lacks "
         "rewardBtn");
    // Back online the claim is reported and the next set arrives. Exactly 500 coins shows that
    // reporting it did not pay again.
    Play("net on; relaunch; home; expect missions.set == 2; expect missions.done == 0; expect profile.coins == 500");
}

TEST_F(MissionsTest, AnUnplayableFileGivesWayToTheServersCopy) {
    Task(2).AddToCount(4);
    // The end of a run is what sends the count out, and the wait gives it time to reach the
    // server. Otherwise the server's copy would have no 4 to give back.
    EventConstants::SorrikGameOver.Broadcast();
    Play("wait 1");
    // One goal of an unknown kind makes the whole set unplayable, unlike a list of challenges,
    // where just the unknown one is left out.
    RelaunchWith("Mission", [](std::string text) { return Rename(std::move(text), "JumpMission", "DanceMission"); });
    Play("expect missions.count2 == 4");
    // The rejected file is set aside under another name, not deleted.
    EXPECT_TRUE(engine::FileExists(DataFolder::Path("Mission.damaged")));
}

/// The missions' Skip buttons, in a language at a size.
class SkipLooksTest : public test::LooksTest<> {
protected:
    /// Where a widget's ink lies, in pixels from the lower left: what changes in the picture inside `around` when
    /// the widget is hidden.
    engine::ui::Box InkOf(engine::ui::Graphic& widget, const engine::ui::Box& around) {
        // Both pictures must show the same moment, so nothing may be played between them; the
        // widget is the only thing that changes, and it is switched on again before the pictures
        // are compared.
        const engine::Bitmap shown = driver->GetWindow().Capture();
        widget.SetEnabled(false);
        const engine::Bitmap hidden = driver->GetWindow().Capture();
        widget.SetEnabled(true);
        // Starts inside out, so that the first differing pixel sets both corners. If no pixel
        // differs it stays that way and counts as empty.
        engine::ui::Box ink{Vec2(1e9f), Vec2(-1e9f)};
        for (int row = 0; row < shown.height; ++row)
            for (int x = 0; x < shown.width; ++x) {
                // The picture's rows run from the top down and screen boxes from the bottom up. In
                // a picture 960 high, row 0 is at y 959 and row 959 at y 0.
                const Vec2 pixel(x, shown.height - 1 - row);
                const std::size_t at = (std::size_t(row) * shown.width + x) * engine::Bitmap::CHANNELS;
                int difference = 0;
                // Adds up the differences of the first three channels, so any further channel has
                // no say.
                for (int channel = 0; channel < 3; ++channel)
                    difference += std::abs(shown.pixels[at + channel] - hidden.pixels[at + channel]);
                // Faint changes are left out: 8 in each of the three channels makes 24 and is
                // ignored, 9, 8 and 8 makes 25 and is ink.
                if (difference > 24 && around.Contains(pixel)) {
                    ink.min = glm::min(ink.min, pixel);
                    // A pixel covers a whole unit, so ink in columns 10 to 12 gives a box from 10
                    // to 13.
                    ink.max = glm::max(ink.max, pixel + Vec2(1));
                }
            }
        return ink;
    }

    /// Each shown Skip button's face, with the ink of its word and of its coin (empty where it shows an ad).
    struct Skip {
        // All three are in screen pixels with y growing upwards. The face is the button's laid out
        // box, while the other two are measured from the picture.
        engine::ui::Box face, word, coin;
    };
    // Each label or coin costs two captures of the window, and the screen has to be at rest,
    // because anything that moves between the two would be taken for ink.
    std::vector<Skip> Skips(std::string_view screen) {
        std::vector<Skip> skips;
        for (const Ref<Object>& button : engine::ui::inspect::Find(fmt::format("{}/completeNowBtn", screen))) {
            Skip skip{.face = button->Get<engine::ui::Rect>()->ScreenBox()};
            // Looks 24 pixels past the face on every side. Ink that spills over the edge must be
            // measured too, or it would be cut off at the very line it is checked against.
            const Vec2 beyond(4 * CLEARANCE);
            const engine::ui::Box around{skip.face.min - beyond, skip.face.max + beyond};
            // Picked by its key, not by the shown word, which differs between languages.
            for (const Ref<engine::ui::Text>& label : button->GetAllInChildren<engine::ui::Text>())
                if (label->Key() == "MISSION_SKIP")
                    skip.word = InkOf(*label, around);
            // The search goes over everything on show, so the parent decides which coin belongs to
            // this button.
            for (const Ref<Object>& coin : engine::ui::inspect::Find("coinLook"))
                if (coin->Parent() == button)
                    skip.coin = InkOf(*coin->GetAllInChildren<engine::ui::Image>().front(), around);
            skips.push_back(skip);
        }
        return skips;
    }

    /// Pixels between the word and the edges of its button's face, at 540 pixels across.
    static constexpr float CLEARANCE = 6;
    /// Pixels between the word and the coin below it: the outlines do not touch.
    static constexpr float GAP = 2;
};

TEST_P(SkipLooksTest, TheSkipButtonsWordLiesInsideItsFaceClearOfTheTopEdge) {
    Play("start; auto 7; tap pausebutton; until PauseScreen; wait 1.5");
    const std::vector<Skip> skips = Skips("PauseScreen");
    // With no button found, the loop below would pass without checking anything.
    ASSERT_FALSE(skips.empty());
    for (const auto& [face, word, coin] : skips) {
        // An empty box would satisfy all three comparisons: its top and right lie at -1e9 and its
        // left at 1e9.
        ASSERT_FALSE(word.IsEmpty());
        EXPECT_LE(word.max.y, face.max.y - CLEARANCE)
            << "the word reaches " << word.max.y << ", its button " << face.max.y;
        // The sides are held to the same margin as the top. The lower edge is left to the next
        // test, which measures from the coin.
        EXPECT_GE(word.min.x, face.min.x + CLEARANCE);
        EXPECT_LE(word.max.x, face.max.x - CLEARANCE);
    }
}

TEST_P(SkipLooksTest, TheSkipButtonsWordKeepsClearOfTheCoinBelowIt) {
    const std::pair<const char*, const char*> screens[] = {
        {"MissionAndChallengeScreen", "tap missionAndChallengeBtn; until MissionAndChallengeScreen; wait 1"},
        {"PauseScreen", "start; auto 7; tap pausebutton; until PauseScreen; wait 1.5"}};
    // The screens are visited in this order within one session, so the second way starts from the
    // first screen.
    for (const auto& [screen, way] : screens) {
        SCOPED_TRACE(screen);
        Play(way);
        int coins = 0;
        for (const auto& [face, word, coin] : Skips(screen)) {
            // A button that offers an ad has no coin to keep clear of.
            if (coin.IsEmpty())
                continue;
            ++coins;
            ASSERT_FALSE(word.IsEmpty());
            // The coin lies below the word and y grows upwards, so the word's lower edge is
            // compared with the coin's upper edge.
            EXPECT_GE(word.min.y, coin.max.y + GAP)
                << "the word comes down to " << word.min.y << ", the coin up to " << coin.max.y;
        }
        // Each screen has to offer at least one skip for coins, or nothing would have been
        // compared there.
        EXPECT_GT(coins, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(In, SkipLooksTest, testing::ValuesIn(test::EVERY_LOOK), testing::PrintToStringParamName());

TEST_F(MissionsTest, AFailedSkipCostsAndChangesNothing) {
    // One coin short of the price, so the tap has to end in a popup instead of a purchase.
    Task(1).SetSkipData(Mission::SkipBy::Coins, 500);
    Play("set profile.coins 499; tap missionAndChallengeBtn; wait 0.5; tap completeNowBtn; until CommonPopUpScreen 1");
    // The same goal is now offered for an ad, which the service is told to fail. The last line
    // checks both attempts at once: no goal done and all 499 coins left.
    Task(1).SetSkipData(Mission::SkipBy::Ads, 500);
    Play("home; service ads fail; tap missionAndChallengeBtn; wait 0.5; tap completeNowBtn; wait 8");
    Play("expect screens lacks LoadingScreen; expect missions.done == 0; expect profile.coins == 499");
}

TEST_F(MissionsTest, AChallengeIsClaimedOnlyWhenItsRewardIsCollected) {
    // Takes the object afresh from the manager at each use, so that the checks see its current
    // state.
    const auto first = [] { return ChallengeManager::GetInstance()->PlayableChallenges().front(); };
    first()->MakeComplete();
    Play("set profile.feathers 0; tap missionAndChallengeBtn; wait 0.5; tap challengeTabBtn; wait 0.5");
    // Closing the reward screen without collecting must leave the challenge unclaimed, so the same
    // button can be tapped again.
    Play("tap claimRewardBtn; wait 0.5; back; expect screens lacks GenericRewardScreen");
    EXPECT_FALSE(first()->Rewarded());
    Play("tap claimRewardBtn; wait 0.5; tap collectBtn; wait 0.5; expect profile.feathers == 2");
    // The claim has to be stored as well, or the relaunch would offer the reward a second time.
    Play("relaunch; home; tap missionAndChallengeBtn; wait 0.5; tap challengeTabBtn; wait 0.5");
    Play("expect texts has COMPLETED; expect tappable lacks claimRewardBtn");
}

TEST_F(MissionsTest, TheTabsLogTheSetsRewardAndEachChallengeRow) {
    const auto first = ChallengeManager::GetInstance()->PlayableChallenges().front();
    // Finished but not claimed, which the row logs as `True::False` after its title.
    first->MakeComplete();
    const MissionReward& reward = MissionManager::GetInstance()->CurrentMission()->reward;
    Play("tap missionAndChallengeBtn; wait 0.5; tap challengeTabBtn; wait 0.5");
    // The log is read from the disk, so it holds what was written up to this moment.
    const std::string log = engine::ReadFile(folder.Path() / "sorrik.log").value();
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("[MissionReward] ::: [MissionReward] ::: {}::{}\n",
                                                    reward.rewardType, reward.rewardCount)));
    EXPECT_THAT(log, testing::HasSubstr(fmt::format("[ChallengeUI] ::: {}::True::False\n", first->Title())));
    // A replay's wall clock moves only between steps, so that it logs the same.
    EXPECT_THAT(log, testing::HasSubstr("[ChallengePerformance] ::: 0\n"));
}

TEST_F(MissionsTest, OnTheDevicesClockTheChallengeRowsLogTheTimeTheyTook) {
    // The steps' clock stands still while the rows are made; a device's wall clock runs on.
    Play("tap missionAndChallengeBtn; wait 0.5");
    // Keeps the replay's moment, so that the virtual clock can go on from it after the real one
    // has been used.
    const engine::DateTime now = engine::WallClock::UtcNow();
    engine::WallClock::UseSystemClock();
    // The rows are made in this step, the only one played on the system's clock.
    Play("tap challengeTabBtn");
    engine::WallClock::SetVirtual(now);
    Play("wait 0.5; expect texts has Pocket Money");
    const std::string log = engine::ReadFile(folder.Path() / "sorrik.log").value();
    // The pattern allows an exponent, because a very short time may be written like `5e-05`. The
    // next check rules out a plain 0, which this pattern would accept.
    EXPECT_THAT(log, testing::ContainsRegex("\\[ChallengePerformance\\] ::: [0-9.e-]+\n"));
    EXPECT_THAT(log, testing::Not(testing::HasSubstr("[ChallengePerformance] ::: 0\n")));
}

TEST_F(MissionsTest, AnUnknownChallengeIsHiddenButKept) {
    // Taken before the relaunch, to compare with the list that has one kind fewer.
    const std::size_t all = ChallengeManager::GetInstance()->PlayableChallenges().size();
    RelaunchWith("Challenge",
                 [](std::string text) { return Rename(std::move(text), "RollChallenge", "DanceChallenge"); });
    EXPECT_EQ(ChallengeManager::GetInstance()->PlayableChallenges().size(), all - 1);
    // The stored list keeps the entry that cannot be played, so its progress is not lost when the
    // file is used again.
    EXPECT_THAT(*engine::ReadFile(DataFolder::Path("Challenge")), testing::HasSubstr("DanceChallenge"));
}

TEST_F(MissionsTest, ARealRunIsCountedAndStoredAtItsEnd) {
    // Starts at -1, which no count can equal, so the test fails if the runner is never caught. It
    // is declared before the listener that writes to it, and so outlives it.
    double distance = -1;
    const engine::Tracked listener;
    // Read at the moment of the catch, because that is the distance the stored count is compared
    // with.
    EventConstants::FatherCaught.AddListener({&listener, [&] { distance = Number("run.distance"); }});
    Play("start; auto 12; until ResultScreen 120");
    // Read from the file, since the point is what was stored by the time the result screen shows.
    const auto stored = engine::LoadJsonFile<UpdateChallengeList>(DataFolder::Path("Challenge")).value().challengesSet;
    EXPECT_EQ(std::ranges::find(stored, "RunChallenge", &Challenge::challengeType)->currentCount, distance);
    const RunCounters& run = GameController::GetInstance()->run;
    // Ties the stored rolls to the run's own counter of downward swipes; how many there are
    // depends on how the run was played.
    EXPECT_EQ(std::ranges::find(stored, "RollChallenge", &Challenge::challengeType)->currentCount, run.swipeDownCount);
}

TEST_F(MissionsTest, AnotherAccountOnTheDeviceTakesUpItsOwnGoals) {
    // Fetched anew each time, because every change of account brings other challenges.
    const auto challenge = [] { return ChallengeManager::GetInstance()->PlayableChallenges().front(); };
    const std::string signIn = "tap settingButton; wait 0.5; tap gSignoutBtn; tap sheetConfirmBtn";
    Play(signIn + "; wait 2; home");
    const double owner = Number("profile.userId");
    // Different counts for the mission and the challenge, so that a mix-up between them would
    // show.
    Task(2).AddToCount(4);
    challenge()->AddToCount(3);
    EventConstants::SorrikGameOver.Broadcast();

    Play("wait 1; tap settingButton; wait 0.5; tap gSignoutBtn; wait 0.5; tap okayBtn; wait 3; home");
    // Without a second account the zero counts below would prove nothing, so the test stops here.
    ASSERT_NE(Number("profile.userId"), owner);
    Play("expect missions.count2 == 0");
    EXPECT_EQ(challenge()->CurrentCount(), 0);
    // Progress of the second account on a goal that the owner has not touched. If it leaked, the
    // owner would find 1 instead of 0 on the first goal.
    Task(1).AddToCount(1);
    EventConstants::SorrikGameOver.Broadcast();

    // The owner's return raises the choice between two copies of the data, and the server's is
    // taken.
    Play(signIn + "; until DataSyncPopup; wait 0.5; tap serverDataBtn; wait 2; home");
    EXPECT_EQ(Number("profile.userId"), owner);
    Play("expect missions.count2 == 4; expect missions.count1 == 0");
    EXPECT_EQ(challenge()->CurrentCount(), 3);
}

TEST_F(MissionsTest, QueuedRewardsAreCreditedOneTapAtATime) {
    Play("set profile.feathers 0; set profile.coins 0; set profile.carpets 0; set profile.headStarts 0");
    const auto screen = ScreenFactory::Instance()->GetScreen<GenericRewardScreen>();
    screen->TestMethodQueue();
    // One tap credits one reward: the feather is there while the coins, which are still queued,
    // are not.
    Play("wait 0.5; tap collectBtn; expect profile.feathers == 1; expect profile.coins == 0");
    // Three more taps empty the queue of four, and the screen closes by itself.
    Play("tap collectBtn; tap collectBtn; tap collectBtn; expect screens lacks GenericRewardScreen");
    Play("expect profile.coins == 100; expect profile.carpets == 100; expect profile.headStarts == 100");
    // An empty queue is refused, as there would be nothing to collect.
    EXPECT_THROW(screen->InitializeQueue({}, {}), std::invalid_argument);
}

/// The real backend, with some of its catalogues emptied, behind a relay that keeps what it is asked.
class RelayedBackendTest : public test::GameTest {
protected:
    // The order is fixed. The empty lists are written and mounted before the server starts, so
    // that it finds them in place of the shipped ones; the relay needs the server's endpoint, and
    // the game must be given the relay's address before it launches. Each listed name becomes an
    // empty JSON list, and with no names the backend runs on its usual catalogues.
    explicit RelayedBackendTest(std::initializer_list<std::string_view> emptyCatalogues) {
        for (const std::string_view name : emptyCatalogues)
            engine::WriteFile(catalogue.Path() / fmt::format("server/{}.json", name), "[]");
        engine::Assets::Mount(catalogue.Path());
        backend.emplace(server::Settings::ForThisBuild(folder.Path() / "backend"));
        // Answers are passed on unchanged, so the game sees the real backend.
        relay.Relay(backend->Endpoint(), [](const std::string&, const std::string& body) { return body; });
        settings.game.endpoint = relay.Url();
        LaunchAsReturningPlayer();
    }
    // The game has to stop before the relay and the server do. Left to itself, the base class
    // would end it only after this class's members are gone.
    ~RelayedBackendTest() override { driver.reset(); }

    // Counts every request since the launch whose text contains the name. The launch asks for
    // things too, so tests compare two counts and do not expect a fixed number.
    std::size_t Asked(std::string_view method) {
        return std::ranges::count_if(relay.Requests(), [method](const std::string& request) {
            return request.find(method) != std::string::npos;
        });
    }

    // Members are destroyed from the last to the first: the server goes before the relay, and the
    // folder it was given catalogues from goes last.
    test::TempFolder catalogue;
    test::CannedServer relay;
    // Optional because it can be made only in the constructor's body, once the catalogues are in
    // place.
    std::optional<server::Server> backend;
};

class NoMissionsTest : public RelayedBackendTest {
protected:
    NoMissionsTest() : RelayedBackendTest({"missions"}) {}
};

TEST_F(NoMissionsTest, AnEmptyListLooksEmptyAndIsNotAskedForOverAndOver) {
    Play("tap missionAndChallengeBtn; wait 1; expect texts has Nothing here yet.");
    // Counted after the first answer has been shown, so that only repeated requests would add to
    // it.
    const std::size_t asked = Asked("user.missionList");
    // Long enough for a page that was still waiting to give up or ask again; neither message may
    // appear.
    Play("wait 25; expect texts has Nothing here yet.; expect texts omits on their way; expect texts omits did not "
         "answer");
    EXPECT_EQ(Asked("user.missionList"), asked);
    // The message follows a change of language while the screen stays open.
    Play("language arabic; wait 0.1; expect texts has لا يوجد شيء هنا بعد.");
    // Opening the screen again asks again, in case the server has a set by now.
    Play("back; tap missionAndChallengeBtn; wait 1; expect texts has لا يوجد شيء هنا بعد.");
    EXPECT_EQ(Asked("user.missionList"), asked + 1);
}

TEST_F(NoMissionsTest, ThePauseScreenSaysThatThereIsNoSetRatherThanThatOneIsComing) {
    // An answer without a set must be told apart from one that has not come yet.
    Play("start; auto 7; tap pausebutton; until PauseScreen; wait 0.5; expect texts has Nothing here yet.; expect "
         "texts omits on their way");
}

class NoChallengesTest : public RelayedBackendTest {
protected:
    NoChallengesTest() : RelayedBackendTest({"challenges"}) {}
};

TEST_F(NoChallengesTest, AnEmptyListLooksEmptyAndIsNotAskedForOverAndOver) {
    Play("tap missionAndChallengeBtn; wait 0.5; tap challengeTabBtn; wait 1; expect texts has Nothing here yet.");
    const std::size_t asked = Asked("user.challengeList");
    // An empty list is an answer, so it must not turn into the message for a server that stays
    // silent.
    Play("wait 25; expect texts has Nothing here yet.; expect texts omits The server did not answer. Try again in a "
         "moment.");
    EXPECT_EQ(Asked("user.challengeList"), asked);
    Play("language arabic; wait 0.1; expect texts has لا يوجد شيء هنا بعد.");
    // Opening the page again asks again, in case the server has some by now.
    Play("tap missionTabBtn; wait 0.5; tap challengeTabBtn; wait 1; expect texts has لا يوجد شيء هنا بعد.");
    // Exactly one more request, made by opening the page and not by the time spent on it.
    EXPECT_EQ(Asked("user.challengeList"), asked + 1);
}

/// A stored challenge list of kinds that this game does not know, as a later version of it may leave.
class UnknownChallengesTest : public RelayedBackendTest {
protected:
    UnknownChallengesTest() : RelayedBackendTest({}) {
        const auto file = DataFolder::Path("Challenge");
        driver->Quit();
        // The first group runs up to the opening quote of the value and the second holds the kind
        // with its closing quote. `"RunChallenge"` becomes `"FutureRunChallenge"`, and every entry
        // is changed, not just the first.
        const std::regex kind(R"(("challengeType"\s*:\s*")(\w+"))");
        engine::WriteFile(file, std::regex_replace(engine::ReadFile(file).value(), kind, "$1Future$2"));
        driver->Relaunch();
        Play("home; wait 1");
    }
};

TEST_F(UnknownChallengesTest, LooksEmptyAndAsksTheServerNothingInItsPlace) {
    ASSERT_TRUE(ChallengeManager::GetInstance()->PlayableChallenges().empty());
    // Both counts are taken after the launch, since starting up may ask the server by itself.
    const std::size_t lists = Asked("user.challengeList"), updates = Asked("user.challengeUpdate");
    // Only 0.1 after the tap, so the page must know at once that nothing can be played, without a
    // spell of loading.
    Play("tap missionAndChallengeBtn; wait 0.5; tap challengeTabBtn; wait 0.1; expect texts has Nothing here yet.; "
         "expect texts omits Loading");
    Play("wait 25; expect texts has Nothing here yet.; expect texts omits did not answer");
    Play("tap missionTabBtn; wait 0.5; tap challengeTabBtn; wait 1; expect texts has Nothing here yet.");
    // Unlike a list that came empty, this one is not asked for again even when the page is
    // reopened, because the game does hold challenges.
    EXPECT_EQ(Asked("user.challengeList"), lists);
    EXPECT_EQ(Asked("user.challengeUpdate"), updates);
    // The unknown entries must still be in the file for a game that can play them.
    EXPECT_THAT(*engine::ReadFile(DataFolder::Path("Challenge")), testing::HasSubstr("FutureRunChallenge"));
}

/// Home after the tutorials of a first session, in which nobody has signed in yet.
class FirstSessionGoalsTest : public test::GameTest {
protected:
    FirstSessionGoalsTest() {
        Play("until MainMenuScreen; set profile.gameplayTutorialPlayed 1; set profile.menuTutorialPlayed 1");
        // Set back after the first launch, so that the relaunch counts as a first session again;
        // the tutorials marked as played keep the way to home short. A user id of 0 means that
        // nobody is signed in.
        engine::Preferences::SetInt(GameConstants::PreferenceKey::SessionCount, 0);
        Play("relaunch; home; expect profile.userId == 0");
    }
};

TEST_F(FirstSessionGoalsTest, MissionsSayHowToGetThemAndComeWithTheSignIn) {
    Play("tap missionAndChallengeBtn; wait 0.5; expect texts contains once you are signed in");
    Play("tap challengeTabBtn; wait 0.5; expect texts contains once you are signed in");
    // The leaderboard signs the player in, and nothing needs a new launch to catch up.
    Play("back; tap leaderboardButton; wait 3; expect profile.userId > 0; home");
    // The same two pages are opened again without a relaunch, so the goals must have come with the
    // sign-in itself.
    Play("tap missionAndChallengeBtn; wait 0.5; expect missions.set == 1; expect texts has SET 1");
    Play("tap challengeTabBtn; wait 0.5; expect texts omits Loading...");
    EXPECT_FALSE(ChallengeManager::GetInstance()->PlayableChallenges().empty());
}

TEST_F(FirstSessionGoalsTest, ThePauseScreenSaysHowToGetMissionsAndThenThatTheyAreComing) {
    const std::string pause = "start; auto 7; tap pausebutton; until PauseScreen; wait 0.5; ";
    // In a notice too low for it, the message would shrink to small print.
    const auto shareOfItsOwnSize = [] {
        // Gives 1 when the message is shown at its full size and less when it was shrunk to fit. A
        // missing label gives 0, so it fails the check instead of passing unnoticed.
        const auto found = engine::ui::inspect::Find("PauseScreen/messageTxt");
        const Ref<engine::ui::Text> label = found.empty() ? nullptr : found.front()->Get<engine::ui::Text>();
        return label ? label->ShownFontSize() / label->FontSize() : 0;
    };
    Play(pause + "expect texts has Your missions and challenges arrive once you are signed in. Open Ranks to sign in.");
    EXPECT_FLOAT_EQ(shareOfItsOwnSize(), 1);
    Play("language arabic; wait 0.1; expect texts has تصلك المهام والتحديات بعد تسجيل الدخول. افتح «الترتيب» لتسجيل "
         "الدخول.");
    // Measured again because the Arabic text has another length and could need more room.
    EXPECT_FLOAT_EQ(shareOfItsOwnSize(), 1);
    Play("language english; home");

    // Each answer of the backend takes 15 s, so the signed-in player's set is still on its way in the next run.
    Play("service backend slow; tap leaderboardButton; wait 0.5; back");
    // Being signed in and having a set are two separate answers. The run has to start after the
    // first and before the second.
    ASSERT_TRUE(driver->WaitUntil(&BaseMissionAndChallengeManager::IsSignedIn, 60));
    Play(pause + "expect texts has Your missions are on their way…");
}

TEST_F(FirstSessionGoalsTest, AListThatIsLongInComingShowsTheOfflineLookAndThenFillsIn) {
    // Each answer of the backend takes longer than the page waits for a list; the sign-in goes on behind home.
    Play("service backend slow; tap leaderboardButton; wait 0.5; back; wait 0.5; tap missionAndChallengeBtn");
    const auto shows = [](std::string_view text) {
        // Returns a check that can be called at once or handed to `WaitUntil`. It keeps only a
        // view of the text, so pass a literal or something else that outlives it.
        return [text] { return drive::ReadState("texts").Dump().find(text) != std::string::npos; };
    };
    // The messages have to come in this order: sign in, on their way, no answer, and then the set.
    // Each wait starts where the one before ended, so its limit covers that one step only.
    EXPECT_TRUE(shows("once you are signed in")());
    EXPECT_TRUE(driver->WaitUntil(shows("on their way"), 40));
    // Online all along, so the page says that the server did not answer.
    EXPECT_TRUE(driver->WaitUntil(shows("did not answer"), 12));
    // The late answer is still taken up after the page has given up on it, without the player
    // opening it again.
    EXPECT_TRUE(driver->WaitUntil(shows("SET 1"), 10));
}

} // namespace
} // namespace game
