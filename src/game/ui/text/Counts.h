#pragma once

#include <string>

namespace game {

/// A count as the game writes it in both languages: Western digits with nothing between them, "1234567", as the
/// counters, scores and prices show them. Every count that a text shows is written here, and the language files
/// write theirs the same way, so that one text never says "50,000" where the next says "10000".
std::string CountText(long long count);
/// How far a bar has come, "40/100": never beyond its maximum, nor below nothing, whatever the count says.
std::string ProgressText(long long count, long long maximum);
/// A count on a badge, which has room for two digits: "99+" for more, whose whole count stands elsewhere.
std::string BadgeText(long long count);

} // namespace game
