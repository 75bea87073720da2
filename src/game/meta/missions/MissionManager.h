// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class MissionManager : public Component {
public:
    void Fetch() {}
};

} // namespace game
