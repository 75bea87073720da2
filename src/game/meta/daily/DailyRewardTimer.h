// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class DailyRewardTimer : public Component {
public:
    static inline Event<> onDailyRewardInitialised;
};

} // namespace game
