#pragma once

#include "engine/storage/Json.h"
#include "game/track/powerups/PowerupType.h"

#include <array>

namespace game {

/// One upgradable power-up of the player.
struct Powerup {
    /// The positions in the profile's list. The server's id is the position plus one.
    enum class PowerupType { BestShield, FlyingSandal, Magnet, DoubleCoin, HeadStart, ScoreBooster, SuperJump };

    static constexpr int COUNT = 7;
    static constexpr int MAX_LEVEL = 5;
    /// By level; the head start's distances follow the others' seconds.
    static constexpr std::array<float, 11> PowerupLevelDuration{0, 8, 10, 14, 19, 25, 100, 200, 500, 750, 1000};
    /// The price of the upgrade from the level that is the index.
    static constexpr std::array<int, 5> powerupCoinCost{1000, 2000, 5000, 10000, 20000};

    /// 0 only until a new player's first reload.
    int level = 0;
    game::PowerupType powerupType = game::PowerupType::NONE;
    float duration = 0;
    std::string powerupName;
    std::string description;

    /// Clamps the level to 1..5 and sets the duration to match.
    void SetLevel(int newLevel) {
        level = std::clamp(newLevel, 1, MAX_LEVEL);
        duration = PowerupLevelDuration.at(powerupType == game::PowerupType::Headstart ? level + MAX_LEVEL : level);
    }

    void Fields(engine::JsonFields& f) {
        f.Count("level", level)("powerupType", powerupType).Count("duration", duration);
        f("powerupName", powerupName)("description", description);
    }
};

} // namespace game
