// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class AndroidLocalNotification {
public:
    static inline Global<bool> isNotificationAnalyticsPending;
    static void CallNotificationAnalytics() {}
};

} // namespace game
