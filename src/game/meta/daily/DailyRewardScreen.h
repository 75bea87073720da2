// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class DailyRewardScreen : public ScreenBase {};

} // namespace game
