#include "game/meta/daily/DailyTaskRewardData.h"

#include "engine/base/Random.h"
#include "engine/base/Saturating.h"
#include "engine/base/Strings.h"
#include "engine/saves/Preferences.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/meta/achievements/AchievementManager.h"
#include "game/services/analytics/AnalyticManager.h"

namespace game {

namespace {

using engine::Preferences;
using engine::TimeSpan;
using enum eAllLampTypes;

constexpr char CREATION_KEY[] = "LastTaskCreationDate";
constexpr char STREAK_KEY[] = "DailyChallengeCompleteCountKey";
constexpr char UNSENT_LAMPS_KEY[] = "LocalCollectedLamps";

constexpr double CYCLE_HOURS = 24;
/// A streak outlives its cycle by one more.
constexpr double STREAK_HOURS = 48;

constexpr std::array TIERS{bronze, silver, gold};

struct TierKeys {
    const char *taskId, *claimed, *lamps;
};
constexpr std::array KEYS{TierKeys{"LastBronzeTaskId", "IsBronzeChallengeCompleted", "BronzeLampCountKey"},
                          TierKeys{"LastSilverTaskId", "IsSilverChallengeCompleted", "SilverLampCountKey"},
                          TierKeys{"LastGoldTaskId", "IsGoldChallengeCompleted", "GoldLampCountKey"}};

/// By streak, then by tier; the upper bound is left out.
constexpr std::pair<int, int> SPAWN_SECONDS[][DailyTaskRewardData::TIER_COUNT] = {
    {{24, 36}, {40, 60}, {75, 90}},   {{30, 45}, {50, 75}, {90, 120}},   {{40, 50}, {60, 80}, {120, 145}},
    {{50, 60}, {75, 90}, {145, 180}}, {{60, 75}, {90, 120}, {160, 210}},
};

struct StreakAchievement {
    int streak;
    const char *id, *name;
};
constexpr StreakAchievement STREAK_ACHIEVEMENTS[] = {
    {5, AchievementIds::Complete_Daily_Task_for_5_days_in_a_row,
     AchivementName::Complete_Daily_Task_for_5_days_in_a_row},
    {10, AchievementIds::Complete_Daily_Task_for_10_days_in_a_row,
     AchivementName::Complete_Daily_Task_for_10_days_in_a_row},
    {50, AchievementIds::Complete_Daily_Task_for_50_days_in_a_row,
     AchivementName::Complete_Daily_Task_for_50_days_in_a_row},
};

const TierKeys& KeysOf(eAllLampTypes tier) {
    return KEYS.at(static_cast<std::size_t>(tier));
}

/// Empty before the first cycle, and when its start cannot be read.
std::optional<TimeSpan> CycleAge() {
    const auto start = engine::DateTime::Parse(Preferences::GetString(CREATION_KEY));
    return start ? std::optional(engine::WallClock::Now() - *start) : std::nullopt;
}

template <class Test>
eAllLampTypes FirstTier(Test test) {
    const auto found = std::ranges::find_if(TIERS, test);
    return found == TIERS.end() ? None : *found;
}

void StoreUnsentLamps(const DailyTaskRewardData::Lamps& lamps) {
    Preferences::SetString(UNSENT_LAMPS_KEY, fmt::format("{},{},{}", lamps[0], lamps[1], lamps[2]));
}

} // namespace

std::vector<TaskData> DailyTaskRewardData::GetTaskData() {
    const std::optional<TimeSpan> age = CycleAge();
    if (!age || age->TotalHours() >= CYCLE_HOURS) {
        if (age && (age->TotalHours() > STREAK_HOURS || !IsGoldTaskCompleted()))
            Preferences::SetInt(STREAK_KEY, 0);
        StartCycle();
    }
    return {GetStoredTask(bronze), GetStoredTask(silver), GetStoredTask(gold)};
}

void DailyTaskRewardData::StartCycle() {
    Preferences::SetString(CREATION_KEY, engine::WallClock::Now().Format());
    const int taskId = engine::Random::Range(0, TaskData::TASKS_PER_TIER);
    for (const TierKeys& keys : KEYS)
        Preferences::SetInt(keys.taskId, taskId);
    ResetAllPlayerPrefs();
    lampCountUpdated.Raise(0, false);
}

void DailyTaskRewardData::ResetAllPlayerPrefs() {
    for (const TierKeys& keys : KEYS) {
        Preferences::SetBool(keys.claimed, false);
        Preferences::SetInt(keys.lamps, 0);
    }
}

TaskData DailyTaskRewardData::GetStoredTask(eAllLampTypes tier) {
    const int taskId = std::clamp(Preferences::GetInt(KeysOf(tier).taskId), 0, TaskData::TASKS_PER_TIER - 1);
    return TaskData::Find(static_cast<int>(tier), taskId);
}

TimeSpan DailyTaskRewardData::TimeLeft() {
    return std::max(TimeSpan::FromHours(CYCLE_HOURS) - CycleAge().value_or(TimeSpan()), TimeSpan());
}

int DailyTaskRewardData::Streak() {
    return Preferences::GetInt(STREAK_KEY);
}

bool DailyTaskRewardData::IsTaskCompleted(eAllLampTypes tier) {
    return Preferences::GetInt(KeysOf(tier).claimed) == 1;
}

int DailyTaskRewardData::LampsOf(eAllLampTypes tier) {
    return Preferences::GetInt(KeysOf(tier).lamps);
}

eAllLampTypes DailyTaskRewardData::FirstUnfilledTier() {
    return FirstTier([](eAllLampTypes tier) { return LampsOf(tier) < LAMPS_PER_TIER; });
}

eAllLampTypes DailyTaskRewardData::FirstUnclaimedTier() {
    return FirstTier(std::not_fn(&IsTaskCompleted));
}

eAllLampTypes DailyTaskRewardData::ClaimableTier() {
    const eAllLampTypes tier = FirstUnclaimedTier();
    return tier != None && LampsOf(tier) >= LAMPS_PER_TIER ? tier : None;
}

void DailyTaskRewardData::UpdateLampCount(eAllLampTypes tier) {
    if (tier != None) {
        int& inThisRun = currentGameplayLampCount->at(static_cast<std::size_t>(tier));
        inThisRun = std::min(inThisRun + 1, LAMPS_PER_TIER);
        Preferences::SetInt(KeysOf(tier).lamps, engine::SaturatingSum(LampsOf(tier), 1));
    }
    if (std::ranges::count(TIERS, LAMPS_PER_TIER, &LampsOf) == TIER_COUNT)
        EventConstants::DailyTaskCompleted.Broadcast();
    lampCountUpdated.Raise(GetTotalLampCount(), true);
}

void DailyTaskRewardData::UpdateTaskcompletion(eAllLampTypes tier) {
    if (std::ranges::count(TIERS, tier) == 0)
        return Log::Print("<color=red>Hey programmer you are tryong to update unknown lamp task!!!!</color>");
    Preferences::SetBool(KeysOf(tier).claimed, true);
    AnalyticManager::Report(AnalyticParameterName::Challenge_Complete, tier);
    if (tier == gold) {
        Preferences::SetInt(STREAK_KEY, engine::SaturatingSum(Streak(), 1));
        CheckDailyChanllengeCompleteAchievement();
    }
}

void DailyTaskRewardData::CheckDailyChanllengeCompleteAchievement() {
    Log::Print(" Achievements: Daily challenge - {}", Streak());
    for (const StreakAchievement& achievement : STREAK_ACHIEVEMENTS)
        if (achievement.streak == Streak()) {
            AchievementManager::ReportAchievement(achievement.id, 100);
            AnalyticManager::RegisterAchievementEvent(achievement.name);
        }
}

int DailyTaskRewardData::GetNextLampSpawnTime(eAllLampTypes tier) {
    const int row = std::clamp<int>(Streak(), 0, std::size(SPAWN_SECONDS) - 1);
    const auto [least, bound] = SPAWN_SECONDS[row][std::min(static_cast<int>(tier), TIER_COUNT - 1)];
    return engine::Random::Range(least, bound);
}

void DailyTaskRewardData::SaveCurrentGameplayLampCount() {
    Lamps lamps = GetLampCount(false);
    std::ranges::transform(lamps, *currentGameplayLampCount, lamps.begin(), std::plus());
    StoreUnsentLamps(lamps);
    // So that no lamp is uploaded twice, however often a run is stored.
    ResetCurrentGameplayLampCount(false);
}

DailyTaskRewardData::Lamps DailyTaskRewardData::GetLampCount(bool reset) {
    Lamps lamps{};
    const std::vector<std::string> items = engine::Split(Preferences::GetString(UNSENT_LAMPS_KEY), ',');
    for (std::size_t tier = 0; tier < std::min(lamps.size(), items.size()); ++tier)
        lamps.at(tier) = engine::ParseInt(items.at(tier)).value_or(0);
    if (reset)
        StoreUnsentLamps({});
    return lamps;
}

void DailyTaskRewardData::DeductLampCount(const Lamps& uploaded) {
    Lamps lamps = GetLampCount(false);
    for (std::size_t tier = 0; tier < lamps.size(); ++tier)
        lamps.at(tier) = std::max(lamps.at(tier) - uploaded.at(tier), 0);
    StoreUnsentLamps(lamps);
}

void DailyTaskRewardData::ResetCurrentGameplayLampCount(bool clearPlayerPref) {
    currentGameplayLampCount->fill(0);
    if (clearPlayerPref)
        StoreUnsentLamps({});
}

} // namespace game
