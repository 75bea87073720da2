// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class TenjinConfiguration : public Component {
public:
    static inline Global<bool> TrackEvent;
};

} // namespace game
