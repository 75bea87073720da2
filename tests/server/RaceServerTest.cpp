/*
 * Plays races against the backend by moving the virtual clock instead of waiting. `Search` asks
 * for an opponent and keeps the match id in `race`, which `Score` and the direct calls then send,
 * so a search must come before them. `race` outlives a change of user, which lets a test try one
 * user's match as another.
 */
#include "engine/dates/DateTime.h"
#include "engine/storage/Json.h"
#include "server/ServerTest.h"

namespace test {
namespace {

class RaceServerTest : public ServerTest {
protected:
    static void Pass(double minutes) { engine::WallClock::Advance(engine::TimeSpan::FromMinutes(minutes)); }

    Reply Search() {
        Reply match = Get("opponant.match", {{"event_time", "1"}});
        race = {{"match_id", match["match_id"].Dump()}};
        return match;
    }
    Reply Score(int distance) {
        // A copy, so that the distance does not stay in `race` and go out with later requests.
        Fields fields = race;
        fields["run_event_score"] = std::to_string(distance);
        return Get("runEvent.updateStats", fields);
    }

    Fields race;
};

TEST_F(RaceServerTest, ABotGainsGroundAndTheLongestRunWinsOnce) {
    const Json me = SignIn()["user_id"];
    EXPECT_EQ(Search()["is_opponant_bot"], true);
    EXPECT_EQ(Score(1800)["opponent"]["run_event_score"], 0);
    Pass(30);
    const Reply halfway = Score(1200);
    // The shorter second run of 1200 does not replace the 1800: the best run counts, not the last.
    EXPECT_EQ(halfway["user"]["run_event_score"], 1800);
    EXPECT_GT(halfway["opponent"]["run_event_score"].AsInteger(), 0);
    EXPECT_NE(Get("runEvent.rewardClaim", race).code, 1);

    // Now 75 minutes after the search: the race is over, so even a winning 5000 is refused and the
    // 1800 stands.
    Pass(45);
    EXPECT_EQ(Score(5000).code, 262);
    EXPECT_EQ(Get("runEvent.playerMatched")["is_reward_claimed"], false);
    // The repeated claim is answered like the first, and `win_count` below shows that it added no
    // second win.
    for (int repeat = 0; repeat < 2; ++repeat)
        EXPECT_EQ(Get("runEvent.rewardClaim", race).code, 1);
    const Reply end = Get("runEvent.stats", race);
    EXPECT_EQ(end["remaining_time"], 0);
    EXPECT_EQ(end["event_status"]["reason_id"], 3);
    EXPECT_EQ(end["leading_user_id"], me);
    EXPECT_EQ(end["user"]["win_count"], 1);

    // A race in which the user never reports a run: the win stays counted, but the streak falls to
    // 0.
    Search();
    Pass(60);
    const Reply missed = Get("runEvent.stats", race);
    EXPECT_EQ(missed["event_status"]["reason_id"], 1);
    EXPECT_EQ(missed["user"]["win_count"], 1);
    EXPECT_EQ(missed["user"]["streak_count"], 0);
}

TEST_F(RaceServerTest, ASamplePlayersPictureFitsTheName) {
    std::map<std::string, Json> pictures;
    const Json players = engine::LoadJsonAsset("server/players.json");
    for (const Json& player : players.Items())
        pictures[*player["name"].AsText()] = player["picture"];
    std::set<std::string> rivals;
    for (const char* device : {"one", "two", "three", "four", "five"}) {
        SignIn(device);
        const Json rival = Search()["opponent"];
        ASSERT_TRUE(rival["user_name"].IsText()) << rival.Dump();
        rivals.insert(*rival["user_name"].AsText());
        EXPECT_EQ(rival["profile_id"], pictures.at(*rival["user_name"].AsText())) << rival.Dump();
    }
    // Five guests must not all draw the same rival, or the pictures would be compared for one
    // player only.
    EXPECT_GT(rivals.size(), 1u);
}

TEST_F(RaceServerTest, AWaitingPlayerIsDrawnOnceAndStrangersSeeNothing) {
    const Reply waiting = SignIn("first");
    EXPECT_EQ(Get("runEvent.playerMatched").code, 261);

    const Json searcher = SignIn("second")["user_id"];
    const Reply match = Search();
    EXPECT_EQ(match["opponent"]["user_id"], waiting["user_id"]);
    // Searching again during a race returns the same match and draws nobody new.
    EXPECT_EQ(Search()["match_id"], match["match_id"]);

    SignIn("third");
    // `race` still holds the second user's match, which the third has no part in.
    EXPECT_EQ(Score(900).code, 261);
    EXPECT_EQ(Get("runEvent.stats", race).code, 261);
    EXPECT_EQ(Search()["is_opponant_bot"], true);

    // Uses the first login's token again, without a new sign-in.
    Become(waiting);
    EXPECT_EQ(Get("runEvent.playerMatched")["match_data"]["opponent"]["user_id"], searcher);
}

} // namespace
} // namespace test
