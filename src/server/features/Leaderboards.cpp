/*
 * Ranks users by high score and answers the boards that a signed-in caller asks for. The three
 * boards differ only in the SQL condition that they hand to `Board`, which ranks, cuts and shapes
 * the rows. `NextScores` has a query of its own, since it sorts upwards from the caller's running
 * score. Friends come with each request as a comma-separated text and reach SQL as one JSON
 * parameter.
 */
#include "engine/base/Strings.h"
#include "server/Feature.h"
#include "server/features/Users.h"

namespace server {

namespace {

constexpr int MAX_ROWS = 500;
constexpr int MAX_NEXT_SCORES = 10;

int Limit(const Call& call) {
    return std::min(call.Int("limit"), MAX_ROWS);
}

/// As a JSON list, for `json_each`. The game's lists may hold empty items.
Json FriendIds(const Call& call) {
    // Items that do not parse as numbers are dropped: "12,,x,34" gives [12,34].
    Json ids = Json::Array();
    for (const std::string& item : engine::Split(call.OptionalText("fb_friends_id", Call::LONG_TEXT), ','))
        if (const auto id = engine::ParseInt64(item))
            ids.Add(*id);
    return ids;
}

/// `condition` may use ?1, the caller's id, and ?2, the friends. Only friends get to see social ids.
Json Board(Call& call, const std::string& condition, const Json& friendIds = nullptr) {
    // The condition filters before RANK() runs, so ranks count within the board, not among all
    // users. It is pasted into the SQL, so it must be fixed text and never come from a request.
    const auto users = call.db.All("SELECT *, RANK() OVER (ORDER BY high_score DESC) AS smart_rank FROM users WHERE " +
                                       condition + " ORDER BY high_score DESC, id LIMIT ?3",
                                   call.userId, friendIds, Limit(call));
    Json rows = Json::Array();
    // Scores of 900, 900 and 700 get the normal ranks 1, 2, 3 and the smart ranks 1, 1, 3.
    for (int rank = 1; const Row& user : users) {
        Json row = Json::Object({{"user_id", user.Int("id")},
                                 {"normal_rank", rank++},
                                 {"smart_rank", user.Int("smart_rank")},
                                 {"highest_score", user.Int("high_score")},
                                 {"user_name", user.Text("user_name")},
                                 {"vip_type", VipTier(user)},
                                 {"vip_type_description", VipDescription(VipTier(user))},
                                 {"self", user.Int("id") == call.userId}});
        // An empty friend list is still a list and not null, so the friends' board keeps its ids
        // even then.
        rows.Add(friendIds.IsNull() ? row : row.Set("facebook_id", user.Int64("facebook_id")));
    }
    return rows;
}

// The caller is let in with a score of 0 too, but the limit can still cut that row off.
Json Global(Call& call) {
    return Json::Object({{"global_leaderboard", Board(call, "high_score > 0 OR id = ?1")}});
}

Json Vip(Call& call) {
    return Json::Object({{"vip_leaderboard", Board(call, "is_vip_user AND vip_type > 0")}});
}

Json Friends(Call& call) {
    if (!CurrentUser(call).Bool("facebook_id"))
        throw Refusal{Code::FacebookNotConnected, "No social account is linked"};
    const Json rows = Board(call, "id = ?1 OR facebook_id IN (SELECT value FROM json_each(?2))", FriendIds(call));
    return Json::Object({{"facebook_leaderboard", rows}});
}

// With a current score of 500 and friends at 400, 600 and 900, the answer is 600, then 900: the
// nearest score to beat comes first. The column aliases are the field names of the answer, since
// the rows go out as they are.
Json NextScores(Call& call) {
    Json rows = Json::Array();
    for (const Row& row : call.db.All(
             "SELECT id AS user_id, high_score AS highest_score, user_name, CAST(facebook_id AS TEXT) AS facebook_id "
             "FROM users WHERE id != ? AND high_score > ? AND facebook_id IN (SELECT value FROM json_each(?)) "
             "ORDER BY high_score, id LIMIT ?",
             call.userId, call.Int("user_current_score"), FriendIds(call), std::min(Limit(call), MAX_NEXT_SCORES)))
        rows.Add(row.columns);
    return Json::Object({{"friends_next_score_list", rows}});
}

/// The made-up friends have no phones to notify.
Json NotifyFriends(Call& call) {
    call.Int("old_high_score");
    call.Int("new_high_score");
    return nullptr;
}

const bool registered = RegisterFeature({
    .methods = {{"leaderboard.global", Access::User, Global},
                {"leaderboard.vip", Access::User, Vip},
                {"leaderboard.fbfriends", Access::User, Friends},
                {"friends.nextScore", Access::User, NextScores},
                {"friends.sendNotification", Access::User, NotifyFriends}},
});

} // namespace

} // namespace server
