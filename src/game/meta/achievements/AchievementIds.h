/*
 * Names the goals twice, under the same constant names: once as ids for the game services and once
 * as labels for analytics. Code picks the namespace according to who is being told. The thresholds
 * appear only inside the names, so whoever reports a goal has to bring the numbers itself.
 */
#pragma once

namespace game {

/// The goals as the game services know them.
namespace AchievementIds {
// These are character arrays, so comparing two of them with == compares addresses, not text; turn
// one into a string or string_view first. The text is what goes out as the id, so a constant may
// be renamed freely, but its value may not be changed alone.
inline constexpr char Collect_1000_Coins[] = "Collect_1000_Coins";
inline constexpr char Collect_10000_Coins[] = "Collect_10000_Coins";
inline constexpr char Collect_100000_Coins[] = "Collect_100000_Coins";
inline constexpr char Pick_up_50_Powerups[] = "Pick_up_50_Powerups";
inline constexpr char Pick_up_250_Powerups[] = "Pick_up_250_Powerups";
inline constexpr char Pick_up_1000_Powerups[] = "Pick_up_1000_Powerups";
inline constexpr char Complete_Daily_Task_for_5_days_in_a_row[] = "Complete_Daily_Task_for_5_days_in_a_row";
inline constexpr char Complete_Daily_Task_for_10_days_in_a_row[] = "Complete_Daily_Task_for_10_days_in_a_row";
inline constexpr char Complete_Daily_Task_for_50_days_in_a_row[] = "Complete_Daily_Task_for_50_days_in_a_row";
inline constexpr char Achieve_a_high_score_of_10000[] = "Achieve_a_high_score_of_10000";
inline constexpr char Achieve_a_high_score_of_100000[] = "Achieve_a_high_score_of_100000";
inline constexpr char Achieve_a_high_score_of_1000000[] = "Achieve_a_high_score_of_1000000";
inline constexpr char Run_a_total_of_1000_meters[] = "Run_a_total_of_1000_meters";
inline constexpr char Run_a_total_of_10000_meters[] = "Run_a_total_of_10000_meters";
inline constexpr char Run_a_total_of_100000_meters[] = "Run_a_total_of_100000_meters";
inline constexpr char Level_up_your_Sorrik[] = "Level_up_your_Sorrik";
inline constexpr char Level_up_your_Sorrik_to_Lv_10[] = "Level_up_your_Sorrik_to_Lv_10";
inline constexpr char Level_up_your_Sorrik_to_Lv_20[] = "Level_up_your_Sorrik_to_Lv_20";
// From here to the end of this namespace the goals have no counterpart in AchivementName, so code
// that needs both names for a goal cannot use these.
inline constexpr char Purchase_Casual_Outfit[] = "Purchase_Casual_Outfit";
inline constexpr char Upgrade_a_Powerup[] = "Upgrade_a_Powerup";
inline constexpr char Complete_6_Missions[] = "Complete_6_Missions";
inline constexpr char Complete_24_Missions[] = "Complete_24_Missions";
inline constexpr char Complete_All_Missions[] = "Complete_All_Missions";
inline constexpr char Max_out_any_Powerup_Upgrade[] = "Max_out_any_Powerup_Upgrade";
inline constexpr char Max_out_all_Powerup_Upgrades[] = "Max_out_all_Powerup_Upgrades";
} // namespace AchievementIds

/// The goals as analytics knows them.
namespace AchivementName {
// The constant names repeat those of AchievementIds, so always qualify them: with using directives
// for both namespaces in one scope, a bare Collect_1000_Coins would be ambiguous. The values
// follow no pattern that could be worked out from the id, so each pair has to be kept by hand.
inline constexpr char Collect_1000_Coins[] = "saving_up";
inline constexpr char Collect_10000_Coins[] = "the_collector";
inline constexpr char Collect_100000_Coins[] = "sheikh";
inline constexpr char Pick_up_50_Powerups[] = "hero";
inline constexpr char Pick_up_250_Powerups[] = "super_hero";
inline constexpr char Pick_up_1000_Powerups[] = "immortal";
inline constexpr char Complete_Daily_Task_for_5_days_in_a_row[] = "streak_flex_I";
inline constexpr char Complete_Daily_Task_for_10_days_in_a_row[] = "streak_flex_II";
inline constexpr char Complete_Daily_Task_for_50_days_in_a_row[] = "streak_flex_III";
inline constexpr char Achieve_a_high_score_of_10000[] = "climbing_the_ladder";
inline constexpr char Achieve_a_high_score_of_100000[] = "to_the_top";
inline constexpr char Achieve_a_high_score_of_1000000[] = "champion";
inline constexpr char Run_a_total_of_1000_meters[] = "sprinter";
inline constexpr char Run_a_total_of_10000_meters[] = "athlete";
inline constexpr char Run_a_total_of_100000_meters[] = "marathoner";
inline constexpr char Level_up_your_Sorrik[] = "helping_hand";
inline constexpr char Level_up_your_Sorrik_to_Lv_10[] = "friendly_feather";
inline constexpr char Level_up_your_Sorrik_to_Lv_20[] = "talon_talent";
} // namespace AchivementName

} // namespace game
