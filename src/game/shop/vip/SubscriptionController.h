// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class SubscriptionController : public Component {
public:
    static inline Event<> onSubscribedDiamondPack;
};

} // namespace game
