#pragma once

#include "server/Call.h"

namespace server {

struct DailyStreak {
    /// Of today's reward, from 1. A missed day, or the end of the cycle, starts it again.
    int day = 1;
    bool isClaimed = false;
};

DailyStreak StreakOf(Call& call);

} // namespace server
