// PROVISIONAL
#pragma once

#include "game/backend/models/RunEventModels.h"

namespace game {

/// The state of the player's race.
class RunEventDetails {
public:
    static RunEventDetails Load() { return {}; }

    int matchId = 0;
    RunEventPlayerInfo user;
};

} // namespace game
