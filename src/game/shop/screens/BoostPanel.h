// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class BoostPanel : public Component {
public:
    static inline Event<> onPowerupUpgrade;
};

} // namespace game
