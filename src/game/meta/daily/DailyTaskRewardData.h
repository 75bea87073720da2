// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class DailyTaskRewardData {
public:
    static void ResetCurrentGameplayLampCount(bool /*clearStored*/) {}
};

} // namespace game
