// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class SorrikProfile : public Component {
public:
    static inline Event<> OnFeedPetAction;
    static inline Event<> OnAttibuteUpgraded;
};

} // namespace game
