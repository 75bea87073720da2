#pragma once

#include <vector>

namespace game {

class SorrikLevelScriptableObject;

/// What of a run counts towards the Sorrik's experience.
struct RunSummary {
    int coins = 0;
    int travelledDistance = 0;
    int powerUpsCount = 0;
    bool isHeadStartUsed = false;
};

/// The experience bar's way through one level. The counts are from the start of that level.
struct XpData {
    int curLevel = 0;
    int initialXpCount = 0;
    int finalXpCount = 0;
    int maxXpCount = 0;

    float initialXpSliderValue() const { return static_cast<float>(initialXpCount) / maxXpCount; }
    float finalXpSliderValue() const { return static_cast<float>(finalXpCount) / maxXpCount; }
};

/// What a new total of experience brings.
struct LevelProgress {
    /// One entry for each level from the old to the new; never empty.
    std::vector<XpData> xpData;
    /// Feathers.
    int levelUpReward = 0;

    int previousLevel() const { return xpData.front().curLevel; }
    int newLevel() const { return xpData.back().curLevel; }
    bool isLevelUp() const { return xpData.size() > 1; }
};

/// The new total, not the gain.
int CalculateXp(int currentXp, const RunSummary& run);
LevelProgress CalculateProgress(const SorrikLevelScriptableObject& levels, int level, int oldXp, int newXp);

} // namespace game
