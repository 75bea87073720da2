// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class VipReviveScreen : public ScreenBase {
public:
    static inline Event<> onReviveSuccessful;
};

} // namespace game
