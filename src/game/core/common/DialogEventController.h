#pragma once

#include "game/Engine.h"

namespace game {

/// Lets a dialog's closing motion be heard by the views behind it.
struct DialogEventController {
    static inline Event<> OnMapTweeningFinish;
    static inline Event<> OnDailyBonusTweeningFinish;
};

} // namespace game
