/*
 * Sends bad requests to the backend and compares the whole database before and after. The
 * constructor prepares two users with a match each and takes the snapshot `before` last, once
 * everything it needs is written. `ExpectRefusal` spoils one field at a time, and `TearDown`
 * compares after each test, so a test that changes data on purpose must take a new snapshot.
 */
#include "server/ServerTest.h"

#include "server/Feature.h"

namespace {

/// Every method against bad requests, each of which must leave the whole database as it was.
class RefusalsTest : public test::ServerTest {
protected:
    RefusalsTest() {
        settings.debugMethods = true;
        // The running backend was built before `debugMethods` was set; starting it again hands it
        // the changed settings.
        Restart();
        strangersToken = *SignIn("tablet")["access_token"].AsText();
        strangersMatch = *Get("opponant.match", {{"event_time", "1"}})["match_id"].AsText();
        // The phone's guest signs in last and so is the current user, while the tablet's token and
        // match serve as the stranger's.
        SignIn();
        ownMatch = *Get("opponant.match", {{"event_time", "1"}})["match_id"].AsText();
        before = Everything();
    }

    std::string Everything() {
        std::string rows;
        // Table names come from SQLite's own catalogue, so a table added later is compared without
        // a change here.
        for (const server::Row& table : db.All("SELECT name FROM sqlite_master WHERE type = 'table'"))
            for (const server::Row& row : db.All("SELECT * FROM " + table.Text("name")))
                rows += row.columns.Dump() + '\n';
        return rows;
    }

    void ExpectRefusal(const std::string& method, Fields fields, const std::string& name, const std::string& value) {
        SCOPED_TRACE(method + ": " + name + "=" + value.substr(0, 80));
        fields[name] = value;
        // A refusal must be a deliberate one: 1 would mean that the request was accepted, 500 that
        // the backend failed on it.
        EXPECT_THAT(Post(method, fields).code, testing::Not(testing::AnyOf(1, 500)));
    }

    void TearDown() override { EXPECT_EQ(Everything(), before); }

    server::Database db{folder.Path() / "backend.sqlite"};
    std::string strangersToken, strangersMatch, ownMatch, before;
};

TEST_F(RefusalsTest, NoMethodRunsWithoutTheKeyOrForAnotherUser) {
    for (const server::Feature& feature : server::AllFeatures()) {
        for (const server::Method& method : feature.methods) {
            EXPECT_EQ(Post(method.name, {{"applicationKey", "00000"}}).code, 202) << method.name;
            if (method.access == server::Access::Public)
                continue;
            // Only one half of the identity is replaced: a stranger's token with the user's own id
            // here, the user's own token with another id below. Neither mix may pass.
            EXPECT_EQ(Post(method.name, {{"access_token", strangersToken}}).code, 204) << method.name;
            EXPECT_EQ(Post(method.name, {{"user_id", "1"}}).code, 204) << method.name;
        }
    }
    // Here the identity is right and only the match is someone else's, hence another code than
    // above.
    for (const char* method : {"runEvent.stats", "runEvent.updateStats", "runEvent.rewardClaim"})
        EXPECT_EQ(Get(method, {{"match_id", strangersMatch}, {"run_event_score", "9"}}).code, 261) << method;
}

TEST_F(RefusalsTest, OneBadFieldRefusesAnOtherwiseGoodRequest) {
    const std::pair<std::string, Fields> goodRequests[] = {
        {"user.login", {{"type", "4"}, {"device_id", "new"}, {"user_name", "Sara"}, {"temp_user_id", "1"}}},
        {"user.linkAccount",
         {{"type", "1"},
          {"account_id", "g"},
          {"games_token", GamesToken("g")},
          {"user_name", "Sara"},
          {"force_link", "0"},
          {"link_type", "0"}}},
        {"device.info", {{"model_name", "phone"}, {"ram", "1"}, {"gpu", "1"}, {"max_texture", "1"}}},
        {"userData.update",
         {{"coins", "5"},
          {"gold_lamp_count", "1"},
          {"sorrik_activated_time", "noon"},
          {"user_language", "2"},
          {"is_vip_user", "2"},
          {"location_id", "2"},
          {"claim_riyadh_reward", "1"}}},
        {"debug.addResource", {{"debug_coins", "5"}}},
        {"user.characterUnlock", {{"character_id", "2"}, {"count", "5"}}},
        {"powerup.update", {{"power_up_data", R"({"1":2})"}}},
        {"iap.purchase", {{"master_iap_id", "6"}, {"amount", "0.99"}, {"iap_data", ""}}},
        {"rewardAd.watch", {{"type", "1"}}},
        {"leaderboard.global", {{"limit", "5"}}},
        {"leaderboard.vip", {{"limit", "5"}}},
        {"friends.nextScore", {{"limit", "5"}, {"user_current_score", "0"}, {"fb_friends_id", "1,2"}}},
        {"friends.sendNotification", {{"old_high_score", "1"}, {"new_high_score", "2"}}},
        {"user.missionUpdate", {{"data", R"({"missionsSet":[]})"}}},
        {"user.challengeUpdate", {{"data", R"({"challengesSet":[]})"}}},
        {"opponant.match", {{"event_time", "1"}}},
        {"runEvent.stats", {{"match_id", ownMatch}}},
        {"runEvent.updateStats", {{"match_id", ownMatch}, {"run_event_score", "9"}}},
    };
    // One character over the limit, so it fails if the limit is off by one.
    const std::string oversized(server::Call::LONG_TEXT + 1, 'x');
    for (const auto& [method, fields] : goodRequests) {
        for (const auto& [name, value] : fields) {
            ExpectRefusal(method, fields, name, oversized);
            // Tests whether the value reads as an integer, not whether it is nonzero, so "0" gets
            // these numbers too while "Sara" does not. Each could pass a careless parser: "1 OR
            // 1=1" begins with a valid 1, and 4294967297 is 2^32 + 1, which cut to 32 bits becomes
            // 1.
            if (Json(value).AsInteger())
                for (const char* number : {"1 OR 1=1", "0x10", "4294967297"})
                    ExpectRefusal(method, fields, name, number);
        }
    }
    // Called by hand because the requests below do write: the refusals must be compared first.
    TearDown();

    // Shows that the spoiled field caused each refusal above, since the same requests pass without
    // it.
    for (const auto& [method, fields] : goodRequests)
        EXPECT_EQ(Post(method, fields).code, 1) << method;
    // The framework calls `TearDown` once more after the test, which would otherwise find the
    // accepted changes.
    before = Everything();
}

TEST_F(RefusalsTest, ARecordIsTakenWholeOrNotAtAll) {
    // Puts a good entry before the bad one: `{"missionId":99}` follows a mission 1 with a count of
    // 3. If entries were stored as they are read, that count would remain and `TearDown` would see
    // it.
    const auto tasks = [](std::string second) {
        return R"({"missionsSet":[{"id":1,"subMissions":[{"missionId":1,"currentCount":3},)" + second + "]}]}";
    };
    const auto challenges = [](std::string second) {
        return R"({"challengesSet":[{"id":1,"currentCount":3},)" + second + "]}";
    };
    for (const std::string& data : {std::string("[]"), std::string(9999, '['), tasks(R"({"missionId":99})"),
                                    tasks(R"({"missionId":2,"currentCount":"many"})"), challenges(R"({"id":9999})"),
                                    challenges(R"({"id":2,"status":[]})")})
        for (const char* method : {"user.missionUpdate", "user.challengeUpdate"})
            ExpectRefusal(method, {}, "data", data);
    // The last three begin with the level that the test above has accepted, `"1":2`, and go wrong
    // only after it.
    for (const char* levels : {"[2]", R"({"1":2,"2":"top"})", R"({"1":2,"8":2})", R"({"1":2,"2":)"})
        ExpectRefusal("powerup.update", {}, "power_up_data", levels);
}

TEST_F(RefusalsTest, AHugeRequestIsNotEvenRead) {
    // 2 << 20 is 2,097,152 characters. `Exchange` is used because `Post` expects status 200; a
    // connection dropped without an answer gives 0, which passes as well.
    const Answer answer = Exchange(true, "dailyReward.claim", {{"padding", std::string(2 << 20, 'x')}});
    EXPECT_NE(answer.status, 200);
    EXPECT_EQ(Get("status.check").code, 1);
}

} // namespace
