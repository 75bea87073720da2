#pragma once

#include <string>
#include <string_view>

/// Wording that the lamp challenge and the login reward share.
namespace game::DailyTexts {

/// "23:59:07"; the hours run past 24, and a negative time is zero.
std::string Clock(int seconds);
/// "Come back in 23:59:07" and what for.
std::string ComeBack(int seconds, std::string_view reasonKey);
/// "Day 3"; in Arabic the number comes first, `arabicGap` blanks before the word.
std::string Day(int day, int arabicGap = 1);

} // namespace game::DailyTexts
