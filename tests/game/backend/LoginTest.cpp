/*
 * Plays whole launches against the backend and the platform's account services, and checks who is
 * signed in and what progress is left. Scripts drive the screens, relaunch the game and make
 * services fail or answer slowly; direct calls to the login classes and the profile reach what a
 * script does not. The user, the token and the profile are global state that outlasts a single
 * step, so the order of steps within a test matters. A relaunch or a reinstall is what shows
 * whether progress was really stored or had merely stayed in memory.
 */
#include "engine/saves/DataFolder.h"
#include "engine/saves/Preferences.h"
#include "game/GameTest.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/login/LoginUtility.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/modules/LoginModule.h"
#include "game/backend/modules/UserDetailsModule.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RESTApiService.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/core/common/GameVariables.h"
#include "game/core/flow/GameController.h"
#include "platform/GameServices.h"
#include "platform/SocialService.h"

#include <fstream>

namespace game {
namespace {

using engine::Preferences;
using testing::HasSubstr;
using testing::Not;

// Being Tracked lets the fixture serve as the owner of the callbacks that the tests register with
// this.
class LoginTest : public test::GameTest, public engine::Tracked {
protected:
    // A missing file gives an empty string, which is why the search for a leaked token also asks
    // for text that is not empty.
    std::string Contents(std::string_view file) const {
        std::ifstream stream(folder.Path() / file);
        return {std::istreambuf_iterator<char>(stream), {}};
    }

    /// Keeps only what a phone and the server would: the device's identity, the accounts and the backend.
    void Reinstall() {
        // The preferences are cleared before the quit and their files removed after it, so that
        // nothing written on quitting brings the old values back.
        Preferences::DeleteAll();
        driver->Quit();
        std::filesystem::remove_all(folder.Path() / "User_data_7");
        // The prefix also takes in copies that lie beside preferences.json under longer names.
        for (const auto& entry : std::filesystem::directory_iterator(folder.Path()))
            if (entry.path().filename().string().starts_with("preferences"))
                std::filesystem::remove(entry);
        driver->Relaunch();
    }

    void SignInToGameServices() {
        GooglePlayServices::GetInstance()->SignInFromSettings();
        Play("wait 0.1; tap sheetConfirmBtn; wait 2");
    }
};

TEST_F(LoginTest, TheGateOpensAtTheSecondCountedLaunch) {
    LaunchToHome();
    EXPECT_FALSE(UserLogin::IsLoggedIn);
    // The log tells a login that was never tried from one that was tried and failed.
    EXPECT_THAT(Contents("sorrik.log"), Not(HasSubstr("user.login")));

    LoginUtility::UpdateSession();
    EXPECT_TRUE(LoginUtility::CanLogin());
    LoginUtility::DecrementSessionCount();
    EXPECT_TRUE(LoginUtility::CanLogin());
    LoginUtility::DecrementSessionCount();
    LoginUtility::DecrementSessionCount();
    EXPECT_FALSE(LoginUtility::CanLogin());
    EXPECT_EQ(LoginUtility::GetSessionCount(), 0);
}

// The 320 coins exist before the server knows the user. Taking over the new account's empty record
// would leave 0, and adding both sides up at the relaunch would give 640.
TEST_F(LoginTest, ProgressMadeBeforeTheFirstLoginIsNeitherLostNorDoubled) {
    Play("until MainMenuScreen; set profile.coins 320; veteran popups; wait 1");
    EXPECT_TRUE(UserLogin::IsLoggedIn);
    const double user = Number("profile.userId");
    EXPECT_GT(user, 0);
    Play("expect profile.coins == 320; relaunch; until MainMenuScreen; wait 1; expect profile.coins == 320");
    // The same id shows that the relaunch found the user again and did not create a second one.
    EXPECT_EQ(Number("profile.userId"), user);
}

TEST_F(LoginTest, ARunCountsOnceWithOrWithoutTheServer) {
    LaunchAsReturningPlayer();
    // In the first round the run ends while the server fails, and its coins have to survive until
    // the next login; in the second the server takes part throughout.
    for (const char* backend : {"fail", "ok"}) {
        SCOPED_TRACE(backend);
        Play(fmt::format("service backend {}; relaunch; start; auto 14; tap pausebutton; wait 0.5", backend));
        ASSERT_GT(Number("run.coins"), 0);
        // Read while the run is paused, so that no coin can come in between this sum and leaving
        // the run.
        const double total = Number("profile.coins") + Number("run.coins");
        Play("tap exitButton; wait 0.5; tap yesButton; wait 1; service backend ok; relaunch; wait 0.4");
        EXPECT_TRUE(UserLogin::IsLoggedIn);
        EXPECT_EQ(Number("profile.coins"), total);
        Play("home");
    }
}

TEST_F(LoginTest, SyncBringsBackTheProgressAfterAReinstall) {
    LaunchToHome();
    UserDetail::Profile().FindCharacter(2)->is_character_unlocked = true;
    Play("set profile.coins 900; set profile.highScore 4321; veteran popups; wait 1");

    Reinstall();
    // The zero is checked before syncing, so the 900 that follows can only have come from the
    // server.
    Play("until LanguageSelector; expect profile.coins == 0; tap syncBtn; wait 2");
    Play("expect profile.coins == 900; expect profile.highScore == 4321; expect screens lacks LanguageSelector");
    EXPECT_TRUE(UserDetail::Profile().FindCharacter(2)->is_character_unlocked);
    Play("home; expect tappable has shopButton; expect tappable lacks syncBtn");
}

TEST_F(LoginTest, ARevokedTokenCostsNothing) {
    LaunchAsReturningPlayer();
    const int user = GameVariables::UserId;
    // The user id stays right and only the token is wrong. The change of language below then sends
    // the request that runs into the refusal.
    Identity::Set(user, "revoked");
    Play("set profile.coins 777; tap settingButton; wait 0.5; tap arabicToggle; wait 1; tap okayBtn; wait 2");
    EXPECT_EQ(GameVariables::UserId, user);
    Play("expect profile.coins == 777; expect profile.english == false; expect screens lacks LoadingScreen");

    // Syncing on an empty installation proves that the 777 coins reached the server under the same
    // user, and not just the local save.
    Reinstall();
    Play("until LanguageSelector; tap syncBtn; wait 2; expect profile.coins == 777");
}

TEST_F(LoginTest, EveryTroubleAtLaunchStillEndsOnTheHomeScreen) {
    LaunchAsReturningPlayer();
    const int user = GameVariables::UserId;
    const std::string token = GameVariables::accessToken;
    Play("set profile.coins 61");
    // A switch stays as it is until it is set again, so the entries build on one another: net on
    // ends the first trouble, and backend ok comes along with the failing games service.
    for (const char* trouble : {"net off", "net on; service backend fail", "service backend slow",
                                "service backend ok; service games fail", "service games slow"}) {
        SCOPED_TRACE(trouble);
        Play(fmt::format("{}; relaunch; until MainMenuScreen 60; expect profile.coins == 61", trouble));
        EXPECT_EQ(GameVariables::UserId, user);
    }
    driver->Quit();
    for (const char* file : {"sorrik.log", "User_data_7/userdata_1.dat"})
        EXPECT_THAT(Contents(file), testing::AllOf(Not(testing::IsEmpty()), Not(HasSubstr(token)))) << file;
}

TEST_F(LoginTest, AFailedLoginLeavesNothingForTheNextToRun) {
    LaunchAsReturningPlayer();
    Play("service backend fail");
    SignInToGameServices();
    Play("service backend ok");
    // This login succeeds. Had the failed attempt left its handlers behind, they would run now and
    // tie the Google account to the profile.
    UserLogin::GetInstance()->CheckGuestLogin();
    Play("wait 2");
    EXPECT_EQ(UserDetail::Profile().googleId, "");
}

TEST_F(LoginTest, UpgradesStayPendingUntilTheServerHasThem) {
    LaunchAsReturningPlayer();
    UserDetail::GetInstance()->UpdatePowerUp(PowerupType::CoinMagnet);
    // Marks power-up 3 as waiting for the server. In the text below it stands at level 2 and the
    // other six at 1.
    UserDetail::Profile().powerUpsUpgraded = {3};
    const std::string levels = UserLogin::GetJsonString(UserDetail::Profile().powerUps);
    EXPECT_EQ(levels, R"({"1":1,"2":1,"3":2,"4":1,"5":1,"6":1,"7":1})");

    Play("relaunch; until MainMenuScreen; wait 1");
    EXPECT_THAT(UserDetail::Profile().powerUpsUpgraded, testing::IsEmpty());
    // With the local copy gone, the levels can match again only if the server really received the
    // upgrade before the list was emptied.
    Reinstall();
    Play("until LanguageSelector; tap syncBtn; wait 2");
    EXPECT_EQ(UserLogin::GetJsonString(UserDetail::Profile().powerUps), levels);
}

TEST_F(LoginTest, SigningOutLeavesTheLatestProgressWithTheAccount) {
    LaunchAsReturningPlayer();
    SignInToGameServices();
    // The two ways in which the game finds out about a sign-out that happened elsewhere: on
    // regaining focus, and at the next launch.
    for (const char* noticed :
         {"focus off; focus on; wait 3", "relaunch; until MainMenuScreen; wait 3; back; wait 1"}) {
        SCOPED_TRACE(noticed);
        // The addition yields the profile's own field, so the variable holds the new total. The
        // server has these 300 only if the game uploads them before it lets go of the profile.
        const int coins = UserDetail::Profile().coinCount += 300;
        platform::Services::Games().SignOut();
        Play(noticed);
        Play("expect profile.googleId != test-player-1");
        SignInToGameServices();
        // The popup offers a choice of progress. Picking the server's makes the coins below a test
        // of what the account holds.
        Play("until DataSyncPopup; wait 0.5; tap serverDataBtn; wait 2");
        EXPECT_EQ(UserDetail::Profile().coinCount, coins);
    }
}

TEST_F(LoginTest, AnAccountOfAnotherUserTakesOverOnlyAfterTheProfileHasGoneToItsOwnUser) {
    LaunchAsReturningPlayer();
    SignInToGameServices();
    const int accountsOwner = GameVariables::UserId;
    // LoginModule is called directly here, so the test has to store the identity from the reply
    // itself.
    LoginModule::onLoginSuccess.Add(
        {this, [](const LoginResponse& reply) { Identity::Set(reply.user_id, reply.access_token); }});
    // Another device id makes the server create a second guest, who is the first user of the
    // rounds below.
    LoginModule::UserLogin(RestApiConstants::GUEST_LOGIN, "", "", "", "", "second-phone");
    Play("wait 1; service push fail");
    const int first = GameVariables::UserId;
    const std::string firstToken = GameVariables::accessToken;
    ASSERT_NE(first, accountsOwner);
    // Without a push token the server cannot tell that this installation belongs to the first user.
    Preferences::DeleteKey(GameVariables::PUSH_NOTIFICATION_TOKEN_KEY);

    // The first user's profile is tied to another Google account, or to none.
    for (const auto& [googleId, coins] : {std::pair{"earlier-account", 4321}, std::pair{"", 5678}}) {
        SCOPED_TRACE(googleId);
        // Each round ends as the account's owner, so the first user's identity and profile are put
        // back by hand.
        Identity::Set(first, firstToken);
        UserData& profile = UserDetail::Profile();
        profile.userId = first;
        profile.googleId = googleId;
        profile.coinCount = coins;

        GooglePlayServices::GetInstance()->SignInFromSettings();
        Play("wait 2");
        EXPECT_EQ(GameVariables::UserId, accountsOwner);
        EXPECT_EQ(UserDetail::Profile().googleId, "test-player-1");

        // Becomes the first user once more to ask the server what it holds for them. The coins of
        // this round have to be there, or the takeover has thrown them away.
        Identity::Set(first, firstToken);
        // No total equals -1, so a reply that never came fails the check. The handler writes to
        // this local, and the wait lets the reply arrive before the round ends.
        int coinsOnServer = -1;
        UserDetailsModule::onUserDetailSuccess.Add(
            {this, [&](const UserdetailResponse& reply) { coinsOnServer = reply.total_coins; }});
        UserDetailsModule::GetUserDetails();
        Play("wait 1");
        EXPECT_EQ(coinsOnServer, coins);
    }
}

TEST_F(LoginTest, NobodySignsOutOfProgressThatTheServerCannotTake) {
    LaunchAsReturningPlayer();
    SignInToGameServices();
    // The 300 coins are set just before the server starts to fail, so signing out now would drop
    // the only copy.
    Play("home; set profile.coins 300; service backend fail; tap settingButton; wait 0.5; tap gSignoutBtn; wait 0.5");
    Play("tap okayBtn; wait 3; expect profile.coins == 300; expect tappable has okayBtn");
    EXPECT_TRUE(GooglePlayServices::IsSignedIn());
}

TEST_F(LoginTest, AnAccountWithARevokedTokenNeverComesBackAsAGuest) {
    LaunchAsReturningPlayer();
    SignInToGameServices();
    const int user = GameVariables::UserId;
    // Removed so that the retry cannot rely on it and still has to end up with the account's user.
    Preferences::DeleteKey("lastLogin");
    RESTApiService::RetryLogin();
    Play("wait 1");
    EXPECT_EQ(GameVariables::UserId, user);

    Play("service backend fail");
    RESTApiService::RetryLogin();
    Play("wait 1; service backend ok");
    // The second retry has failed and the server answers again. Preparing a run at this point must
    // not turn the player into somebody else.
    GameController::OnPrepareRun.Raise();
    Play("wait 1");
    EXPECT_EQ(UserDetail::Profile().userId, user);
}

TEST_F(LoginTest, ACancelledOrFailedSocialLoginLeavesTheGameRunning) {
    LaunchAsReturningPlayer();
    std::vector<bool> outcomes;
    UserLogin::onFacebookLogin.Add({this, [&](bool success) { outcomes.push_back(success); }});

    FacebookLogin::GetInstance()->FBlogin();
    Play("wait 0.1; tap sheetCloseBtn; wait 1; expect screens lacks LoadingScreen");
    EXPECT_EQ(Time::Scale(), 1);
    Play("service social fail");
    FacebookLogin::GetInstance()->FBlogin();
    Play("wait 1; expect screens lacks LoadingScreen");
    // Closing the sheet reports nothing and a failure reports false. The handler stays registered
    // through the cancelled attempt, so exactly one entry is expected.
    EXPECT_EQ(outcomes, std::vector{false});
}

TEST_F(LoginTest, FriendsComeWithPictures) {
    LaunchAsReturningPlayer();
    FacebookLogin& facebook = *FacebookLogin::GetInstance();
    facebook.FBlogin();
    Play("wait 0.1; tap sheetConfirmBtn; wait 2");

    std::string ids;
    int count = 0;
    facebook.GetFbFriends({this, [&](const std::string& joined, int friends) {
                               ids = joined;
                               count = friends;
                           }});
    Play("wait 0.1");
    EXPECT_GT(count, 0);
    // The list has one id more than there are friends: two friends make three ids and two commas.
    // The last id, 900000001, is the one not counted.
    EXPECT_EQ(std::ranges::count(ids, ','), count);
    EXPECT_THAT(ids, testing::EndsWith(",900000001"));

    std::vector<Vec2> sizes;
    const FacebookLogin::PictureCallback note{this, [&](engine::ui::Sprite got) { sizes.push_back(got.Size()); }};
    const std::string first = ids.substr(0, ids.find(','));
    facebook.GetFBPicture(first, note);
    // An id with path and query characters still gets its callback, but with an empty picture.
    facebook.GetFBPicture("../me?x=", note);
    Play("wait 0.1; service social fail");
    // The service fails by now and no wait follows, so this picture has to come at once from what
    // the first request left behind.
    facebook.GetFBPicture(first, note);
    EXPECT_EQ(sizes, (std::vector{Vec2(240), Vec2(0), Vec2(240)}));
    EXPECT_THAT(Contents("sorrik.log"), Not(HasSubstr(platform::Services::Social().AccessToken())));
}

TEST_F(LoginTest, AchievementsOpenAfterSigningInAndOutliveTheLaunch) {
    LaunchAsReturningPlayer();
    Play("tap achievementBtn; tap sheetConfirmBtn; wait 1; expect texts has Collect 1000 coins; tap sheetCloseBtn");
    platform::Services::Games().ReportProgress("Collect_1000_Coins", 100, {});
    // A lower value reported later must not undo the completion.
    platform::Services::Games().ReportProgress("Collect_1000_Coins", 20, {});
    // Steps add up across calls, 3 + 4 = 7, and complete the achievement; progress above is an
    // absolute percentage instead.
    for (const int steps : {3, 4})
        platform::Services::Games().IncrementAchievement("Max_out_all_Powerup_Upgrades", steps, {});

    Play("relaunch; until MainMenuScreen");
    std::vector<std::string> completed;
    platform::Services::Games().LoadAchievements({this, [&](const std::vector<platform::AchievementState>& states) {
                                                      for (const auto& state : states)
                                                          if (state.IsCompleted())
                                                              completed.push_back(state.id);
                                                  }});
    Play("wait 0.1");
    EXPECT_THAT(completed, testing::ElementsAre("Collect_1000_Coins", "Max_out_all_Powerup_Upgrades"));
}

} // namespace
} // namespace game
