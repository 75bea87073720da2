// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class SorrikFeedScreen : public ScreenBase {
public:
    void Initialize() {}
};

} // namespace game
