/*
 * Ties the rows and replies of the leaderboard requests to their JSON keys. A reply's Fields names
 * one list and the row type's Fields names the columns of an entry, so the JSON follows the
 * nesting of the types. Board rows build on a common base, while the rows of the next-score list
 * stand alone with fewer columns.
 */
#pragma once

#include "game/backend/rest/ResponseMessage.h"

namespace game {

/// What the rows of all three boards share. Their `self` marks the player's own row.
struct LeaderboardRow {
    int user_id = 0;
    int normal_rank = 0;
    int smart_rank = 0;
    int highest_score = 0;
    std::string user_name;
    int vip_type = 0;
    std::string vip_type_description;

    void Fields(engine::JsonFields& f) {
        f("user_id", user_id)("normal_rank", normal_rank)("smart_rank", smart_rank)("highest_score", highest_score);
        f("user_name", user_name)("vip_type", vip_type)("vip_type_description", vip_type_description);
    }
};

struct GlobalLeaderboard : LeaderboardRow {
    // Starts empty, unlike the plain bool of the other two boards, so a reader must handle three
    // states: empty, false and true. Dereferencing it while empty is undefined behaviour;
    // `value_or(false)` avoids that.
    std::optional<bool> self;

    void Fields(engine::JsonFields& f) {
        // This Fields hides the base one instead of overriding it, so without this call the shared
        // columns would be left out.
        LeaderboardRow::Fields(f);
        f("self", self);
    }
};

struct FacebookLeaderboard : LeaderboardRow {
    std::int64_t facebook_id = 0;
    bool self = false;

    void Fields(engine::JsonFields& f) {
        LeaderboardRow::Fields(f);
        f("facebook_id", facebook_id)("self", self);
    }
};

struct VipLeaderboard : LeaderboardRow {
    bool self = false;

    void Fields(engine::JsonFields& f) {
        LeaderboardRow::Fields(f);
        f("self", self);
    }
};

struct LeaderBoardResponse : ResponseMessage {
    std::vector<GlobalLeaderboard> global_leaderboard;

    void Fields(engine::JsonFields& f) { f("global_leaderboard", global_leaderboard); }
};

struct FacebookleaderboardResponse : ResponseMessage {
    std::vector<FacebookLeaderboard> facebook_leaderboard;

    void Fields(engine::JsonFields& f) { f("facebook_leaderboard", facebook_leaderboard); }
};

struct VIPLeaderboardResponse : ResponseMessage {
    std::vector<VipLeaderboard> vip_leaderboard;

    void Fields(engine::JsonFields& f) { f("vip_leaderboard", vip_leaderboard); }
};

struct FriendsNextScoreList {
    int user_id = 0;
    int highest_score = 0;
    std::string user_name;
    // Text here but a 64-bit integer in FacebookLeaderboard, so matching the two needs a
    // conversion.
    std::string facebook_id;

    void Fields(engine::JsonFields& f) {
        f("user_id", user_id)("highest_score", highest_score)("user_name", user_name)("facebook_id", facebook_id);
    }
};

struct NextHighScoreResponse : ResponseMessage {
    std::vector<FriendsNextScoreList> friends_next_score_list;

    void Fields(engine::JsonFields& f) { f("friends_next_score_list", friends_next_score_list); }
};

} // namespace game
