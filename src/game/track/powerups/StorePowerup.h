#pragma once

#include "game/track/powerups/PowerupType.h"

namespace game {

struct Powerup;

/// What the power-ups are worth to this player.
class StorePowerup {
public:
    static constexpr int SHORT_INVISIBLE_DURATION = 3;
    static constexpr int FLYING_CARPET_DURATION = 8;

    /// Seconds, or road units for the head start. 0 for a type that no attribute of the Sorrik governs.
    static int GetPowerupDuration(PowerupType type);
    /// The profile's record, or null. Do not keep it: a download replaces the records.
    static const Powerup* GetPowerUpInfo(PowerupType type);
    static bool IsPowerupUnlocked(PowerupType type);
};

} // namespace game
