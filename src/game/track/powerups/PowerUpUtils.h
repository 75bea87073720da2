#pragma once

#include "game/companion/tables/AttributeType.h"
#include "game/companion/tables/SorrikTables.h"

#include <optional>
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

    /// What the level after `level` costs; empty at the top level.
    static std::optional<SorrikUpgradeCostData> NextUpgradeCost(int level);
    /// Whether the profile holds the coins and the feathers for the level after `level`; never at the top.
    static bool CanAffordUpgradeFrom(int level);
    /// The coins that the attribute's next level costs, or that its top level cost once it is there.
    static int NextUpgradePrice(AttributeType attribute);
};

} // namespace game
