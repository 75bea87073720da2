/*
 * Uploads a player's progress through the backend's calls and checks both the replies and what
 * later calls read back. Each test starts with a signed-in player, and its calls share that
 * player's stored state, so reordering them changes what is expected. Streaks and cool-downs are
 * tested by moving the engine's clock forward, not by waiting.
 */
#include "server/ServerTest.h"

#include "engine/dates/DateTime.h"

namespace {

class ProgressTest : public test::ServerTest {
protected:
    ProgressTest() { SignIn(); }

    // Takes fractions too: 0.25 hours are 900 seconds.
    static void Pass(double hours) { engine::WallClock::Advance(engine::TimeSpan::FromHours(hours)); }
};

// Coins are replaced (900, then 100, gives 100), the high score keeps the greater of 500 and 20,
// and lamps are added up: 2 and 3 give 5.
TEST_F(ProgressTest, UploadsAreTotalsButForLampsAndTheBestScore) {
    // The quote and the SQL after it must come back character for character, as plain text.
    const std::string stamp = "09:05:07 03 March, 2025'; DROP TABLE users";
    Post("userData.update", {{"coins", "900"},
                             {"user_high_score", "500"},
                             {"gold_lamp_count", "2"},
                             {"sorrik_activated_time", stamp},
                             {"is_vip_user", "1"},
                             {"xp_count", "40"}});
    Post("userData.update", {{"coins", "100"},
                             {"user_high_score", "20"},
                             {"gold_lamp_count", "3"},
                             {"location_id", ""},
                             {"is_vip_user", "2"},
                             {"xp_count", ""}});
    const Reply detail = Get("userData.update", {{"location_id", "5"}});
    // The feathers, the language and the Facebook id are never uploaded here, so their values are
    // those that a new player starts with.
    const Json expected = Json::Object({{"total_coins", 100},
                                        {"high_score", 500},
                                        {"gold_lamp_count", 5},
                                        {"sorrik_activated_time", stamp},
                                        {"is_vip_user", false},
                                        {"xp_count", 40},
                                        {"feather_count", 5},
                                        {"user_language", 1},
                                        {"facebook_id", 0}});
    for (const auto& [member, value] : expected.Members())
        EXPECT_EQ(detail[member], value) << member;
    // Location 5 stands at index 4. The one before it stays locked, so unlocking a location does
    // not open those below it.
    EXPECT_EQ(detail["user_locations_detail"].Items().at(4)["is_location_unlocked"], true);
    EXPECT_EQ(detail["user_locations_detail"].Items().at(3)["is_location_unlocked"], false);
}

// Each request pairs a valid "coins" with one bad field. Comparing the whole detail afterwards
// shows that the coins were not stored either, so fields must all be checked before the first is
// written.
TEST_F(ProgressTest, OneMalformedFieldChangesNothing) {
    const Json before = Get("user.getDetail").data;
    const std::tuple<const char*, const char*, int> cases[] = {
        {"xp_count", "lots", 210}, {"xp_count", "-1", 210},     {"xp_count", "99999999999", 210},
        {"location_id", "6", 210}, {"is_vip_user", "yes", 209}, {"user_language", "0", 210}};
    for (const auto& [field, value, code] : cases)
        EXPECT_EQ(Post("userData.update", {{"coins", "7"}, {field, value}}).code, code) << field;
    EXPECT_EQ(Get("user.getDetail").data, before);
}

// The reply carries the reward alone, 5000 and not 5070, and 0 when it is claimed again. The
// stored total stays at 70 throughout.
TEST_F(ProgressTest, TheRiyadhRewardComesAloneAndOnce) {
    Post("userData.update", {{"coins", "70"}});
    EXPECT_EQ(Get("userData.update", {{"claim_riyadh_reward", "1"}})["total_coins"], 5000);
    EXPECT_EQ(Get("userData.update", {{"claim_riyadh_reward", "1"}})["total_coins"], 0);
    EXPECT_EQ(Get("user.getDetail")["total_coins"], 70);
}

TEST_F(ProgressTest, CharactersUnlockAtTheirCountAndStayUnlocked) {
    // Returns whether character 3, at index 2, is unlocked after the count is reported. 49999 is
    // one short, 50000 is enough, and a later 10 does not lock it again.
    const auto report = [&](const char* count) {
        Get("user.characterUnlock", {{"character_id", "3"}, {"count", count}});
        return Get("user.getDetail")["user_character_detail"].Items().at(2)["is_character_unlocked"];
    };
    EXPECT_EQ(report("49999"), false);
    EXPECT_EQ(report("50000"), true);
    EXPECT_EQ(report("10"), true);
}

TEST_F(ProgressTest, PowerUpLevelsAreAbsolute) {
    EXPECT_EQ(Get("powerup.update", {{"power_up_data", R"({"0":9,"5":4})"}}).code, 1);
    // Refused as a whole: power-up 5 keeps the level 4 from the request before, as the list shows
    // below.
    EXPECT_EQ(Get("powerup.update", {{"power_up_data", R"({"5":2,"7":6})"}}).code, 210);
    EXPECT_EQ(Get("powerup.update", {{"power_up_data", "}"}}).code, 211);
    const std::vector<Json> list = Get("user.powerups")["user_powerup_list"].Items();
    ASSERT_EQ(list.size(), 7u);
    EXPECT_EQ(list[4]["powerup_level"], 4);
    EXPECT_EQ(list[4]["content_count"], 750);
}

TEST_F(ProgressTest, TheDailyStreakGrowsDayByDayAndEndsWithAMissedOne) {
    // Reads the day before claiming, because the list is empty from the claim until the next day.
    // The second claim checks that a day pays once.
    const auto claim = [&] {
        const Json day = Get("dailyReward.getDetail")["daily_rewards"].Items().at(0)["day"];
        EXPECT_EQ(Get("dailyReward.claim").code, 1);
        EXPECT_EQ(Get("dailyReward.claim").code, 230);
        EXPECT_EQ(Get("dailyReward.getDetail")["daily_rewards"], Json::Array());
        return day;
    };
    // After day 7 the streak begins again at 1.
    for (const int day : {1, 2, 3, 4, 5, 6, 7, 1, 2}) {
        EXPECT_EQ(claim(), day);
        Pass(24);
    }
    // The loop has already passed 24 hours since its last claim. These make it 48, so a whole day
    // went unclaimed and the streak falls back to 1.
    Pass(24);
    EXPECT_EQ(claim(), 1);
    EXPECT_EQ(Get("user.getDetail")["total_coins"], 0);
}

// Type 2 only asks and type 1 claims. A claim right after asking succeeds, so asking starts
// nothing. With 900 seconds left after a quarter of an hour, the cool-down lasts 1800. The claim
// refused at that point must not start it anew, or the last check, half an hour after the first
// claim, would fail.
TEST_F(ProgressTest, OnlyClaimingAnAdRewardStartsTheCoolDown) {
    const auto watch = [&](const char* type) { return Get("rewardAd.watch", {{"type", type}}); };
    EXPECT_EQ(watch("2")["can_watch_ad"], true);
    EXPECT_EQ(watch("1").code, 1);
    Pass(0.25);
    EXPECT_EQ(watch("2")["remaining_time"], 900);
    EXPECT_EQ(watch("1").code, 230);
    Pass(0.25);
    EXPECT_EQ(watch("2")["can_watch_ad"], true);
}

TEST_F(ProgressTest, BoardsRankByScoreAndKnowFriends) {
    Post("userData.update", {{"user_high_score", "90000"}});
    const std::vector<Json> top = Get("leaderboard.global", {{"limit", "3"}})["global_leaderboard"].Items();
    ASSERT_EQ(top.size(), 3u);
    EXPECT_EQ(top[1]["self"], true);
    EXPECT_EQ(top[2]["normal_rank"], 3);

    // The empty entries must be skipped, and 77 is the account that the caller links below. Until
    // then the board is refused with 249.
    const Fields friends{{"fb_friends_id", "100000000000001,,100000000000002,100000000000003,77,"},
                         {"limit", "10"},
                         {"user_current_score", "12860"}};
    EXPECT_EQ(Get("leaderboard.fbfriends", friends).code, 249);
    Get("user.linkAccount", {{"type", "3"}, {"account_id", SocialToken("77")}});
    // The three friends and the caller make four.
    EXPECT_EQ(Get("leaderboard.fbfriends", friends)["facebook_leaderboard"].Items().size(), 4u);
    const std::vector<Json> ahead = Get("friends.nextScore", friends)["friends_next_score_list"].Items();
    ASSERT_EQ(ahead.size(), 2u) << "neither the caller nor an equal score";
    EXPECT_EQ(ahead[0]["facebook_id"], "100000000000002");
}

} // namespace
