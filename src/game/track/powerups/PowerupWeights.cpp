/*
 * Draws a power-up by laying weights end to end and finding the band in which a number falls. A
 * pick takes its type out of the table it came from and remembers the weight, and
 * CalculateProbability uses that weight to put the type back. The order of places in a table
 * matters, because it sets both the order of the bands and which percentage an entry gets in
 * Share.
 */
#include "game/track/powerups/PowerupWeights.h"

#include "game/core/common/Log.h"

#include <algorithm>

namespace game {

namespace {

// This type marks an empty place, so it cannot serve as a key in a table.
constexpr PowerupType VACANT = PowerupType::NONE;
constexpr std::size_t FULL_POOL = 5;

} // namespace

void WeightTable::Set(PowerupType type, float weight) {
    if (const auto held = std::ranges::find(places, type, &Entry::type); held != places.end()) {
        held->weight = weight;
    } else if (vacancies.empty()) {
        places.push_back({type, weight});
    } else {
        // Filling the latest vacancy leaves the other entries where they are, and so keeps the
        // order of the bands.
        places.at(vacancies.back()) = {type, weight};
        vacancies.pop_back();
    }
}

void WeightTable::Remove(PowerupType type) {
    if (const auto held = std::ranges::find(places, type, &Entry::type); held != places.end()) {
        // The place is emptied, not erased, because erasing would shift the indices held in
        // vacancies.
        held->type = VACANT;
        vacancies.push_back(held - places.begin());
    }
}

bool WeightTable::Contains(PowerupType type) const {
    return std::ranges::find(places, type, &Entry::type) != places.end();
}

std::vector<WeightTable::Entry> WeightTable::Entries() const {
    std::vector<Entry> entries = places;
    std::erase_if(entries, [](const Entry& entry) { return entry.type == VACANT; });
    return entries;
}

std::optional<WeightTable::Entry> WeightTable::At(float draw) const {
    float bandEnd = 0;
    for (const Entry& entry : Entries()) {
        bandEnd += entry.weight;
        if (draw <= bandEnd)
            return entry;
    }
    return std::nullopt;
}

void WeightTable::Share(float amount, const std::vector<int>& percentages) {
    auto percentage = percentages.begin();
    // Only occupied places use up a percentage. An amount of 10 shared by 50, 30 and 20 over A, a
    // vacancy, B and C adds 5, 3 and 2.
    for (Entry& entry : places)
        if (entry.type != VACANT && percentage != percentages.end())
            entry.weight += amount * static_cast<float>(*percentage++) / 100;
    if (percentage != percentages.end())
        Log::Print("[PowerUp] ::: only {} power-ups to share the weight between", Size());
}

void PowerupWeights::Reset(const PowerUpPdScriptableObject& newSettings) {
    settings = newSettings;
    pool = noRepeatPool = {};
    withdrawn.clear();
    for (const auto& [type, weight] : settings.GetSpawnablePowerUpDictionary())
        pool.Set(type, weight);
}

std::optional<PowerupType> PowerupWeights::Pick(float draw) {
    return settings.GetSpawnablePowerUpDictionary().size() == FULL_POOL ? PickOfFive(draw) : PickOfFour(draw);
}

std::optional<PowerupType> PowerupWeights::PickOfFive(float draw) {
    const auto picked = pool.At(draw);
    if (!picked)
        return std::nullopt;
    previouslySpawnedPowerUp = picked->type;
    withdrawn[picked->type] = fiveLastProbability = picked->weight;
    pool.Remove(picked->type);
    noRepeatPool = {};
    // Each type that stays gains a fifth of the picked weight: after a pick of weight 20, an entry
    // of 30 stands at 34 here. The pool itself is not raised.
    for (const auto& [type, weight] : pool.Entries())
        noRepeatPool.Set(type, weight + picked->weight / FULL_POOL);
    return picked->type;
}

std::optional<PowerupType> PowerupWeights::PickOfFour(float draw) {
    const auto picked = noRepeatPool.At(draw);
    if (!picked)
        return std::nullopt;
    fourLastProbability = picked->weight;
    if (previouslySpawnedPowerUp)
        noRepeatPool.Set(*previouslySpawnedPowerUp, picked->weight);
    // Removed after the earlier type is set, so that type cannot take the place given up here.
    noRepeatPool.Remove(picked->type);
    return picked->type;
}

void PowerupWeights::CalculateProbability(PowerupType type) {
    if (noRepeatPool.Size() == FULL_POOL - 1) {
        // A last weight of 20 returns as 10, and the other 10 is shared out. The type goes in
        // first, so its own place counts in the sharing.
        pool.Set(type, fiveLastProbability / 2);
        pool.Share(fiveLastProbability / 2, settings.fiveDistributionPercentage);
    } else if (noRepeatPool.Size() == FULL_POOL - 2 && !noRepeatPool.Contains(type)) {
        noRepeatPool.Set(type, fourLastProbability / 2);
        noRepeatPool.Share(fourLastProbability / 2, settings.fourDistributionPercentage);
    }
    // With two power-ups in play neither rule returns the first, and the pool would run dry in a long run.
    if (const float* weight = withdrawn.Find(type); weight && !pool.Contains(type))
        pool.Set(type, *weight);
}

} // namespace game
