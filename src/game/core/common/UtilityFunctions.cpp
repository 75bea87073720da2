/*
 * Converts a time to epoch seconds and a character id to its text key, with a fallback for
 * out-of-range input.
 */
#include "game/core/common/UtilityFunctions.h"

#include "game/core/common/GameConstants.h"

#include <array>
#include <limits>

namespace game::UtilityFunctions {

int GetEpochSecond(engine::DateTime time) {
    using Limits = std::numeric_limits<int>;
    // Clamped while still a double, because casting a value that an int cannot hold is undefined.
    return static_cast<int>(
        std::clamp<double>((time - engine::DateTime()).TotalSeconds(), Limits::min(), Limits::max()));
}

const char* GetCharacterName(int characterId) {
    constexpr std::array NAMES{GameConstants::FAHED,  GameConstants::SHAHEEN, GameConstants::SUFIAN,
                               GameConstants::ATIKAH, GameConstants::SAJIDA,  GameConstants::HAMIDA};
    // Id 1 reads index 0 and id 6 index 5; 0 or 7 gives the first name.
    return characterId >= 1 && characterId <= std::ssize(NAMES) ? NAMES[characterId - 1] : NAMES.front();
}

} // namespace game::UtilityFunctions
