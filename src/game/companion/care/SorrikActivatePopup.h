// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class SorrikActivatePopup : public ScreenBase {
public:
    static inline Event<> OnFeedPetAction;
};

} // namespace game
