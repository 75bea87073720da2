#pragma once

#include "game/Engine.h"

namespace game {

/// Signs a player who has no account in as a guest before each run. It also holds the state of the reward for the
/// items of the day, of which there is none at present.
class DailyRewardTimer : public Component {
public:
    static inline Event<> onDailyRewardInitialised, onMaxApiCallReached, onTimeReachedToZero,
        onCollectedItemCountValueChange;

    static inline Global<int> dailyRewardId, rewardType, rewardCount;
    static inline Global<bool> isClaimed, isClaimPending, isDailyRewardinitialised;

private:
    void OnStart() override;
    void CheckDailyReward();
};

} // namespace game
