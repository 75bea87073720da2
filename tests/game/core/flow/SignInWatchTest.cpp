/*
 * Tests what the game does with a profile when the platform account behind it is signed in, was
 * never signed in, or is lost while the game is out of focus. The fixture marks the profile with
 * 777 coins and the id g1, then provides an account with that same id. Each test changes only the
 * account's flag and moves the focus, and the coins and ids tell whether the old profile was kept.
 */
#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameVariables.h"
#include "platform/GameServices.h"

namespace game {
namespace {

/// An account that the test signs in and out from outside the game.
struct Account : platform::GameServices {
    void SignIn(bool, engine::Callback<bool>) override {}
    void SignOut() override { signedIn = false; }
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerId() const override { return "g1"; }
    std::string PlayerName() const override { return "Noor"; }
    void ReportProgress(std::string_view, double, engine::Callback<bool>) override {}
    void IncrementAchievement(std::string_view, int, engine::Callback<bool>) override {}
    void LoadAchievements(engine::Callback<const std::vector<platform::AchievementState>&>) override {}
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}

    bool signedIn = false;
};

class SignInWatchTest : public test::GameTest {
protected:
    SignInWatchTest() {
        LaunchAsReturningPlayer();
        Play("set profile.coins 777");
        UserDetail::Profile().googleId = "g1";
        auto made = std::make_unique<Account>();
        // Taken before the move, after which made no longer points to the account.
        account = made.get();
        platform::Services::Provide<platform::GameServices>(std::move(made));
    }

    Account* account;
};

TEST_F(SignInWatchTest, ALaunchThatNeverSignedInKeepsItsProfile) {
    Play("focus off; focus on; wait 3; expect profile.coins == 777");
    EXPECT_EQ(UserDetail::Profile().googleId, "g1");
}

TEST_F(SignInWatchTest, ALostSignInStartsAfreshAsAGuest) {
    account->signedIn = true;
    Play("wait 0.1; focus off; wait 3; expect profile.coins == 777");
    // The sign-out happens while the game has no focus, so the game can find out only on its
    // return.
    account->SignOut();
    Play("focus on; wait 5; expect profile.coins == 0; expect screens lacks LoadingScreen");
    EXPECT_EQ(UserDetail::Profile().googleId, "");
    // The guest has a user id of its own, so the fresh start did not just blank the profile.
    EXPECT_NE(GameVariables::UserId, 0);
}

} // namespace
} // namespace game
