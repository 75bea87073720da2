/*
 * Plain data records, each with members that start at zero, false or empty and, where there is
 * data, a Fields method that pairs them with JSON keys. The records nest: a reward holds a list of
 * coin entries, and the large player record holds lists of outfits and missions. None of them
 * derives from ResponseMessage, so they have no status or message part of their own.
 */
#pragma once

#include "game/backend/models/UserCharacterDetail.h"

namespace game {

// Records of the protocol that no request of this version reads.

struct RestApiResponse {};

struct MetaData {
    std::string accessToken;
    std::string serverTime;

    void Fields(engine::JsonFields& f) { f("accessToken", accessToken)("serverTime", serverTime); }
};

struct SpecialRewardData {
    int rewardCoins = 0;

    // The key is "coins", not the member's name. The string is what the JSON carries, so the
    // member can be renamed freely but the string can't.
    void Fields(engine::JsonFields& f) { f("coins", rewardCoins); }
};

struct SpecialRewards {
    std::string rewardName;
    bool isShown = false;
    std::vector<SpecialRewardData> rewards;

    // Two of these keys differ from their members in more than style: `isShown` travels as
    // "has_informed", and `rewardName` as "reward_name". Searching the JSON for the member names
    // finds neither.
    void Fields(engine::JsonFields& f) { f("reward_name", rewardName)("has_informed", isShown)("rewards", rewards); }
};

// Must stay above MissionListResponse and UserGameData, which both hold a vector of it and pass
// that vector to JsonFields.
struct UserMissionList {
    int master_mission_id = 0;
    std::string mission_details;
    int total_count = 0;
    int score_multiplier = 0;
    int reward_type = 0;
    int reward_count = 0;
    int progress_count = 0;
    // Belongs to this one mission. The member of the same name in GameUpdate and UserGameData sits
    // beside the daily reward fields instead.
    bool is_claimed = false;
    std::string reward_type_description;
    int status = 0;
    std::string status_message;

    void Fields(engine::JsonFields& f) {
        f("master_mission_id", master_mission_id)("mission_details", mission_details)("total_count", total_count);
        f("score_multiplier", score_multiplier)("reward_type", reward_type)("reward_count", reward_count);
        f("progress_count", progress_count)("is_claimed", is_claimed);
        f("reward_type_description", reward_type_description)("status", status)("status_message", status_message);
    }
};

struct MissionListResponse {
    std::vector<UserMissionList> user_mission_list;

    void Fields(engine::JsonFields& f) { f("user_mission_list", user_mission_list); }
};

struct GameUpdate {
    int high_score = 0;
    int coins = 0;
    int headstart_count = 0;
    int game_progress = 0;
    int daily_item_collected_count = 0;
    int user_daily_reward_id = 0;
    bool is_claimed = false;

    void Fields(engine::JsonFields& f) {
        f("high_score", high_score)("coins", coins)("headstart_count", headstart_count);
        f("game_progress", game_progress)("daily_item_collected_count", daily_item_collected_count);
        f("user_daily_reward_id", user_daily_reward_id)("is_claimed", is_claimed);
    }
};

// A single flat record for the account, counters, purchases and daily reward, with two nested
// lists. It shares many keys with UserdetailResponse but is a separate type: this one has outfits,
// missions and a revive count, that one has characters, locations and lamps. A key added to one
// does not appear in the other.
struct UserGameData {
    int user_id = 0;
    std::string access_token;
    std::string user_name;
    int type = 0;
    // 64 bits wide, unlike `user_id`; the Google and Game Center ids beside it are text.
    std::int64_t facebook_id = 0;
    std::string google_id;
    std::string game_center_id;
    std::string device_id;
    std::string android_push_token;
    std::string ios_push_token;
    int total_coins = 0;
    int high_score = 0;
    int highest_distance_travelled = 0;
    int revive_count = 0;
    int powerups_count = 0;
    bool is_permanent_double_coin = false;
    bool is_remove_ads = false;
    int total_game_session = 0;
    int max_game_session = 0;
    int headstart_count = 0;
    int user_daily_reward_id = 0;
    int daily_item_collected_count = 0;
    int reward_day_count = 0;
    int reward_collect_remaining_time = 0;
    bool is_claimed = false;
    int day_value = 0;
    std::vector<UserOutfitDetail> user_outfit_detail;
    int score_multiplier = 0;
    std::vector<UserMissionList> user_mission_list;

    // Follows the order of the declarations, which makes a forgotten member easy to spot. A member
    // that isn't named here has no link to the JSON and keeps its initial value.
    void Fields(engine::JsonFields& f) {
        f("user_id", user_id)("access_token", access_token)("user_name", user_name)("type", type);
        f("facebook_id", facebook_id)("google_id", google_id)("game_center_id", game_center_id);
        f("device_id", device_id)("android_push_token", android_push_token)("ios_push_token", ios_push_token);
        f("total_coins", total_coins)("high_score", high_score);
        f("highest_distance_travelled", highest_distance_travelled)("revive_count", revive_count);
        f("powerups_count", powerups_count)("is_permanent_double_coin", is_permanent_double_coin);
        f("is_remove_ads", is_remove_ads)("total_game_session", total_game_session);
        f("max_game_session", max_game_session)("headstart_count", headstart_count);
        f("user_daily_reward_id", user_daily_reward_id)("daily_item_collected_count", daily_item_collected_count);
        f("reward_day_count", reward_day_count)("reward_collect_remaining_time", reward_collect_remaining_time);
        f("is_claimed", is_claimed)("day_value", day_value)("user_outfit_detail", user_outfit_detail);
        f("score_multiplier", score_multiplier)("user_mission_list", user_mission_list);
    }
};

} // namespace game
