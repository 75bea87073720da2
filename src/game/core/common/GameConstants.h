#pragma once

#include "engine/base/Global.h"

namespace game::GameConstants {

/// Minutes for which a fed Sorrik stays active. Remote configuration replaces it.
inline engine::Global<int> SORRIK_ACTIVE_TIME{30};
inline constexpr char SorrikFeedDateTimeFormat[] = "HH:mm:ss dd MMMM, yyyy";
inline constexpr char LOCALNOTIFICATIONSTATE[] = "LocalNotificationState";

// Achievement thresholds.
inline constexpr float coins_1000 = 1000, coins_10000 = 10000, coins_100000 = 100000;
inline constexpr float meters_1000 = 1000, meters_10000 = 10000, meters_100000 = 100000;
inline constexpr float high_score_10000 = 10000, high_score_100000 = 100000, high_score_1000000 = 1000000;
inline constexpr float power_up_50 = 50, power_up_250 = 250, power_up_1000 = 1000;
inline constexpr float sorrik_level_10 = 10, sorrik_level_20 = 20;
inline constexpr int complete_daily_task_5_days = 5, complete_daily_task_10_days = 10, complete_daily_task_50_days = 50;

// Text keys.
inline constexpr char DAY[] = "DAY";
inline constexpr char COME_BACK_IN[] = "COME_BACK_IN";
inline constexpr char GET_BIG_REWARD[] = "GET_BIG_REWARD";
inline constexpr char FAHED[] = "FAHED";
inline constexpr char SHAHEEN[] = "SHAHEEN";
inline constexpr char SUFIAN[] = "SUFIAN";
inline constexpr char ATIKAH[] = "ATIKAH";
inline constexpr char SAJIDA[] = "SAJIDA";
inline constexpr char HAMIDA[] = "HAMIDA";

namespace PreferenceKey {
inline constexpr char BuildLaunch[] = "BuildLaunched";
inline constexpr char SessionCount[] = "SessionCount";
inline constexpr char UserId[] = "userId";
inline constexpr char TempUserId[] = "tempUserId";
inline constexpr char TutorialSteps[] = "tutorial_steps";
inline constexpr char TotalRun[] = "TotalRun";
/// The selected character, from 1.
inline constexpr char OutFitId[] = "OutFitId";
/// The selected city, from 1.
inline constexpr char Environment[] = "Environment";
} // namespace PreferenceKey

namespace PowerUp {
/// After this many runs the power-up spawner leaves its table for beginners.
inline constexpr int RunForDefaultProbDistribution = 6;
} // namespace PowerUp

namespace Leaderboard {
inline constexpr int GlobalMaxPlayer = 50;
}

namespace AppData {
inline constexpr char DeviceType[] = "1";
}

} // namespace game::GameConstants
