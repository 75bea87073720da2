// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class PowerUpKpi : public Component {
public:
    void SendEvent() {}
};

} // namespace game
