#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

/// Fills the edges of the display behind a screen that keeps to the safe area.
class SafeAreaBG : public ScreenBase {};

class SafeAreBlurBG : public ScreenBase {};

} // namespace game
