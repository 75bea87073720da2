/*
 * Models the run event: the players, their match, its current state and the leaderboards. One
 * player record serves as user, opponent and leaderboard row, so a column added to it reaches all
 * of these. The match reply also nests inside the matching reply.
 */
#pragma once

#include "game/backend/rest/ResponseMessage.h"

namespace game {

struct RunEventPlayerInfo {
    int user_id = 0;
    int rank = 0;
    std::string user_name;
    int streak_count = 0;
    int win_count = 0;
    // Shared by match and leaderboard use, so some columns may mean little in a given place; unset
    // ones stay 0.
    int run_event_score = 0;
    int profile_id = 0;

    void Fields(engine::JsonFields& f) {
        f("user_id", user_id)("rank", rank)("user_name", user_name)("streak_count", streak_count);
        f("win_count", win_count)("run_event_score", run_event_score)("profile_id", profile_id);
    }
};
using PlayerLeaderBoardInfo = RunEventPlayerInfo;

struct RunEventStatus {
    bool is_completed = false;
    std::string reason_message;
    int reason_id = 0;

    void Fields(engine::JsonFields& f) {
        f("is_completed", is_completed)("reason_message", reason_message)("reason_id", reason_id);
    }
};

// Used both as a reply and as the `match_data` of RunEventPlayerMatched. In the nested use it
// still brings its own ResponseMessage part, apart from that of the outer reply.
struct RunEventOpponentMatch : ResponseMessage {
    RunEventPlayerInfo user;
    RunEventPlayerInfo opponent;
    int remaining_time = 0;
    int match_id = 0;
    // The spelling is part of the JSON key, so correcting it in the string would break the link to
    // the data.
    bool is_opponant_bot = false;

    void Fields(engine::JsonFields& f) {
        f("user", user)("opponent", opponent)("remaining_time", remaining_time)("match_id", match_id);
        f("is_opponant_bot", is_opponant_bot);
    }
};

struct RunEventPlayerMatched : ResponseMessage {
    RunEventOpponentMatch match_data;
    bool is_matched = false;
    // Also present inside `match_data`, as is `match_id`. They are separate values, and nothing
    // here keeps them equal.
    int remaining_time = 0;
    int leading_user_id = 0;
    int match_id = 0;
    bool is_reward_claimed = false;

    void Fields(engine::JsonFields& f) {
        f("match_data", match_data)("is_matched", is_matched)("remaining_time", remaining_time);
        f("leading_user_id", leading_user_id)("match_id", match_id)("is_reward_claimed", is_reward_claimed);
    }
};

struct RunEventStats : ResponseMessage {
    RunEventPlayerInfo opponent;
    RunEventPlayerInfo user;
    // A double here but an int in the two match replies, so copying it across drops the fraction:
    // 12.7 becomes 12.
    double remaining_time = 0;
    int leading_user_id = 0;
    RunEventStatus event_status;

    void Fields(engine::JsonFields& f) {
        f("opponent", opponent)("user", user)("remaining_time", remaining_time)("leading_user_id", leading_user_id);
        f("event_status", event_status);
    }
};

struct RunEventLeaderBoardResponse : ResponseMessage {
    std::vector<PlayerLeaderBoardInfo> win_count_leaderboard;
    std::vector<PlayerLeaderBoardInfo> win_streak_leaderboard;

    void Fields(engine::JsonFields& f) {
        f("win_count_leaderboard", win_count_leaderboard)("win_streak_leaderboard", win_streak_leaderboard);
    }
};

} // namespace game
