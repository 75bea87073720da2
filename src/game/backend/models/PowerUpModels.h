/*
 * Models two views of power-ups, plus the replies for the VIP pet food reward. The player's list
 * is flat, with one level and its content in each row, while the master list nests a list of
 * levels under each power-up. Entries of the two views can be matched by `powerup_id`.
 */
#pragma once

#include "game/backend/rest/ResponseMessage.h"

namespace game {

struct UserPowerupList {
    int powerup_id = 0;
    std::string powerup_name;
    // Pairs with the `powerup_level` of an entry in PowerupLevelList. Look the level up by this
    // value and not as an index, because nothing here fixes the order or the first number of that
    // list.
    int powerup_level = 0;
    int content_type = 0;
    int content_count = 0;
    std::string content_type_detail;

    void Fields(engine::JsonFields& f) {
        f("powerup_id", powerup_id)("powerup_name", powerup_name)("powerup_level", powerup_level);
        f("content_type", content_type)("content_count", content_count)("content_type_detail", content_type_detail);
    }
};

struct PowerUpResponse : ResponseMessage {
    std::vector<UserPowerupList> user_powerup_list;

    void Fields(engine::JsonFields& f) { f("user_powerup_list", user_powerup_list); }
};

struct PowerupLevelList {
    int powerup_level = 0;
    int content_type = 0;
    int content_count = 0;

    void Fields(engine::JsonFields& f) {
        f("powerup_level", powerup_level)("content_type", content_type)("content_count", content_count);
    }
};

struct PowerupList {
    int powerup_id = 0;
    std::string powerup_name;
    // Can be empty, so check before taking a first or last level.
    std::vector<PowerupLevelList> powerup_level_list;

    void Fields(engine::JsonFields& f) {
        f("powerup_id", powerup_id)("powerup_name", powerup_name)("powerup_level_list", powerup_level_list);
    }
};

struct MasterPowerupResponse : ResponseMessage {
    std::vector<PowerupList> powerup_list;

    void Fields(engine::JsonFields& f) { f("powerup_list", powerup_list); }
};

struct VipPetFoodGetDetailResponse : ResponseMessage {
    int vip_type = 0;
    std::string vip_description;
    int petfood_reward_count = 0;
    bool is_petfood_available = false;
    int remaining_time = 0;

    void Fields(engine::JsonFields& f) {
        f("vip_type", vip_type)("vip_description", vip_description)("petfood_reward_count", petfood_reward_count);
        f("is_petfood_available", is_petfood_available)("remaining_time", remaining_time);
    }
};

// Adds no payload and no Fields of its own; what a claim reports is whatever ResponseMessage
// holds.
struct VipPetFoodClaimResponse : ResponseMessage {};

} // namespace game
