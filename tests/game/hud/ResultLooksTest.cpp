/*
 * Watches the result and level-up screens while they animate, where a wrong frame would be gone by
 * the time the screen settles. Positions, sprites and texts are read from the live interface
 * between short steps. The coin flight is repeated for several languages and sizes; the other
 * tests run once.
 */
#include "game/hud/RunTest.h"

#include "game/LooksTest.h"

#include "engine/ui/Image.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"
#include "game/hud/rewards/LevelupScreen.h"
#include "game/ui/effects/BazierPathFollower.h"
#include "game/ui/framework/ScreenFactory.h"
#include "game/ui/text/Counts.h"

#include <regex>

namespace game {
namespace {

namespace inspect = engine::ui::inspect;
using engine::ui::Box;

/// The result screen in a language at a size, as a returning player sees it.
class ResultLooksTest : public test::LooksTest<RunTest> {};

TEST_P(ResultLooksTest, TheRunsCoinsFlyFromTheirStackAndNeverOverTheCountOrItsButton) {
    StartRun();
    RunCoins() = 30;
    CrashUntil("ResultScreen");
    // Measured once, before the flight, as the fixed places that each coin is compared with.
    const Box stack = BoxOf("ResultScreen/coinStack");
    const Box count = BoxOf("ResultScreen/coinText");
    const Box button = BoxOf("ResultScreen/adBtn");
    ASSERT_FALSE(stack.IsEmpty());

    int seen = 0;
    // Sixty looks 0.05 s apart cover the first 3 s.
    for (int step = 0; step < 60; ++step) {
        Play("wait 0.05");
        for (const Ref<BazierPathFollower>& coin : engine::FindComponents<BazierPathFollower>()) {
            // Followers that are not in flight stay in the scene inactive, and their place means
            // nothing.
            if (!coin->GetObject().IsActive())
                continue;
            ++seen;
            EXPECT_TRUE(stack.Contains(coin->route.front())) << "a coin leaves from " << coin->route.front().x;
            const Box at = coin->GetComponent<engine::ui::Rect>()->ScreenBox();
            EXPECT_FALSE(Overlap(at, count)) << "a coin crosses the count at step " << step;
            EXPECT_FALSE(Overlap(at, button)) << "a coin crosses the button at step " << step;
        }
        // The first bad step ends the watch, so one stray coin is not reported again at each later
        // step.
        if (::testing::Test::HasFailure())
            break;
    }
    // Without this the test would pass when no coin flew at all.
    EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(In, ResultLooksTest,
                         testing::Values(test::Look{"english", 540, 960}, test::Look{"arabic", 540, 960},
                                         test::Look{"arabic", 720, 960}, test::Look{"arabic", 540, 1170}),
                         testing::PrintToStringParamName());

class LessonLooksTest : public RunTest {};

// The chosen tab is told by its sprite, kit/tab_on. The lesson's own copy of the Sorrik button is
// looked up too, since it is lit for the lesson but must not wear that sprite.
TEST_F(LessonLooksTest, TheFirstResultsLessonShowsOneTabChosenAndLightsTheOtherWithoutChoosingIt) {
    LaunchAsReturningPlayer();
    StartRun();
    GameController::GetInstance()->ShowResultScreenTutorial = true;
    CrashUntil("ResultScreen");
    Play("wait 3; expect texts has Tap here to visit your Sorrik.");
    std::vector<std::string> chosen;
    for (const char* tab : {"ResultScreen/scoreBtn", "ResultScreen/sorrikBtn", "ResultScreen/tutorialSorrikBtn"})
        for (const Ref<Object>& button : inspect::Find(tab))
            if (button->Get<engine::ui::Image>()->GetSprite().Name() == "kit/tab_on")
                chosen.push_back(tab);
    EXPECT_EQ(chosen, std::vector<std::string>{"ResultScreen/scoreBtn"});
}

TEST(ProgressText, NeverShowsMoreThanTheMaximumNorLessThanNothing) {
    // Counts are held between 0 and the maximum, and a maximum below zero counts as zero, so 5 of
    // -1 reads 0/0.
    const struct {
        long long count, maximum;
        const char* text;
    } cases[] = {{40, 100, "40/100"}, {101, 100, "100/100"}, {-3, 100, "0/100"}, {0, 0, "0/0"}, {5, -1, "0/0"}};
    for (const auto& [count, maximum, text] : cases)
        EXPECT_EQ(ProgressText(count, maximum), text) << count << " of " << maximum;
}

class LevelUpLooksTest : public test::GameTest {};

TEST_F(LevelUpLooksTest, TheBarsLabelCountsUpToItsMaximumAndStopsThere) {
    LaunchAsReturningPlayer();
    // From these starts the fiftieths of the way, added up, passed the end.
    for (const int start : {2, 9, 40}) {
        SCOPED_TRACE(start);
        // The callback holds this by reference and runs during the tap below, still within the
        // same pass of the loop.
        bool collected = false;
        const auto collect = [&] {
            collected = true;
            // The screen is opened here without a result screen behind it, so the callback has to
            // close it.
            ScreenFactory::Instance()->Deactivate<LevelupScreen>();
        };
        ScreenFactory::Instance()->Activate<LevelupScreen>()->SetLevelupdata(1, start, 100, 5,
                                                                             Action::Unowned(collect));
        // The whole text has to match, which leaves out all labels but the bar's.
        const std::regex progress("(\\d+)/100");
        std::string last;
        // Stepped frame by frame, so that an overshoot lasting a single frame is still read.
        for (int frame = 0; frame < 120; ++frame) {
            driver->Step();
            for (const std::string& text : inspect::VisibleTexts())
                if (std::smatch count; std::regex_match(text, count, progress)) {
                    EXPECT_LE(std::stoi(count[1]), 100) << text;
                    last = text;
                }
        }
        // The last label seen shows that the count arrives, where the check above only shows that
        // it never passes 100.
        EXPECT_EQ(last, "100/100");
        Play("wait 2; tap levelUpCollectBtn; wait 0.5; expect screens lacks LevelupScreen");
        EXPECT_TRUE(collected);
    }
}

} // namespace
} // namespace game
