#pragma once

#include "game/companion/tables/AttributeType.h"

#include <string>

namespace game {

/// The player's levels of the Sorrik's attributes. Those that take a level throw for a value that is no attribute.
class PowerUpUtils {
public:
    static int GetPowerUpUpgradeLevel(AttributeType attribute);
    /// One level up, in the profile only: it takes no payment and sends nothing.
    static void UpdateLevel(AttributeType attribute);
    /// "Charm" and so on; in upper case it is a text key.
    static std::string GetPowerUpName(AttributeType attribute);
    /// Reports the attribute's present level.
    static void UpdateAnalytics(AttributeType attribute);
};

} // namespace game
