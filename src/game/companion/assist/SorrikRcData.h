#pragma once

#include "engine/storage/Json.h"

namespace game {

struct RewardInfo {
    int value = 0;
    /// In percent; the rows of one table sum to 100.
    int probability = 0;

    void Fields(engine::JsonFields& f) { f("value", value)("probability", probability); }
};

/// What the Sorrik may bring after a lost run.
struct SorrikRewardInfo {
    std::vector<RewardInfo> coins, headStart, feathers, carpets;

    void Fields(engine::JsonFields& f) {
        f("coins", coins)("headStart", headStart)("feathers", feathers)("carpets", carpets);
    }
};

/// How the Sorrik helps, as remote configuration sets it. Times are in seconds.
struct SorrikRcData {
    int sorrikActiveTime = 0;
    // The least and the most that a help lasts, and that is waited before one.
    std::vector<int> gameplayActiveTime, waitTime;
    SorrikRewardInfo sorrikReward;
    /// A coin bag pays one of these.
    std::vector<int> coinBag;

    void Fields(engine::JsonFields& f) {
        f("sorrikActiveTime", sorrikActiveTime)("gameplayActiveTime", gameplayActiveTime)("waitTime", waitTime);
        f("sorrikReward", sorrikReward)("coinBag", coinBag);
    }
};

} // namespace game
