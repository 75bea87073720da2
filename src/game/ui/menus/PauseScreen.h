// PROVISIONAL
#pragma once

#include "game/ui/framework/ScreenBase.h"

namespace game {

class PauseScreen : public ScreenBase {
public:
    /// The key of the question, and its type.
    static inline Event<const std::string&, int> onPopupMessageShow;
    static inline Global<bool> isRestart;
};

} // namespace game
