/*
 * Checks single exchanges with the server: how parameters are encoded, which handlers a reply
 * runs, what is sent again after a failure, and how the game reacts to a refused token or a
 * demanded update. Tests that depend on stored state use the real backend, and those that need an
 * exact body or status use the canned server, which also records the requests it receives. Replies
 * arrive later than the call, so a test settles or waits before it looks at the result.
 */
#include "engine/saves/Preferences.h"
#include "game/backend/BackendTest.h"
#include "game/backend/config/AssetBundleManager.h"
#include "game/backend/config/ForceUpdateChecker.h"
#include "game/backend/modules/LeaderBoardModule.h"
#include "game/backend/modules/PowerUpModule.h"
#include "game/backend/rest/Identity.h"
#include "game/backend/rest/RestApiMethods.h"
#include "game/core/common/GameVariables.h"
#include "game/ui/popups/CommonPopUpScreen.h"

namespace {

using game::BadRequestType;
using game::PowerUpModule;
using game::PowerUpResponse;
using testing::HasSubstr;

class RequestsTest : public test::BackendTest {
protected:
    void AnswerWithVersion(const std::string& version) {
        canned.Answer(R"({"responseCode":1,"responseMsg":{"android_build_version":")" + version + "\"}}");
    }
    // Looks for the button among what can be tapped, so it is true only while the player can
    // really use it.
    static bool IsBlocked() { return drive::ReadState("tappable").Dump().find("forceUpdateBtn") != std::string::npos; }
};

TEST_F(RequestsTest, ParametersGoOutInOrderAndEncoded) {
    UseCannedServer();
    game::Identity::Set(7, "t&k");
    game::LeaderBoardModule::GetFacebookLeaderboard(50, "1, 2");
    Settle();
    // The ampersand in the token becomes %26 and would otherwise begin a new parameter; the comma
    // becomes %2C and the space %20, not a plus sign.
    EXPECT_THAT(canned.Requests().at(0), HasSubstr("&user_id=7&access_token=t%26k&fb_friends_id=1%2C%202&limit=50"
                                                   "&methodName=leaderboard.fbfriends HTTP"));
}

TEST_F(RequestsTest, AReplyRunsTheHandlersOfItsOwnOutcomeOnce) {
    std::vector<int> codes;
    const engine::Callback<const PowerUpResponse&> note{&owner,
                                                        [&](const auto& r) { codes.push_back(r.responseCode); }};
    // The same callback sits in both lists, so running the wrong list, or both, would show up as
    // an extra code.
    PowerUpModule::onPowerupSuccess.Add(note);
    PowerUpModule::onPowerupFailure.Add(note);
    PowerUpModule::PowerUps();
    // Two calls but one code, since the first failure uses up its handler. The one for success
    // stays registered and runs after the sign-in.
    PowerUpModule::PowerUps();
    Settle();
    EXPECT_THAT(codes, testing::ElementsAre(202));

    SignIn();
    PowerUpModule::PowerUps();
    Settle();
    EXPECT_THAT(codes, testing::ElementsAre(202, 1));
}

TEST_F(RequestsTest, ReconnectingSendsAgainOnlyWhatFailed) {
    SignIn();
    const auto manager = game::RestApiManager::GetInstance();
    // Requests that failed before this point may be pending already, so the counts are compared
    // with this one and not with zero.
    const int failedEarlier = manager->PendingCount();
    Play("set profile.coins 40; net off");
    Upload();
    EXPECT_EQ(manager->PendingCount(), failedEarlier + 1);
    Play("net on");
    manager->ReConnect();
    Settle();
    EXPECT_EQ(manager->PendingCount(), failedEarlier);
    EXPECT_EQ(OnServer().total_coins, 40);
}

TEST_F(RequestsTest, TheGetServiceTurnsEveryFailureIntoACode) {
    UseCannedServer();
    const auto failure = [&] {
        std::optional<BadRequestType> code;
        game::RestApiMethods::GetUserStatus({&owner, [&](BadRequestType reason) { code = reason; }}, {});
        // Nothing may be reported from within the call itself, so callers can rely on the failure
        // coming later.
        EXPECT_FALSE(code);
        Settle();
        return static_cast<int>(code.value());
    };
    // The server's own code passes through only in a complete reply: 262 without a responseMsg
    // turns into 12, as do a wrong shape, an HTTP error and text that is no JSON. A missing
    // network gives 13.
    const std::tuple<const char*, int, int> cases[] = {
        {R"({"responseCode":262,"responseMsg":{}})", 200, 262},
        {R"({"responseCode":262})", 200, 12},
        {R"({"responseCode":1,"responseMsg":{"status":[]}})", 200, 12},
        {R"({"responseCode":1,"responseMsg":{}})", 500, 12},
        {"garbage", 200, 12},
    };
    for (const auto& [body, status, code] : cases) {
        canned.Answer(body, status);
        EXPECT_EQ(failure(), code) << body;
    }
    Play("net off");
    EXPECT_EQ(failure(), 13);
}

TEST_F(RequestsTest, ARevokedTokenLeadsToANewSignInWithNothingLost) {
    Play("set profile.coins 700");
    game::RESTApiService::RetryLogin();
    Play("wait 2; set profile.coins 800");
    const int user = game::GameVariables::UserId;
    ASSERT_NE(user, 0);
    game::Identity::Set(user, "revoked");
    // Any request with the refused token would do; this one brings up the popup that leads to the
    // new sign-in.
    game::RestApiMethods::UpdateLanguage({}, {});
    Play("wait 1");
    ASSERT_TRUE(game::CommonPopUpScreen::GetInstance()->IsOpen());
    Play("tap okayBtn; wait 2; expect profile.coins == 800");
    // The sign-in has to find the same user again, since a new guest would start without the 800
    // coins.
    EXPECT_EQ(OnServer().user_id, user);
}

TEST_F(RequestsTest, VersionsCompareByTheirWeightedSum) {
    // The first part outweighs the others, so 2.0.0 is above 1.10.0, and a short 2 is above 1.9.9.
    // Four parts, a word or an equal version demand nothing.
    const std::tuple<const char*, const char*, bool> cases[] = {{"1.2.4", "1.2.3", true}, {"1.10.0", "2.0.0", false},
                                                                {"2", "1.9.9", true},     {"1.2.3.4", "1", false},
                                                                {"one", "1", false},      {"1.0.0", "1.0.0", false}};
    for (const auto& [server, build, required] : cases)
        EXPECT_EQ(game::ForceUpdateChecker::IsUpdateRequired(server, build), required) << server;
}

TEST_F(RequestsTest, ADemandedUpdateBlocksTheGameUntilTheServerDropsIt) {
    AnswerWithVersion("1.2.4");
    settings.game.endpoint = canned.Url();
    Launch();
    Play("wait 3");
    EXPECT_TRUE(IsBlocked());
    EXPECT_EQ(engine::Time::Scale(), 0);

    // The demand is remembered, so going offline does not lift it, and neither does the unreadable
    // reply further down.
    Play("net off; relaunch; wait 3");
    EXPECT_TRUE(IsBlocked());
    canned.Answer("garbage");
    Play("net on; relaunch; wait 3");
    EXPECT_TRUE(IsBlocked());

    // Only a readable reply with a version that the build satisfies lifts the block and lets time
    // run again.
    AnswerWithVersion("1.0.0");
    Play("relaunch; wait 3");
    EXPECT_FALSE(IsBlocked());
    EXPECT_EQ(engine::Time::Scale(), 1);
}

TEST_F(RequestsTest, AVersionCheckNeitherRepeatsItselfNorResumesAPausedGame) {
    UseCannedServer();
    canned.Answer(R"({"responseCode":201,"responseMsg":{}})");
    engine::Preferences::SetInt("IsForceUpdateChecked", 0);
    game::RestApiMethods::GetUserStatus({}, {});
    Settle();
    // The refused status request leads to a version check that is refused as well. That one must
    // not start another, so it stays at two.
    EXPECT_EQ(canned.Requests().size(), 2u);

    engine::Time::SetScale(0);
    AnswerWithVersion("1.0.0");
    game::ForceUpdateChecker::GetInstance()->CheckIfUnchecked();
    Settle();
    // The check finds nothing to demand, and a pause that it did not cause has to stay.
    EXPECT_EQ(engine::Time::Scale(), 0);
}

TEST_F(RequestsTest, OnlyVersionedBundlesAreCachedAndOnlyRealOnesDelivered) {
    int delivered = 0;
    const auto download = [&](const std::string& url, int version) {
        game::AssetBundleManager::Instance()->DownloadBundle(url, version, {&owner, [&](const auto&) { ++delivered; }});
        Settle();
    };
    canned.Answer(R"({"name":"eid"})");
    // Version 5 is fetched once and then comes from the cache, while version 0 is fetched each
    // time: three requests for four deliveries.
    for (const int version : {5, 5, 0, 0})
        download(canned.Url(), version);
    EXPECT_EQ(canned.Requests().size(), 3u);

    // The same body with status 404, under a version not cached yet, is not delivered; nor is the
    // path below that leads out of the bundles. The count stays at 4.
    canned.Answer(R"({"name":"eid"})", 404);
    download(canned.Url(), 6);
    download("bundle:../settings/build_settings", 0);
    EXPECT_EQ(delivered, 4);
}

TEST_F(RequestsTest, ASecondBundleManagerGivesWayAndLeavesItsObject) {
    const auto first = game::AssetBundleManager::Instance();
    ASSERT_TRUE(first);
    // The reference is kept so that the object can be examined after settling: the object has to
    // live on, and only its second manager disappears.
    const engine::Ref<engine::Object> second =
        &engine::Template::FromText(R"(<Object component="AssetBundleManager"/>)").Instantiate();
    Settle();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->Get<game::AssetBundleManager>());
    EXPECT_EQ(game::AssetBundleManager::Instance().Get(), first.Get());
}

} // namespace
