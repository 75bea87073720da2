// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class ChallengeManager : public Component {
public:
    void Fetch() {}
};

} // namespace game
