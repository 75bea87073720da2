// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class StoreScreen : public ScreenBase {
public:
    enum class StoreEnumType { PowerupScreen = 2 };

    static inline Event<> onStorePurchse;
    static inline Global<StoreEnumType> screentoActivate;
};

} // namespace game
