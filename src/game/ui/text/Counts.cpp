#include "game/ui/text/Counts.h"

#include <fmt/format.h>

namespace game {

std::string CountText(long long count) {
    return fmt::to_string(count);
}

} // namespace game
