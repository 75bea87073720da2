/*
 * Adds up road distance cell by cell and offers each gate one roll, in order, once its distance is
 * reached.
 */
#include "game/track/collectibles/SpawnGates.h"

#include "engine/base/Random.h"
#include "game/core/common/GlobalSettings.h"

namespace game {

void SpawnGates::CountCell() {
    distance += GlobalSettings::GetInstance()->roadChunkSize;
}

bool SpawnGates::TryNext() {
    if (next == gates.size() || distance < gates.at(next).distance)
        return false;
    // The gate is used up even when the roll fails. Rolls go from 0 to 99, so a chance of 100
    // always succeeds.
    return engine::Random::Range(0, 100) < gates.at(next++).chance;
}

void SpawnGates::Rearm() {
    next = 0;
    distance = 0;
}

} // namespace game
