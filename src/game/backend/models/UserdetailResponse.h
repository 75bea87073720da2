/*
 * Maps the full profile reply, from account and currency to skills, VIP state, daily reward,
 * characters and locations. Most of it is flat, with nested lists for subscriptions, characters
 * and locations whose entries bring their own Fields. It is a pure data holder: nothing here
 * checks the values or applies them to the game.
 */
#pragma once

#include "game/backend/models/UserCharacterDetail.h"
#include "game/backend/rest/ResponseMessage.h"

namespace game {

// One entry of a list, so a profile can carry several VIP types, each with its own remaining time.
struct VipSubscriptionDetail {
    int vip_type = 0;
    int vip_subscription_remaining_time = 0;

    void Fields(engine::JsonFields& f) {
        f("vip_type", vip_type)("vip_subscription_remaining_time", vip_subscription_remaining_time);
    }
};

struct UserLocationsDetail {
    int location_id = 0;
    std::string location_name;
    // Separate from `is_location_view`: the two flags are read independently, and neither implies
    // the other here.
    bool is_location_unlocked = false;
    bool is_location_view = false;

    void Fields(engine::JsonFields& f) {
        f("location_id", location_id)("location_name", location_name)("is_location_unlocked", is_location_unlocked);
        f("is_location_view", is_location_view);
    }
};

/// The server's copy of the profile.
struct UserdetailResponse : ResponseMessage {
    // Stays 0 when the reply names no user. LoginModule treats such an id, or an empty token, as
    // unusable in its own replies.
    int user_id = 0;
    std::string access_token;
    std::string user_name;
    int type = 0;
    // Needs 64 bits; storing it in an int, like `user_id`, could cut it short.
    std::int64_t facebook_id = 0;
    std::string google_id;
    std::string game_center_id;
    std::string device_id;
    std::string android_push_token;
    std::string ios_push_token;
    int total_coins = 0;
    int high_score = 0;
    int highest_distance_travelled = 0;
    bool is_permanent_double_coin = false;
    bool is_remove_ads = false;
    int total_game_session = 0;
    int max_game_session = 0;
    int headstart_count = 0;
    int sorrik_level = 0;
    // Kept as text exactly as received, so it has to be parsed before any arithmetic, unlike the
    // remaining times, which are integers.
    std::string sorrik_activated_time;
    int xp_count = 0;
    int feather_count = 0;
    int charm_level = 0;
    int endurance_level = 0;
    int grip_level = 0;
    int focus_level = 0;
    int power_level = 0;
    int speed_level = 0;
    int flying_carpet_count = 0;
    int user_language = 0;
    std::string user_language_description;
    bool is_vip_user = false;
    // Also a member of each entry in `vip_subscription_detail`. This one stands for the profile as
    // a whole, and nothing here derives it from the list or from `is_vip_user`.
    int vip_type = 0;
    std::string vip_type_description;
    std::vector<VipSubscriptionDetail> vip_subscription_detail;
    int user_daily_reward_id = 0;
    int daily_item_collected_count = 0;
    int reward_day_count = 0;
    int reward_collect_remaining_time = 0;
    // Part of the daily reward group that begins at `user_daily_reward_id`, not a flag for the
    // whole profile.
    bool is_claimed = false;
    int day_value = 0;
    int powerup_collected_count = 0;
    // Held by value, so copying the reply copies every character. GetLockedCharacter returns
    // shared pointers instead, and a change to an entry here doesn't touch those objects.
    std::vector<UserCharacterDetail> user_character_detail;
    int score_multiplier = 0;
    bool is_fb_linked = false;
    // The tutorial members are integers and not flags, so values beyond 0 and 1 fit; compare them
    // as numbers instead of testing for true.
    int gameplay_tutorial = 0;
    int menu_tutorial = 0;
    int ad_type = 0;
    int sorrik_coin_collect_tutorial = 0;
    std::vector<UserLocationsDetail> user_locations_detail;
    // The lamps are declared and mapped as bronze, gold, silver. Pair them by name, because the
    // order doesn't follow their rank.
    int bronze_lamp_count = 0;
    int gold_lamp_count = 0;
    int silver_lamp_count = 0;

    // Each string is the JSON key and has to stay as it is when a member is renamed. A new member
    // needs both a declaration and an entry here; with the declaration alone it would compile and
    // simply keep its initial value.
    void Fields(engine::JsonFields& f) {
        f("user_id", user_id)("access_token", access_token)("user_name", user_name)("type", type);
        f("facebook_id", facebook_id)("google_id", google_id)("game_center_id", game_center_id);
        f("device_id", device_id)("android_push_token", android_push_token)("ios_push_token", ios_push_token);
        f("total_coins", total_coins)("high_score", high_score);
        f("highest_distance_travelled", highest_distance_travelled);
        f("is_permanent_double_coin", is_permanent_double_coin)("is_remove_ads", is_remove_ads);
        f("total_game_session", total_game_session)("max_game_session", max_game_session);
        f("headstart_count", headstart_count)("sorrik_level", sorrik_level);
        f("sorrik_activated_time", sorrik_activated_time)("xp_count", xp_count)("feather_count", feather_count);
        f("charm_level", charm_level)("endurance_level", endurance_level)("grip_level", grip_level);
        f("focus_level", focus_level)("power_level", power_level)("speed_level", speed_level);
        f("flying_carpet_count", flying_carpet_count)("user_language", user_language);
        f("user_language_description", user_language_description)("is_vip_user", is_vip_user)("vip_type", vip_type);
        f("vip_type_description", vip_type_description)("vip_subscription_detail", vip_subscription_detail);
        f("user_daily_reward_id", user_daily_reward_id)("daily_item_collected_count", daily_item_collected_count);
        f("reward_day_count", reward_day_count)("reward_collect_remaining_time", reward_collect_remaining_time);
        f("is_claimed", is_claimed)("day_value", day_value)("powerup_collected_count", powerup_collected_count);
        f("user_character_detail", user_character_detail)("score_multiplier", score_multiplier);
        f("is_fb_linked", is_fb_linked)("gameplay_tutorial", gameplay_tutorial)("menu_tutorial", menu_tutorial);
        f("ad_type", ad_type)("sorrik_coin_collect_tutorial", sorrik_coin_collect_tutorial);
        f("user_locations_detail", user_locations_detail)("bronze_lamp_count", bronze_lamp_count);
        f("gold_lamp_count", gold_lamp_count)("silver_lamp_count", silver_lamp_count);
    }
};

} // namespace game
