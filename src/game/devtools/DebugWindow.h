// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class DebugWindow : public ScreenBase {};

} // namespace game
