/*
 * Turns counts into plain digits, with limits for bars and badges.
 */
#include "game/ui/text/Counts.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

std::string CountText(long long count) {
    return fmt::to_string(count);
}

std::string ProgressText(long long count, long long maximum) {
    // Raised first because std::clamp needs ordered bounds: 150 of 100 gives "100/100", 3 of -5
    // gives "0/0".
    maximum = std::max(maximum, 0LL);
    return fmt::format("{}/{}", CountText(std::clamp(count, 0LL, maximum)), CountText(maximum));
}

std::string BadgeText(long long count) {
    constexpr long long MOST_ON_A_BADGE = 99;
    return count > MOST_ON_A_BADGE ? CountText(MOST_ON_A_BADGE) + "+" : CountText(count);
}

} // namespace game
