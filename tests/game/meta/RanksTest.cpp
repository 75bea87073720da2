/*
 * Checks the ranking lists from the rule that pins the player's row up to whole screens fed by a
 * backend. The pinning rule is called directly with numbers, while the layout tests open the list
 * in two screen sizes and two languages and compare boxes on the screen. The last group puts a
 * relay between the game and a backend of its own, so that a test can alter single answers while
 * the game runs. Those tests launch with unaltered answers and install their rewrite just before
 * the screen that needs it.
 */
#include "engine/ui/Rect.h"
#include "engine/ui/Scroll.h"
#include "game/GameTest.h"
#include "game/backend/login/FacebookLogin.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/profile/UserDetail.h"
#include "game/backend/rest/RestApiConstants.h"
#include "game/meta/leaderboard/Leaderboardscreen.h"
#include "game/meta/race/screens/RunEventLeaderBoard.h"
#include "platform/GameServices.h"
#include "server/Server.h"
#include "support/CannedServer.h"

namespace game {
namespace {

TEST(PinnedRow, ShowsWhileThePlayersOwnIsBelowTheView) {
    // For 18 and 20 the row is pinned at 0.25 and released at 0.2, so the switch lies between the
    // two. The last case has 18 against a count of only 10 and is not pinned even at 1.
    EXPECT_TRUE(Leaderboardscreen::IsPinned(18, 20, 0.25f));
    EXPECT_FALSE(Leaderboardscreen::IsPinned(18, 20, 0.2f));
    EXPECT_TRUE(Leaderboardscreen::IsPinned(11, 50, 1));
    EXPECT_FALSE(Leaderboardscreen::IsPinned(8, 20, 1));
    EXPECT_FALSE(Leaderboardscreen::IsPinned(18, 10, 1));

    EXPECT_FALSE(RunEventLeaderBoard::IsPinned(9, 1));
    // For 54 the switch lies between 0.49 and 0.51, whereas 9 is not pinned even at 1.
    EXPECT_TRUE(RunEventLeaderBoard::IsPinned(54, 0.51f));
    EXPECT_FALSE(RunEventLeaderBoard::IsPinned(54, 0.49f));
}

using LeaderboardTest = test::GameTest;

TEST_F(LeaderboardTest, APlayerWhoIsSignedOutBecomesAGuestAndIsRanked) {
    LaunchToHome();
    Play("set profile.highScore 99999; open Leaderboardscreen; wait 2; expect profile.userId > 0");
    Play("expect texts has Omar_K; expect texts has 99999");
}

TEST_F(LeaderboardTest, ListsSayWhetherThePlayerIsOfflineOrTheServerFailedInBothLanguages) {
    Play("veteran");
    const std::tuple<const char*, const char*, const char*> cases[] = {
        {"english", "net off", "You are offline. Connect and try again."},
        {"english", "service backend fail", "The server did not answer. Try again in a moment."},
        {"arabic", "service backend fail", "لم يستجب الخادم. حاول مرة أخرى بعد قليل."},
    };
    for (const auto& [language, trouble, notice] : cases) {
        // Going home first closes the list left open by the case before, so that the tap opens it
        // anew under the new trouble.
        Play(fmt::format("home; language {}; {}; tap leaderboardButton; wait 3", language, trouble));
        // Both faults are lifted in every case, whichever was set, so that none carries over into
        // the next.
        Play(fmt::format("expect texts contains {}; net on; service backend ok", notice));
    }
}

TEST_F(LeaderboardTest, TheListSaysItIsLoading) {
    Play("veteran; tap leaderboardButton; until Leaderboardscreen; wait 0.3; expect texts has Fetching the rankings…");
    // The second list shows the loading text again after the first has finished, so each needs a
    // fetch of its own.
    Play("wait 2; expect texts omits Fetching the rankings…; tap vipBtn; wait 0.3");
    Play("expect texts has Fetching the rankings…");
}

TEST_F(LeaderboardTest, LinksAGoogleAccountWhileClosed) {
    LaunchAsReturningPlayer();
    // Kept from before the sign-in, to show that the account is linked to the same user and does
    // not replace it.
    const double user = Number("profile.userId");
    platform::Services::Games().SignIn(true, [](bool) {});
    Play("tap sheetConfirmBtn");
    // The login event is raised by hand while the list is closed. The name must still be there
    // when the list is opened afterwards.
    GooglePlayServices::ongoogleAchievementLogin.Raise(platform::Services::Games().PlayerId(), "Sara");
    Play("wait 1; expect screens lacks LoadingScreen; tap leaderboardButton; wait 2; expect texts has Sara");
    EXPECT_EQ(Number("profile.userId"), user);
}

/// A screen size and a language.
class VipOfferTest : public test::GameTest, public testing::WithParamInterface<std::tuple<Vec2, std::string>> {};

TEST_P(VipOfferTest, TheOfferOverTheVipListHidesTheRowsBehindItWhole) {
    const auto& [size, language] = GetParam();
    // The size goes into the settings before the first Play call, as the screen has to be laid out
    // with it.
    settings.screenSize = size;
    Play(fmt::format("veteran; language {}; tap leaderboardButton; until Leaderboardscreen; wait 1; tap vipBtn; wait 3",
                     language));
    const Object& screen = engine::FindSingleton<Leaderboardscreen>()->GetObject();
    const engine::ui::Box offer = screen.Find("vipOffer")->Get<engine::ui::Rect>()->ScreenBox();
    const std::vector<engine::ui::Rect*>& rows = screen.Find("scroll")->Get<engine::ui::Scroll>()->Content().Children();
    ASSERT_GE(rows.size(), 8u);
    const auto corners = [](const engine::ui::Box& box) {
        return fmt::format("{},{} to {},{}", box.min.x, box.min.y, box.max.x, box.max.y);
    };
    int covered = 0;
    for (const engine::ui::Rect* row : rows) {
        const engine::ui::Box box = row->ScreenBox();
        // A row counts as covered when its centre lies in the offer, and then all of it must. With
        // an offer from y 200 to 500, a row from 180 to 260 has its centre at 220 and fails,
        // because the intersection starts at 200. A row from 150 to 230 has its centre at 190 and
        // is skipped.
        if (!offer.Contains(box.Centre()))
            continue;
        ++covered;
        EXPECT_EQ(box.Intersection(offer), box) << "row " << corners(box) << ", offer " << corners(offer);
    }
    // Without this the test would pass when no row lay behind the offer at all.
    EXPECT_GT(covered, 0);
}

// Two sizes times two languages give four runs of each test in the suite.
INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, VipOfferTest,
                         testing::Combine(testing::Values(Vec2(540, 960), Vec2(720, 960)),
                                          testing::Values("english", "arabic")));

using PinnedRowTest = VipOfferTest;

TEST_P(PinnedRowTest, ThePlayersPinnedRowLiesInsideTheFrameAndBelowTheRows) {
    const auto& [size, language] = GetParam();
    settings.screenSize = size;
    Play(fmt::format("veteran; set profile.highScore 100; language {}; tap leaderboardButton; until Leaderboardscreen; "
                     "wait 4",
                     language));
    const Object& screen = engine::FindSingleton<Leaderboardscreen>()->GetObject();
    // The low score of 100 is meant to keep the player's own row out of view. If the pinned row
    // were not active, its box would say nothing about the layout.
    ASSERT_TRUE(screen.Find("userDataField")->IsActive());
    const auto box = [&](std::string_view id) { return screen.Find(id)->Get<engine::ui::Rect>()->ScreenBox(); };
    const engine::ui::Box pinned = box("userDataField");
    // An intersection equal to the box itself means that the box lies wholly inside the panel.
    EXPECT_EQ(pinned.Intersection(box("listPanel")), pinned);
    EXPECT_TRUE(pinned.Intersection(box("scroll")).IsEmpty());
}

// The alias shares the fixture and its parameters, but GoogleTest registers suites by name, so
// this one needs its own instantiation.
INSTANTIATE_TEST_SUITE_P(SizesAndLanguages, PinnedRowTest,
                         testing::Combine(testing::Values(Vec2(540, 960), Vec2(720, 960)),
                                          testing::Values("english", "arabic")));

/// The real backend, behind a relay that can change its answers.
class RelayedLeaderboardTest : public test::GameTest {
protected:
    // The members are ready before this body runs, so the relay already has an address to give.
    // Starting with a rewrite that returns the body unchanged lets the launch see the backend's
    // own answers.
    RelayedLeaderboardTest() {
        settings.game.endpoint = relay.Url();
        Rewrite([](const std::string&, const std::string& body) { return body; });
    }
    // The driver belongs to the base class and would outlive the relay and the backend, which are
    // destroyed first. Resetting it here ends the game while both still exist.
    ~RelayedLeaderboardTest() override { driver.reset(); }

    void Rewrite(test::CannedServer::Rewrite how) { relay.Relay(backend.Endpoint(), std::move(how)); }
    static bool Asks(const std::string& request, std::string_view method) {
        return request.find(method) != std::string::npos;
    }

    // Declared before the relay, so it is destroyed after it and the relay never forwards to a
    // backend that is gone.
    server::Server backend{server::Settings::ForThisBuild(folder.Path() / "backend")};
    test::CannedServer relay;
};

TEST_F(RelayedLeaderboardTest, AListOfOneAsksThePlayerToInviteFriends) {
    LaunchAsReturningPlayer();
    Rewrite([](const std::string& request, const std::string& body) {
        if (!Asks(request, "leaderboard.global"))
            return body;
        engine::Json reply = *engine::Json::Parse(body);
        engine::Json list = reply["responseMsg"];
        // Keeps only the first entry, so the backend's list must not be empty. The altered list
        // then has to be put back into the reply, as it is changed separately.
        list.Set("global_leaderboard", engine::Json::Array({list["global_leaderboard"].Items().front()}));
        return reply.Set("responseMsg", list).Dump();
    });
    Play("tap leaderboardButton; until Leaderboardscreen; wait 2; expect tappable has shareBtn; expect texts omits "
         "Omar_K");
}

TEST_F(RelayedLeaderboardTest, ASocialAccountOfAnotherPlayerIsOfferedForSyncing) {
    LaunchAsReturningPlayer();
    Play("tap leaderboardButton; until Leaderboardscreen; wait 2; tap friendsBtn; wait 0.5; tap fbLoginBtn");
    Play("tap sheetConfirmBtn; wait 1; tap sheetConfirmBtn; until RewardScreen; wait 1; tap collectBtn; wait 3; back");
    ASSERT_FALSE(UserDetail::Profile().googleId.empty());

    // As if the social account had been linked to somebody else since.
    Rewrite([](const std::string& request, const std::string& body) {
        // The form field's name is followed by a blank line and its value, so this matches a
        // force_link of 1. Only link requests without it are refused; a forced one still reaches
        // the backend.
        if (!Asks(request, "user.linkAccount") || Asks(request, "force_link\"\r\n\r\n1"))
            return body;
        return std::string(R"({"responseCode": 243, "responseMsg": {"message": "Already linked"}})");
    });
    // Replacing the stored token makes it differ from the login's own, and the visit to the
    // friends list then has to end in the sync popup.
    UserDetail::Profile().facebookAccessToken = "0";
    Play("tap leaderboardButton; until Leaderboardscreen; wait 2; tap friendsBtn; until DataSyncPopup");
    const UserDetail& pending = *UserDetail::GetInstance();
    EXPECT_EQ(pending.loginType, RestApiConstants::FACEBOOK_LOGIN);
    EXPECT_EQ(pending.accountId, FacebookLogin::GetInstance()->GetAccessToken());
    EXPECT_EQ(pending.name, FacebookLogin::GetInstance()->GetUserName());
    // Rules out that the account comparison above matched two empty strings.
    EXPECT_FALSE(pending.accountId.empty());
}

TEST_F(RelayedLeaderboardTest, TheRaceBoardWaitsForItsListsAndPinsOnlyAListedPlayer) {
    // Counts the texts that start with a number sign, which stand for the ranked rows on the
    // screen.
    const auto rows = [] {
        const auto texts = drive::ReadState("texts").Items();
        return std::ranges::count_if(texts, [](const engine::Json& text) { return text.AsText()->starts_with("#"); });
    };
    LaunchAsReturningPlayer();
    const std::string name = UserDetail::Profile().userName;
    Play(
        "tap eventBtn; wait 0.5; back; wait 0.5; service backend slow; tap leaderboardBtn; wait 0.1; tap winStreakBtn");
    // The tab is changed while the backend is slow, so no row may appear before the lists are
    // there.
    EXPECT_EQ(rows(), 0);
    Play("service backend ok; wait 3; expect texts has Wins; expect texts has " + name);
    EXPECT_GT(rows(), 1);

    Rewrite([](const std::string& request, const std::string& body) {
        if (!Asks(request, "runEvent.leaderboard"))
            return body;
        engine::Json reply = *engine::Json::Parse(body);
        engine::Json lists = reply["responseMsg"];
        for (const char* name : {"win_count_leaderboard", "win_streak_leaderboard"}) {
            engine::Json others = engine::Json::Array();
            // Drops the entries whose names start with Guest from both lists, so that the player
            // is missing whichever tab is shown.
            for (const engine::Json& entry : lists[name].Items())
                if (!entry["user_name"].AsText()->starts_with("Guest"))
                    others.Add(entry);
            lists.Set(name, others);
        }
        return reply.Set("responseMsg", lists).Dump();
    });
    Play("tap eventPanelBtn; wait 0.5; tap leaderboardBtn; wait 3; expect texts omits " + name);
    // The other rows must still be there, or the missing name could just mean an empty board.
    EXPECT_GT(rows(), 1);
}

} // namespace
} // namespace game
