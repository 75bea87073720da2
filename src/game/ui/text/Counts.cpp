#include "game/ui/text/Counts.h"

#include <algorithm>
#include <fmt/format.h>

namespace game {

std::string CountText(long long count) {
    return fmt::to_string(count);
}

std::string ProgressText(long long count, long long maximum) {
    maximum = std::max(maximum, 0LL);
    return fmt::format("{}/{}", CountText(std::clamp(count, 0LL, maximum)), CountText(maximum));
}

} // namespace game
