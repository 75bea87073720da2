// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class PetFeedingKpi : public Component {
public:
    void OnPetFeed() {}
};

} // namespace game
