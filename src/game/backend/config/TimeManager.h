#pragma once

#include "engine/base/Global.h"
#include "engine/dates/DateTime.h"
#include "engine/time/Time.h"

#include <cmath>

namespace game {

/// A local time that goes by the steps since launch, and so does not jump when the device's clock is changed.
class TimeManager {
public:
    static engine::DateTime GetCurrentDateTime() {
        const double sinceLaunch = engine::Time::Now(engine::Timeline::Real);
        if (!*startupTime)
            startupTime = engine::WallClock::Now().AddSeconds(-sinceLaunch);
        return startupTime->value().AddSeconds(sinceLaunch);
    }
    static engine::DateTime GetTargetDateTime(double seconds) { return GetCurrentDateTime().AddSeconds(seconds); }
    /// In whole seconds.
    static double GetRemainingTime(engine::DateTime time) {
        return std::floor((time - GetCurrentDateTime()).TotalSeconds());
    }
    static double GetSecSince1970(engine::DateTime time) { return (time - engine::DateTime()).TotalSeconds(); }

private:
    static inline engine::Global<std::optional<engine::DateTime>> startupTime;
};

} // namespace game
