/*
 * Chooses which way to steer by finding the cheapest path through a grid of lanes and steps along
 * the road. The constructor first marks the hazards on the grid and then works out costs from the
 * far end back to step 1, for the road and for the top of vehicles. Steering then compares staying
 * with the two lane changes from step 0. The marks must be complete before any cost is computed,
 * and a route holds only for the place and speed it was built with.
 */
#include "drive/Route.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace drive {

namespace {

// The sizes rank the evils: one blocked step outweighs nine busy ones during a change or fall.
// Thirteen busy steps while staying cost 3.9, still less than one lane change.
constexpr float CRASH = 1000;
constexpr float HURRY = 100;
constexpr float BARRIER = 0.3f;
constexpr float LANE_CHANGE = 4;
/// For each step by which a lane change is put off.
constexpr float DELAY = 0.02f;
/// For each step in an outer lane, from which there is only one way out.
constexpr float KERB = 0.01f;

constexpr int CHANGE_STEPS = 5;
constexpr int STEPS_TO_LEAVE_LANE = 4;
constexpr float FALL_TIME = 0.3f;
constexpr float BARRIER_LEAD_TIME = 0.25f;
constexpr float CLEARANCE = 0.6f;

} // namespace

// The upper limit on the fall keeps the look ahead from the last step within the marked spots.
Route::Route(const std::vector<Hazard>& hazards, float z, float speed)
    : fallSteps(std::clamp(static_cast<int>(speed * FALL_TIME / STEP), CHANGE_STEPS, BEYOND - 1)) {
    for (const Hazard& hazard : hazards)
        Mark(hazard, z, speed);
    // Backwards, because each cost builds on those of later steps. Step 0 is left to Steering.
    for (int step = STEPS - 1; step > 0; --step)
        for (int lane = 0; lane < LANES; ++lane)
            for (const bool onTop : {false, true})
                costs.at(step).at(lane).at(onTop) =
                    std::min({CostOfStaying(lane, onTop, step), CostOfChanging(lane, lane - 1, onTop, step),
                              CostOfChanging(lane, lane + 1, onTop, step)});
}

int Route::Steering(int lane, bool onTop) const {
    const float left = CostOfChanging(lane, lane - 1, onTop, 0);
    const float right = CostOfChanging(lane, lane + 1, onTop, 0);
    // On a tie the runner stays, and between equal sides the higher lane wins.
    if (CostOfStaying(lane, onTop, 0) <= std::min(left, right))
        return 0;
    return left < right ? -1 : 1;
}

void Route::Mark(const Hazard& hazard, float z, float speed) {
    const auto mark = [&](bool Spot::*flag, float near, float far) {
        // Floor matters for what has been passed: an end half a step behind gives -1 and marks
        // nothing, where a bare cast would give 0.
        const int last = std::min(static_cast<int>(std::floor((far - z) / STEP)), STEPS + BEYOND - 1);
        for (int step = std::max(static_cast<int>(std::floor((near - z) / STEP)), 0); step <= last; ++step)
            spots.at(hazard.lane).at(step).*flag = true;
    };
    if (hazard.IsBarrier()) {
        // The mark begins early to leave time for the jump or roll: at a speed of 20, five units
        // before the barrier.
        mark(&Spot::isBusy, hazard.near - speed * BARRIER_LEAD_TIME, hazard.far + CLEARANCE);
        return;
    }
    // Ramps and roofs are blocked as well; their extra flags only matter where a cost function
    // looks at them first.
    mark(&Spot::isBlocked, hazard.near - CLEARANCE, hazard.far + CLEARANCE);
    if (hazard.kind == Hazard::Kind::Ramp)
        mark(&Spot::isRamp, hazard.near - CLEARANCE, hazard.far);
    if (hazard.kind == Hazard::Kind::Roof)
        mark(&Spot::isRoof, hazard.near, hazard.far + CLEARANCE);
}

float Route::RiskOnRoad(int lane, int step, int length) const {
    float risk = 0;
    // A spot both blocked and busy counts as a crash alone.
    for (int i = step; i < step + length; ++i)
        risk += At(lane, i).isBlocked ? CRASH : At(lane, i).isBusy ? HURRY : 0;
    return risk;
}

float Route::CostOfStaying(int lane, bool onTop, int step) const {
    const Spot& next = At(lane, step + 1);
    const float kerb = lane == LANES / 2 ? 0 : KERB;
    // Asked before isBlocked, which is also set here: a ramp leads up from the road, a roof only
    // carries a runner already on top.
    if (next.isRamp || (onTop && next.isRoof))
        return kerb + CostFrom(lane, true, step + 1);
    // Running off the top skips to the landing, with the kerb and the risk below counted for each
    // step of the fall.
    if (onTop)
        return kerb * fallSteps + RiskOnRoad(lane, step + 1, fallSteps) + CostFrom(lane, false, step + fallSteps);
    return kerb + (next.isBlocked ? CRASH : 0) + (next.isBusy ? BARRIER : 0) + CostFrom(lane, false, step + 1);
}

float Route::CostOfChanging(int lane, int to, bool onTop, int step) const {
    if (to < 0 || to >= LANES)
        return std::numeric_limits<float>::max();
    // Makes the sooner of two equal changes cheaper: 4 at step 0, 5 at step 50.
    const float effort = LANE_CHANGE + DELAY * step;
    if (!onTop)
        return effort + RiskOnRoad(lane, step + 1, STEPS_TO_LEAVE_LANE) + RiskOnRoad(to, step, CHANGE_STEPS + 1) +
               CostFrom(to, false, step + CHANGE_STEPS);

    // Crossing on top needs a roof in both lanes at the start and the end of the change; otherwise
    // the runner comes down on the road, at twice the effort.
    const auto hasRoof = [&](int side) { return At(side, step).isRoof && At(side, step + CHANGE_STEPS).isRoof; };
    if (hasRoof(lane) && hasRoof(to) && !At(lane, step).isRamp)
        return effort + CostFrom(to, true, step + CHANGE_STEPS);
    return 2 * effort + RiskOnRoad(to, step, fallSteps + 1) + CostFrom(to, false, step + fallSteps);
}

} // namespace drive
