/*
 * Two values ease over time: steps towards a full count, and distance towards a length
 * proportional to steps. A stumble pulls both down or spends a step.
 */
#include "game/core/chaser/ChaserMargin.h"

#include "engine/base/Math.h"

namespace game {

namespace {
constexpr float CELLS_PER_STEP = 0.35f;
/// Within this distance a stumble is a catch.
constexpr float REACH = 0.12f;
constexpr float STUMBLE_DISTANCE = 0.1f;
constexpr float STUMBLE_STEPS = 0.05f;
constexpr float BOOST_STEPS_RATE = 1;
} // namespace

void ChaserMargin::Advance(float deltaTime, bool runnerIsBoosting) {
    steps = engine::Lerp(steps, FULL_STEPS, deltaTime * (runnerIsBoosting ? BOOST_STEPS_RATE : stepsRate));
    distance = engine::Lerp(distance, CELLS_PER_STEP * steps, deltaTime * distanceRate);

    const bool inReach = distance <= REACH;
    rightBehind = rightBehind && inReach;
    stepsRate = inReach ? 0.06f : 0.5f;
    distanceRate = inReach ? 1 : 6;
}

bool ChaserMargin::Stumble() {
    // Steps of 0.05, as set below, drop to -0.95 here and mean a catch; 1.1 would leave 0.1 and no
    // catch.
    if (distance <= REACH)
        return --steps < 0;
    distance = STUMBLE_DISTANCE;
    steps = STUMBLE_STEPS;
    rightBehind = true;
    return false;
}

void ChaserMargin::FallBack() {
    steps = FULL_STEPS;
    distance = START_DISTANCE;
}

} // namespace game
