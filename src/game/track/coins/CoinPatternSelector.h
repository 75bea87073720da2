#pragma once

#include "game/Engine.h"

namespace game {

class CoinSetController;

/// Each time its obstacle is laid, shows the coins over it, the coins under it, or neither.
class CoinPatternSelector : public Component {
    void Bind(Binder& scene) override;
    void OnEnable() override;

    Ref<CoinSetController> upperCoinPattern, lowerCoinPattern;
};

} // namespace game
