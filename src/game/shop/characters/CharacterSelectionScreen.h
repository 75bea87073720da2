// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class CharacterSelectionScreen : public Component {
public:
    static inline Event<int> onCharacterChange;
    void PurchaseCoinTextColor(int /*coins*/) {}
};

} // namespace game
