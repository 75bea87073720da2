/*
 * Checks whose score the panel in a run sets as the target: each friend still ahead, then the
 * player's own best. The fixture signs in to the services and stores a best of 70000, above all
 * the friends. Tests raise the score with coins and read the panel while paused.
 */
#include "game/hud/RunTest.h"

#include "engine/ui/Inspect.h"
#include "engine/ui/Text.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/core/flow/ScoreManager.h"

namespace game {
namespace {

/// The local backend's lowest friends have 505 and 1240, and its best 61280.
class ScoreToBeatTest : public RunTest {
protected:
    void SetUp() override {
        LaunchAsReturningPlayer();
        FacebookLogin::GetInstance()->isFbLoginPending = true;
        GooglePlayServices::GetInstance()->SignInFromSettings();
        Play("wait 1; tap sheetConfirmBtn; wait 2; tap sheetConfirmBtn; wait 2; home");
        ASSERT_TRUE(FacebookLogin::IsUserloggedIn());
        Profile().highScore = 70000;
    }

    void ReachScore(int score) {
        // Coins are added twenty at a time, so the score may end somewhat above the number asked
        // for.
        while (Number("run.score") < score)
            for (int i = 0; i < 20; ++i)
                ScoreManager::GetInstance()->CoinCollected();
        Play("wait 0.5");
    }
    /// The panel counts down to this score.
    void ExpectTarget(int score) {
        Play("back");
        const auto labels = engine::ui::inspect::Find("friendsHighScore");
        ASSERT_EQ(labels.size(), 1u);
        // The panel shows the points still missing: at a score of 520 it reads about 720 for a
        // target of 1240. The tolerance allows for small differences between the two readings.
        EXPECT_NEAR(std::stoi(labels[0]->Get<engine::ui::Text>()->GetText()) + Number("run.score"), score, 15);
        Play("wait 0.5; tap resumeButton; until Playing");
    }
};

TEST_F(ScoreToBeatTest, FriendsAreOvertakenInTurnAndThenTheOwnBest) {
    StartRun();
    ExpectTarget(505);
    ReachScore(520);
    ExpectTarget(1240);
    // This passes the best friend's 61280, leaving only the own best.
    ReachScore(62000);
    ExpectTarget(70000);
    EXPECT_FALSE(UIHandler::Instance()->IsHighScorePanelShown());
}

TEST_F(ScoreToBeatTest, WithoutTheServerTheOwnBestIsTheTarget) {
    Play("service backend fail");
    StartRun();
    ExpectTarget(70000);
}

} // namespace
} // namespace game
