#pragma once

#include <string>
#include <string_view>

/// Wording that the lamp challenge and the login reward share.
namespace game::DailyTexts {

/// "23:59:07"; the hours run past 24, and a negative time is zero.
std::string Clock(int seconds);
/// "Come back in 23:59:07" and what for.
std::string ComeBack(int seconds, std::string_view reasonKey);
std::string Day(int day);

} // namespace game::DailyTexts
