#pragma once

#include "engine/dates/DateTime.h"

#include <algorithm>

namespace game {

namespace UtilityFunctions {

/// Whole seconds since 1970, towards zero and clamped to an `int`. No zone is converted.
int GetEpochSecond(engine::DateTime time);
/// The text key of a character's name; the first character's for an unknown id.
const char* GetCharacterName(int characterId);

} // namespace UtilityFunctions

namespace MathExtension {

/// Both ends count, in either order.
constexpr bool IsBetweenRange(float value, float a, float b) {
    return value >= std::min(a, b) && value <= std::max(a, b);
}

} // namespace MathExtension

} // namespace game
