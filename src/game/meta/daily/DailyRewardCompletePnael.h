// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class DailyRewardCompletePnael : public ScreenBase {
public:
    static inline Event<> onCoinValueChange;
};

} // namespace game
