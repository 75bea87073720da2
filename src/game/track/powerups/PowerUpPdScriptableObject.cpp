/*
 * Ties the power-up spawn settings to their JSON names and answers two questions from them: which
 * distances apply to this player, and what weight each type has. The nested structs list their own
 * fields, so a renamed key has to change both here and in the data.
 */
#include "game/track/powerups/PowerUpPdScriptableObject.h"

#include "engine/saves/Preferences.h"
#include "engine/storage/Json.h"
#include "game/core/common/GameConstants.h"

namespace game {

void SpawnablePowerUp::Fields(engine::JsonFields& f) {
    f("type", type)("probability", probability);
}

void SpawnProbability::Fields(engine::JsonFields& f) {
    f("firstSpawnProb", firstSpawnProb)("secondSpawnProb", secondSpawnProb)("thirdSpawnProb", thirdSpawnProb);
}

void PowerUpPdScriptableObject::Fields(engine::JsonFields& f) {
    f("spawnProbability", spawnProbability);
    f("spawnProbabilityForFirstFiveRun", spawnProbabilityForFirstFiveRun);
    f("powerUpSpawnProbability", powerUpSpawnProbability);
    f("fiveDistributionPercentage", fiveDistributionPercentage);
    f("fourDistributionPercentage", fourDistributionPercentage);
    f("spawnablePowerUps", spawnablePowerUps);
}

const SpawnProbability& PowerUpPdScriptableObject::GetSpawnProbability() const {
    const int runs = engine::Preferences::GetInt(GameConstants::PreferenceKey::TotalRun);
    // The early distances hold while the run count is below the limit; a count equal to it already
    // takes the normal ones.
    return runs < GameConstants::PowerUp::RunForDefaultProbDistribution ? spawnProbabilityForFirstFiveRun
                                                                        : spawnProbability;
}

engine::OrderedMap<PowerupType, float> PowerUpPdScriptableObject::GetSpawnablePowerUpDictionary() const {
    engine::OrderedMap<PowerupType, float> weights;
    // Two rows of one type with 30 and 10 give 30: the second is skipped, not added.
    for (const auto& [type, probability] : spawnablePowerUps)
        if (!weights.contains(type))
            weights[type] = probability;
    return weights;
}

} // namespace game
