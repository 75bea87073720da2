#pragma once

#include <string>

namespace game {

enum class eAllLampTypes { bronze, silver, gold, None };
enum class eAllGameItems { head_start = 1, feather, carpet, coin };

/// What five lamps of one tier are worth.
struct TaskData {
    static constexpr int TASKS_PER_TIER = 5;

    /// Out of the fixed table, with the amount for the player's VIP tier.
    static TaskData Find(int lampId, int taskId);

    int taskId = 0;
    int lampId = 0;
    eAllGameItems itemId = eAllGameItems::coin;
    int itemCount = 0;
    std::string challengeMsgKey;
};

} // namespace game
