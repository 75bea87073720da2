#pragma once

namespace game {

/// The numbers are stored and sent to the server.
enum class PowerupType {
    FlyingSandal,
    Shield,
    CoinMagnet,
    DoubleCoins,
    Headstart,
    ShortInvisible,
    ScoreBooster,
    SuperJump,
    FlyingCarpet,
    NONE,
};

} // namespace game
