#include "game/hud/result/Experience.h"

#include "engine/base/Saturating.h"
#include "game/companion/tables/SorrikTables.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace game {

namespace {

constexpr int XP_PER_RUN = 10;
constexpr float DISTANCE_PER_XP = 50;
constexpr float COINS_PER_XP = 10;
constexpr float XP_PER_POWER_UP = 10;
constexpr float XP_FOR_HEAD_START = 10;

struct Milestone {
    int distance;
    float xp;
};
constexpr Milestone MILESTONES[] = {{1000, 10}, {2500, 25}, {5000, 50}};
/// Beyond the last milestone, its bonus comes again at this interval.
constexpr int REPEAT_DISTANCE = 2500;

} // namespace

int CalculateXp(int currentXp, const RunSummary& run) {
    // Single precision and this order of terms decide which way a half is rounded.
    float sum =
        static_cast<float>(engine::SaturatingSum(currentXp, XP_PER_RUN)) + run.travelledDistance / DISTANCE_PER_XP;
    sum += run.coins / COINS_PER_XP;
    sum += run.powerUpsCount * XP_PER_POWER_UP;
    if (run.isHeadStartUsed)
        sum += XP_FOR_HEAD_START;

    for (const Milestone& milestone : MILESTONES)
        if (run.travelledDistance >= milestone.distance)
            sum += milestone.xp;
    const Milestone& last = *std::rbegin(MILESTONES);
    sum += last.xp * std::max((run.travelledDistance - last.distance) / REPEAT_DISTANCE, 0);
    return static_cast<int>(std::min<double>(std::nearbyint(sum), std::numeric_limits<int>::max()));
}

LevelProgress CalculateProgress(const SorrikLevelScriptableObject& levels, int level, int oldXp, int newXp) {
    const int lastLevel = levels.MaxLevelData();
    const auto threshold = [&](int of) { return levels.GetSorrikLevelData(of).value().Xp; };
    level = std::clamp(level, 1, lastLevel);

    LevelProgress progress;
    int initial = std::max(oldXp - threshold(level), 0);
    for (; level < lastLevel && newXp >= threshold(level + 1); ++level) {
        const int band = threshold(level + 1) - threshold(level);
        progress.xpData.push_back({level, std::exchange(initial, 0), band, band});
        progress.levelUpReward += levels.GetSorrikLevelData(level + 1)->SkillPoint;
    }
    // The last level has no band of its own, and shows the one that led to it.
    const int bandStart = std::min(level, lastLevel - 1);
    progress.xpData.push_back(
        {level, initial, newXp - threshold(bandStart), threshold(bandStart + 1) - threshold(bandStart)});
    return progress;
}

} // namespace game
