#pragma once

#include "game/Engine.h"

namespace game {

class CoinController;
class RoadCell;

/// A ready-made shape of coins.
class CoinSetController : public Component {
public:
    void init(RoadCell& cell);
    void EnableAllCoins();
    const std::vector<Ref<CoinController>>& Coins() const { return coins; }

    /// Holds the coins.
    Ref<Object> oneValueCoin;
    /// The Sorrik has taken one of them.
    bool isCollectedAnyCoin = false;

private:
    void Bind(Binder& scene) override;
    void OnEnable() override;
    void OnDisable() override;

    void Setup2xCoins();

    std::vector<Ref<CoinController>> coins;
};

} // namespace game
