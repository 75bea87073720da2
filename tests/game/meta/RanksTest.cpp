#include "game/GameTest.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/meta/leaderboard/Leaderboardscreen.h"
#include "game/meta/race/screens/RunEventLeaderBoard.h"

namespace game {
namespace {

TEST(PinnedRow, ShowsWhileThePlayersOwnIsBelowTheView) {
    EXPECT_TRUE(Leaderboardscreen::IsPinned(18, 20, 0.25f));
    EXPECT_FALSE(Leaderboardscreen::IsPinned(18, 20, 0.2f));
    EXPECT_TRUE(Leaderboardscreen::IsPinned(11, 50, 1));
    EXPECT_FALSE(Leaderboardscreen::IsPinned(8, 20, 1));
    EXPECT_FALSE(Leaderboardscreen::IsPinned(18, 10, 1));

    EXPECT_FALSE(RunEventLeaderBoard::IsPinned(9, 1));
    EXPECT_TRUE(RunEventLeaderBoard::IsPinned(54, 0.51f));
    EXPECT_FALSE(RunEventLeaderBoard::IsPinned(54, 0.49f));
}

using LeaderboardTest = test::GameTest;

TEST_F(LeaderboardTest, APlayerWhoIsSignedOutBecomesAGuestAndIsRanked) {
    LaunchToHome();
    Play("set profile.highScore 99999; open Leaderboardscreen; wait 2; expect profile.userId > 0");
    Play("expect texts has Omar_K; expect texts has 99999");
}

TEST_F(LeaderboardTest, LinksAGoogleAccountWhileClosed) {
    LaunchAsReturningPlayer();
    const double user = Number("profile.userId");
    GooglePlayServices::ongoogleAchievementLogin.Raise("g-77", "Sara");
    Play("wait 1; expect screens lacks LoadingScreen; tap leaderboardButton; wait 2; expect texts has Sara");
    EXPECT_EQ(Number("profile.userId"), user);
}

} // namespace
} // namespace game
