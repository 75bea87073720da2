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
    /// The bronze, silver and gold lamps that have not been uploaded yet.
    static std::array<int, 3> GetLampCount(bool reset);
    /// After an upload: takes off what it carried, and leaves what has been gathered since.
    static void DeductLampCount(const std::array<int, 3>& uploaded);
    static void ResetCurrentGameplayLampCount(bool /*clearStored*/) {}
};

} // namespace game
