/*
 * Holds the reward kinds and the replies for daily rewards and for rewards earned by watching an
 * ad. The two features number their kinds separately, so a kind has a meaning only together with
 * the reply that it came in.
 */
#pragma once

#include "game/backend/rest/ResponseMessage.h"

namespace game {

// Values count up from 1: Coins is 1, HeadStart 2, Feather 3 and FlyingCarpet 4. They travel as
// numbers, so a new kind belongs at the end.
enum class DailyRewardType { Coins = 1, HeadStart, Feather, FlyingCarpet };
// Not interchangeable with DailyRewardType: 2 is Feather here but HeadStart there, so a cast
// between them gives the wrong reward.
enum class WatchAdRewardType { HeadStart = 1, Feather, Carpet };

struct DailyReward {
    int daily_reward_id = 0;
    // The braces give 0, which matches no enumerator, so a switch needs to cope with it.
    DailyRewardType reward_type{};
    int reward_count = 0;
    std::string reward_type_description;
    int day = 0;

    void Fields(engine::JsonFields& f) {
        f("daily_reward_id", daily_reward_id)("reward_type", reward_type)("reward_count", reward_count);
        f("reward_type_description", reward_type_description)("day", day);
    }
};

struct DailyRewardResponse : ResponseMessage {
    std::vector<DailyReward> daily_rewards;
    int remaining_time = 0;

    void Fields(engine::JsonFields& f) { f("daily_rewards", daily_rewards)("remaining_time", remaining_time); }
};

struct ClaimRewardResponse : ResponseMessage {
    int master_daily_reward_id = 0;
    int user_daily_reward_id = 0;
    int daily_item_collected_count = 0;
    // A plain int, unlike in the other replies.
    int reward_type = 0;
    std::string reward_type_detail;
    int reward_count = 0;
    bool is_claimed = false;
    bool can_claim = false;

    void Fields(engine::JsonFields& f) {
        f("master_daily_reward_id", master_daily_reward_id)("user_daily_reward_id", user_daily_reward_id);
        f("daily_item_collected_count", daily_item_collected_count)("reward_type", reward_type);
        f("reward_type_detail", reward_type_detail)("reward_count", reward_count)("is_claimed", is_claimed);
        f("can_claim", can_claim);
    }
};

struct RewardAdResponse : ResponseMessage {
    WatchAdRewardType reward_type{};
    int reward_count = 0;
    std::string reward_type_description;
    bool can_watch_ad = false;
    int remaining_time = 0;

    void Fields(engine::JsonFields& f) {
        f("reward_type", reward_type)("reward_count", reward_count);
        f("reward_type_description", reward_type_description)("can_watch_ad", can_watch_ad);
        f("remaining_time", remaining_time);
    }
};

} // namespace game
