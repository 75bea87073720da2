// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class OutFitPanel : public Component {
public:
    static inline Event<int> onOutFitSelect;
    static inline Event<> onCoinCountChange;
};

} // namespace game
