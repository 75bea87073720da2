#include "game/hud/RunTest.h"

#include "engine/base/Strings.h"
#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "game/companion/care/SorrikFeeding.h"

namespace game {
namespace {

/// A new run asked for while the bird's lesson is due, which then opens before the run, both ways alike.
/// The steps are driver commands, and also "crash" (as far as the revive offer) and "feed".
struct NewRun {
    const char* name;
    const char* steps;
};

constexpr NewRun NEW_RUNS[] = {
    {"AgainAfterFeedingOnTheResult",
     "crash; tap closeBtn; until ResultScreen; wait 3; tap sorrikBtn; wait 0.5; tap feedPetBtn; wait 3;"
     "tap playAgainBtn"},
    {"RestartFromPauseOnceFed", "feed; tap pausebutton; wait 0.5; tap restartButton; wait 0.5; tap yesButton"},
};

class RunCountersTest : public RunTest, public testing::WithParamInterface<NewRun> {
protected:
    void SetUp() override { LaunchAsReturningPlayer(); }

    /// Runs until the score and the coins on the HUD are the run's own.
    void StartRunWithCounts() {
        StartRun();
        GameController::GetInstance()->CoinEvent();
        ASSERT_NE(Hud("hudScoreText"), "0");
        ASSERT_NE(Hud("coinsText"), "0");
    }
    void Take(std::string_view step) {
        if (step == "crash")
            CrashUntil("ReviveScreen");
        else if (step == "feed")
            SorrikFeeding::Feed();
        else
            Play(step);
    }
    /// What the HUD's label shows, also behind a screen over it.
    static std::string Hud(std::string_view id) {
        const auto labels = engine::ui::inspect::Find(fmt::format("GamePlayScreen/{}", id));
        return labels.empty() ? "(hidden)" : labels.front()->Get<engine::ui::Text>()->GetText();
    }
};

TEST_P(RunCountersTest, TheBirdsLessonOpensOverTheOpeningStreetAloneAndTheRunCountsFromZero) {
    Profile().FeatherCount = 3;
    StartRunWithCounts();
    Profile().coinCollectTutorialPlayed = 0;
    for (const std::string& step : engine::Split(GetParam().steps, ';'))
        Take(engine::Trim(step));
    Play("wait 0.5");
    for (int offers = 0; offers < 5 && drive::IsShowing("ShopDynamicPopUpScreen"); ++offers)
        Play("back; wait 0.5");

    Play("expect screens has SorrikCoinCollectTutorial; expect texts has He flies with you!");
    // Behind it lies the opening street, the last run's road gone, and no HUD: neither the last run's counts nor the
    // zeros of a run not yet begun, and nothing of the run can be touched.
    EXPECT_EQ(Hud("hudScoreText"), "(hidden)");
    EXPECT_EQ(Hud("coinsText"), "(hidden)");
    EXPECT_EQ(GameController::Runner()->DistanceTravelled(), 0);
    EXPECT_THAT(engine::ui::inspect::Find("GamePlayScreen/pausebutton"), testing::IsEmpty());
    // The HUD comes with the run, which counts from nothing.
    Play("tap closeButton; until Playing 10");
    EXPECT_EQ(Hud("coinsText"), "0");
}

INSTANTIATE_TEST_SUITE_P(By, RunCountersTest, testing::ValuesIn(NEW_RUNS),
                         [](const auto& run) { return run.param.name; });

TEST_F(RunCountersTest, ARevivedRunGoesOnFromItsOwnCounters) {
    StartRunWithCounts();
    const std::string score = Hud("hudScoreText"), coins = Hud("coinsText");
    Profile().FeatherCount = 3;
    CrashUntil("ReviveScreen");
    Play("tap liveReviveBtn");
    AwaitRevive();
    EXPECT_GE(engine::ParseInt(Hud("hudScoreText")), engine::ParseInt(score));
    EXPECT_EQ(Hud("coinsText"), coins);
}

} // namespace
} // namespace game
