// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class ReviveScreen : public ScreenBase {
public:
    static inline Event<> onReviveSuccessful;
};

} // namespace game
