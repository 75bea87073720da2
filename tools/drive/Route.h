#pragma once

#include "drive/RoadAhead.h"

#include <array>

namespace drive {

/// The safest way along the next stretch of road, from each lane and height. There always is one: running into
/// something only costs very much.
class Route {
public:
    Route(const std::vector<Hazard>& hazards, float z, float speed);

    /// -1 to move left now, 1 to move right, 0 to stay.
    int Steering(int lane, bool onTop) const;

private:
    static constexpr int LANES = 3;
    static constexpr float STEP = 0.5f;
    static constexpr int STEPS = 130;
    /// So that a move begun at the last step can still be looked at to its end.
    static constexpr int BEYOND = 30;

    struct Spot {
        bool isBlocked = false;
        bool isRamp = false;
        bool isRoof = false;
        /// Too near a barrier to do anything but deal with it.
        bool isBusy = false;
    };

    void Mark(const Hazard& hazard, float z, float speed);
    const Spot& At(int lane, int step) const { return spots.at(lane).at(step); }
    /// Of being at road level for that many steps, with no time to jump or roll.
    float RiskOnRoad(int lane, int step, int length) const;
    float CostOfStaying(int lane, bool onTop, int step) const;
    float CostOfChanging(int lane, int to, bool onTop, int step) const;
    float CostFrom(int lane, bool onTop, int step) const { return costs.at(step).at(lane).at(onTop); }

    int fallSteps = 0;
    std::array<std::array<Spot, STEPS + BEYOND>, LANES> spots{};
    std::array<std::array<std::array<float, 2>, LANES>, STEPS + BEYOND> costs{};
};

} // namespace drive
