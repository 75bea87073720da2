// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class Leaderboardscreen : public ScreenBase {
public:
    static inline Event<> onGoogleAccountConnect;
};

} // namespace game
