#pragma once

#include <algorithm>

namespace game {

/// A number on its way up to a target, one step a frame.
struct CountUp {
    /// The step that covers `totalCount` in about `timeToComplete` seconds.
    static int CalculateAdder(int timeToComplete, int totalCount) {
        constexpr int STEPS_PER_SECOND = 50;
        return timeToComplete == 0 ? 1 : std::max(totalCount / (timeToComplete * STEPS_PER_SECOND), 1);
    }
    static CountUp FromZeroTo(int target) { return {0, target, CalculateAdder(1, target)}; }

    /// Returns whether there is still some way to go.
    bool Advance() {
        value = target - value > step ? value + step : target;
        return value < target;
    }

    int value = 0;
    int target = 0;
    int step = 1;
};

} // namespace game
