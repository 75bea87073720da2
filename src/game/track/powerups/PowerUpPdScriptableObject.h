#pragma once

#include "engine/base/OrderedMap.h"
#include "game/track/powerups/PowerupType.h"

#include <vector>

namespace engine {
class JsonFields;
}

namespace game {

struct SpawnablePowerUp {
    PowerupType type = PowerupType::NONE;
    /// A share of 100.
    float probability = 0;

    void Fields(engine::JsonFields& f);
};

/// A power-up's length by level, for one that no attribute of the Sorrik governs.
struct PowerupProperties {
    PowerupType powerupType = PowerupType::NONE;
    std::vector<int> Duration;
};

/// The road units after a power-up at which each of the three chances of the next one comes.
struct SpawnProbability {
    int firstSpawnProb = 50;
    int secondSpawnProb = 100;
    int thirdSpawnProb = 151;

    void Fields(engine::JsonFields& f);
};

/// How often power-ups appear, and which.
struct PowerUpPdScriptableObject {
    SpawnProbability spawnProbability;
    SpawnProbability spawnProbabilityForFirstFiveRun;
    /// The percentage of each of the three chances. Unless the last is 100, a run can go without any more power-ups.
    std::vector<int> powerUpSpawnProbability;
    // How the weight that a power-up gives up is shared out, in percent by place.
    std::vector<int> fiveDistributionPercentage, fourDistributionPercentage;
    std::vector<SpawnablePowerUp> spawnablePowerUps;

    /// The distances for this player, by the number of runs so far.
    const SpawnProbability& GetSpawnProbability() const;
    /// The first row of a type counts.
    engine::OrderedMap<PowerupType, float> GetSpawnablePowerUpDictionary() const;

    void Fields(engine::JsonFields& f);
};

} // namespace game
