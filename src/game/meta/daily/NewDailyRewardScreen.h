// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class NewDailyRewardScreen : public ScreenBase {
public:
    static inline Event<> OnRewardCollected;
};

} // namespace game
