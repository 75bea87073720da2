#pragma once

#include "engine/base/Global.h"

#include <array>
#include <string>

namespace game::GameVariables {

// The identity that every server request carries; 0 and empty when signed out.
inline engine::Global<int> UserId;
inline engine::Global<std::string> accessToken;

/// The id under which the server knows this device before its first login; kept in the preferences.
int TempUserId();
void SetTempUserId(int id);

inline constexpr std::array GAME_TIP{"FUN_FACTS_1", "FUN_FACTS_2", "FUN_FACTS_3", "FUN_FACTS_4",
                                     "FUN_FACTS_5", "FUN_FACTS_6", "FUN_FACTS_7", "FUN_FACTS_8"};

inline constexpr char NO_ENOUGH_COIN[] = " You don't have enough coins";
inline constexpr char LOGIN_TO_CONTINUE[] = "log in to continue";
inline constexpr char BUY_TO_UNLOCK[] = "BUY TO UNLOCK";
inline constexpr char PURCHASE_TO_UNLOCK[] = "Purchase to unlock this Boost";
inline constexpr char UPGRADE_TO_INCREASE_DURATION[] = " Upgrade to increase duration.";
inline constexpr char UPGRADE_TO_INCREASE_DISTANCE[] = "Upgrade to increase the distance.";
inline constexpr char VIDEO_ADS_NOT_AVAILABLE[] = "Video ads are not available right now. Please try again later.";

// The confirmation pop-up's kinds and text keys.
inline constexpr int RESTART_POPUP = 1;
inline constexpr int EXIT_POPUP = 2;
inline constexpr char EXIT_MESSAGE[] = "ARE_YOU_SURE_YOU_WANT_TO_EXIT_THE_GAME?";
inline constexpr char RESTART_MESSAGE[] = "ARE_YOU_SURE_YOU_WANT_TO_RESTART_THE_GAME?";
inline constexpr char LEAVE_MESSAGE[] = "YOUR_PROGRESS_WILL_BE_LOST_ARE_YOU_SURE?";

inline constexpr int PET_FOOD_REWARD_GAMEPLAY_COUNT = 2;
inline constexpr int REWARD_PET_FOOD_COUNT = 3;

// Preference keys.
inline constexpr char BEST_SHIELD_INITIALIZED[] = "BoostInitialize";
inline constexpr char RESULT_SCREEN_TUTORIAL[] = "ResultScreenTutorial";
inline constexpr char POWERUP_TUTORIAL[] = "PowerupTutorial";
inline constexpr char GAMEPLAY_TUTORIAL[] = "isTuotorialPlayed";
inline constexpr char GAMEPLAY_WITHOUT_SORRIK_COUNT[] = "gameplayWithoutSorrikCount";
inline constexpr char IS_XP_PURCHASED[] = "isXpPurchased";
inline constexpr char PUSH_NOTIFICATION_TOKEN_KEY[] = "PushNotificationTokenKey";

} // namespace game::GameVariables
