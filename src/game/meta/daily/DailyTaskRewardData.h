// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

enum class eAllGameItems { head_start = 1, feather, carpet, coin };

struct TaskData {
    eAllGameItems itemId = eAllGameItems::coin;
    int itemCount = 0;
    std::string challengeMsgKey;
};

class DailyTaskRewardData {
public:
    static inline Event<int /*count*/, bool /*showOnScreen*/> lampCountUpdated;

    static std::vector<TaskData> GetTaskData() { return std::vector<TaskData>(3); }
    static bool IsBronzeTaskCompleted() { return false; }
    static bool IsSilverTaskCompleted() { return false; }
    static bool IsGoldTaskCompleted() { return false; }
    static int GetBronzeLampCount() { return 0; }
    static int GetSilverLampCount() { return 0; }
    static int GetGoldLampCount() { return 0; }
    static int GetTotalLampCount() { return 0; }
    static void UpdateTaskcompletion(int /*tier*/) {}
    static void SaveCurrentGameplayLampCount() {}
    static std::array<int, 3> GetLampCount(bool /*reset*/) { return {}; }
    static void ResetCurrentGameplayLampCount(bool /*clearStored*/) {}
};

} // namespace game
