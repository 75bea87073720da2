// PROVISIONAL
#pragma once

#include "game/Engine.h"
#include "game/track/cities/GameplayRoadTheme.h"

namespace game {

class LocationSelectionScreen {
public:
    static inline Event<GameplayRoadTheme> onThemeChange;
    static inline Event<> onCoinValueChanged;
};

} // namespace game
