// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class MissionPause : public Component {
public:
    void Initialize() {}
};

} // namespace game
