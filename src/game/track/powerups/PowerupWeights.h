#pragma once

#include "game/track/powerups/PowerUpPdScriptableObject.h"

#include <optional>

namespace game {

/// Weights by type. An entry that is added takes the place most recently given up, so one that returns to the draw
/// has its old turn in it.
class WeightTable {
public:
    struct Entry {
        PowerupType type;
        float weight;
    };

    void Set(PowerupType type, float weight);
    void Remove(PowerupType type);
    bool Contains(PowerupType type) const;
    std::vector<Entry> Entries() const;
    std::size_t Size() const { return places.size() - vacancies.size(); }

    /// The entry in whose band the draw falls; a boundary belongs to the earlier one.
    std::optional<Entry> At(float draw) const;
    /// Gives each entry its percentage of the amount. Percentages without an entry are lost.
    void Share(float amount, const std::vector<int>& percentages);

private:
    std::vector<Entry> places;
    std::vector<std::size_t> vacancies;
};

/// Chooses the next power-up. One that is in play cannot come again, and it returns with half its weight.
class PowerupWeights {
public:
    void Reset(const PowerUpPdScriptableObject& newSettings);
    /// For a draw in 0..100. The weights drift, so a high draw may find nothing.
    std::optional<PowerupType> Pick(float draw);
    /// Hands a power-up that has left play back to the draw.
    void CalculateProbability(PowerupType type);

    const WeightTable& Pool() const { return pool; }

private:
    std::optional<PowerupType> PickOfFive(float draw);
    std::optional<PowerupType> PickOfFour(float draw);

    PowerUpPdScriptableObject settings;
    WeightTable pool, noRepeatPool;
    /// The weight that each power-up had when it was last picked.
    engine::OrderedMap<PowerupType, float> withdrawn;
    std::optional<PowerupType> previouslySpawnedPowerUp;
    float fiveLastProbability = 0;
    float fourLastProbability = 0;
};

} // namespace game
