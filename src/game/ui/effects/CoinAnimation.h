#pragma once

#include "engine/scene/Template.h"
#include "game/Engine.h"

namespace game {

class BazierPathFollower;

/// A burst of coins that leave one after another and take the routes in turn. See screens/parts/flying-coins.
class CoinAnimation : public Component {
public:
    void AnimateCoins();
    void DisableAllCoins();

private:
    void Bind(Binder& scene) override;
    void OnStart() override;

    engine::Template coin;
    Ref<Object> coinsParent;
    std::vector<Ref<Object>> routes;
    int coinsCount = 20;
    /// Despite its name, each coin's speed.
    float timeToTravel = 0.8f;
    float initialDelayBetweenEachCoins = 0.08f;
    std::vector<Ref<BazierPathFollower>> instantiatedCoins;
};

} // namespace game
