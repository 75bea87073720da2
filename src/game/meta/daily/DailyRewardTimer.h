// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class DailyRewardTimer : public Component {
public:
    static inline Event<> onDailyRewardInitialised;
    static inline Global<bool> isClaimed, isClaimPending;
    static inline Global<int> dailyRewardId, rewardType;
};

} // namespace game
