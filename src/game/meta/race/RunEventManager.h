// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class RunEventManager : public Component {
public:
    static inline Global<bool> Active;
};

} // namespace game
