#pragma once

#include "engine/dates/DateTime.h"
#include "game/Engine.h"
#include "game/meta/daily/TaskData.h"

namespace game {

/// The stored state of the daily lamp challenge: five bronze, five silver and five gold lamps in a cycle of 24 hours.
class DailyTaskRewardData {
public:
    static constexpr int TIER_COUNT = 3;
    static constexpr int LAMPS_PER_TIER = 5;
    /// Bronze, silver and gold.
    using Lamps = std::array<int, TIER_COUNT>;

    /// The cycle's total.
    static inline Event<int /*count*/, bool /*showOnScreen*/> lampCountUpdated;

    /// A task for each tier. Starts a new cycle if the last has run out.
    static std::vector<TaskData> GetTaskData();
    /// Of the cycle that the counts belong to, even if its time is up.
    static TaskData GetStoredTask(eAllLampTypes tier);
    static engine::TimeSpan TimeLeft();
    /// How many cycles in a row have had their gold reward claimed.
    static int Streak();

    static bool IsTaskCompleted(eAllLampTypes tier);
    static bool IsBronzeTaskCompleted() { return IsTaskCompleted(eAllLampTypes::bronze); }
    static bool IsSilverTaskCompleted() { return IsTaskCompleted(eAllLampTypes::silver); }
    static bool IsGoldTaskCompleted() { return IsTaskCompleted(eAllLampTypes::gold); }
    static int LampsOf(eAllLampTypes tier);
    static int GetBronzeLampCount() { return LampsOf(eAllLampTypes::bronze); }
    static int GetSilverLampCount() { return LampsOf(eAllLampTypes::silver); }
    static int GetGoldLampCount() { return LampsOf(eAllLampTypes::gold); }
    static int GetTotalLampCount() { return GetBronzeLampCount() + GetSilverLampCount() + GetGoldLampCount(); }

    // Each of these is `None` when there is no such tier.
    static eAllLampTypes FirstUnfilledTier();
    static eAllLampTypes FirstUnclaimedTier();
    /// The first unclaimed one, if its lamps are all there.
    static eAllLampTypes ClaimableTier();

    /// A lamp has been collected.
    static void UpdateLampCount(eAllLampTypes tier);
    /// The tier's reward has been claimed.
    static void UpdateTaskcompletion(eAllLampTypes tier);
    static void ResetAllPlayerPrefs();
    /// Seconds, growing with the streak. Only the debug overlay shows it: lamps are placed by distance.
    static int GetNextLampSpawnTime(eAllLampTypes tier);

    /// Adds this run's lamps to those that wait for the upload.
    static void SaveCurrentGameplayLampCount();
    /// The lamps that have not been uploaded yet.
    static Lamps GetLampCount(bool reset);
    /// After an upload: takes off what it carried, and leaves what has been gathered since.
    static void DeductLampCount(const Lamps& uploaded);
    static void ResetCurrentGameplayLampCount(bool clearPlayerPref);

private:
    static void StartCycle();
    static void CheckDailyChanllengeCompleteAchievement();

    static inline Global<Lamps> currentGameplayLampCount;
};

} // namespace game
