// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class BundleScreen : public ScreenBase {};

} // namespace game
