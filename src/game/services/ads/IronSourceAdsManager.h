// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

// The event is static, so listeners subscribe without an instance.
class IronSourceAdsManager : public Component {
public:
    static inline Event<> onGameOver;
};

} // namespace game
