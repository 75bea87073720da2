#pragma once

#include "game/track/cities/GameplayRoadTheme.h"

namespace game {

/// The rules that open the cities. The flags are the profile's; a city that it does not list stays locked and unseen.
class EnvironmentManager {
public:
    /// Coins to pay.
    static constexpr int DAMMAM_UNLOCK_COUNT = 10000;
    /// Road units in one run.
    static constexpr int ALKHARJ_UNLOCK_COUNT = 5000;
    /// Power-ups collected in all.
    static constexpr int TABUK_UNLOCK_COUNT = 500;
    /// Bought in the store.
    static constexpr int RIYADH_UNLOCK_COUNT = 0;
    static constexpr int DEFAULT_MAX_VALUE = 999999;

    /// Where runs begin: Jeddah, until the player has chosen another city.
    static GameplayRoadTheme SelectedCity();
    static void SelectCity(GameplayRoadTheme city);

    static bool IsUnlocked(GameplayRoadTheme city);
    /// Whether the player has seen the city since it was unlocked.
    static bool IsUnlockedAndViewed(GameplayRoadTheme city);

    static int GetEnvironmentUnlockValue(GameplayRoadTheme city);
    static bool CheckUnlocked(int maxValue, int currentValue) { return currentValue >= maxValue; }

    // These tell the server nothing. The first two act once the count has reached the city's threshold.
    static void CheckEnvironmentUnlock(GameplayRoadTheme city, int count);
    static void CheckEnvironmentLock(GameplayRoadTheme city, int count);
    static void UnlockEnvironment(GameplayRoadTheme city);
    static void LockEnvironment(GameplayRoadTheme city);
    static void EnvironmentViewed(GameplayRoadTheme city);
};

} // namespace game
