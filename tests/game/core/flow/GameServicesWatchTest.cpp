/*
 * Plays a launched game against a platform account whose sign-in state the tests change behind the
 * game's back. The fixture launches as a returning player, sets 777 coins as the mark of the old
 * profile, provides the account and links it as g1. The first two tests then move focus away and
 * back, and read the coins to learn whether the profile survived. The last one scores points and
 * answers, by hand, the progress reports that the account has stored.
 */
#include "engine/crypto/Crypto.h"
#include "game/GameTest.h"
#include "game/backend/modules/LoginModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/GameController.h"
#include "game/core/flow/ScoreManager.h"
#include "game/meta/achievements/AchievementIds.h"
#include "platform/GameServices.h"

namespace game {
namespace {

/// An account that the test signs in and out from outside the game, and answers for.
struct Account : platform::GameServices {
    void SignIn(bool, engine::Callback<bool>) override {}
    void SignOut() override { signedIn = false; }
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerId() const override { return "g1"; }
    std::string PlayerName() const override { return "Noor"; }
    // Signs for g1, the id that PlayerId also gives, with the key read from the server's own
    // asset.
    std::string IdentityToken() const override {
        const std::string key = engine::LoadJsonAsset("server/games.json")["tokenKey"].AsText().value();
        return engine::crypto::SignedToken(key, "g1");
    }
    // Keeps only the score achievements, so reports of other kinds cannot upset the counts. The
    // callback is stored and not called, which leaves the report pending until the test answers
    // it.
    void ReportProgress(std::string_view id, double, engine::Callback<bool> done) override {
        if (id.find("high_score") != id.npos)
            scoreReports.push_back({std::string(id), std::move(done)});
    }
    void IncrementAchievement(std::string_view, int, engine::Callback<bool>) override {}
    void LoadAchievements(engine::Callback<const std::vector<platform::AchievementState>&>) override {}
    void ShowAchievements() override {}
    void ShowLeaderboards() override {}

    struct Report {
        std::string id;
        engine::Callback<bool> answer;
    };

    bool signedIn = false;
    std::vector<Report> scoreReports;
};

class GameServicesWatchTest : public test::GameTest {
protected:
    GameServicesWatchTest() {
        LaunchAsReturningPlayer();
        Play("set profile.coins 777");
        auto made = std::make_unique<Account>();
        // The pointer has to be read before the move, which leaves made empty. The fixture does
        // not own the account.
        account = made.get();
        platform::Services::Provide<platform::GameServices>(std::move(made));
        LoginModule::LinkAccount(RestApiConstants::GOOGLE_LOGIN, "g1", "", 0, 0);
        Play("wait 0.1");
        UserDetail::Profile().googleId = "g1";
    }

    Account* account;
};

TEST_F(GameServicesWatchTest, ALaunchThatNeverSignedInKeepsItsProfile) {
    // signedIn has been false since the account was made, so coming back to the game finds no
    // sign-in that was lost.
    Play("focus off; focus on; wait 3; expect profile.coins == 777");
    EXPECT_EQ(UserDetail::Profile().googleId, "g1");
}

TEST_F(GameServicesWatchTest, ALostSignInStartsAfreshAsAGuest) {
    // The short wait lets the game see the account signed in before it goes. The coins checked
    // here show that losing focus alone resets nothing.
    account->signedIn = true;
    Play("wait 0.1; focus off; wait 3; expect profile.coins == 777");
    account->SignOut();
    Play("focus on; wait 5; expect profile.coins == 0; expect screens lacks LoadingScreen");
    EXPECT_EQ(UserDetail::Profile().googleId, "");
    EXPECT_NE(GameVariables::UserId, 0);
}

TEST_F(GameServicesWatchTest, EachScoreAchievementIsAskedForOnceAndAFailureAgainInTheNextRun) {
    // Collects power-ups until the total reaches the given points, then takes the stored reports
    // and leaves the list empty, so each call returns just the new ones.
    const auto scoreUpTo = [&](int points) {
        while (ScoreManager::GetInstance()->totalScore() < points)
            ScoreManager::GetInstance()->PowerUpCollected();
        Play("wait 0.2");
        return std::exchange(account->scoreReports, {});
    };
    account->signedIn = true;
    Play("start");
    const auto first = scoreUpTo(10'000);
    ASSERT_EQ(first.size(), 1u);
    first.front().answer(false);

    // One report here means that the refused 10,000 is not asked for again in the same run, though
    // the score is still above it.
    const auto second = scoreUpTo(100'000);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_EQ(second.front().id, AchievementIds::Achieve_a_high_score_of_100000);
    second.front().answer(true);

    GameController::GetInstance()->GuiEvent(GuiEventType::BackMenuFromGameOver);
    Play("until Playing");
    // The new run passes both marks again. Only 10,000 is reported, because 100,000 was answered
    // with success.
    const auto retried = scoreUpTo(100'000);
    ASSERT_EQ(retried.size(), 1u);
    EXPECT_EQ(retried.front().id, AchievementIds::Achieve_a_high_score_of_10000);
}

} // namespace
} // namespace game
