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
    /// Where a route's control points lie now, in world space.
    std::array<Vec2, 4> Curve(const Object& route) const;

    engine::Template coin;
    Ref<Object> coinsParent;
    std::vector<Ref<Object>> routes;
    /// The widget that the coins leave from, wherever the layout puts it; without one, the routes' own start.
    Ref<Object> from;
    int coinsCount = 20;
    /// Despite its name, each coin's speed.
    float timeToTravel = 0.8f;
    float initialDelayBetweenEachCoins = 0.08f;
    std::vector<Ref<BazierPathFollower>> instantiatedCoins;
};

} // namespace game
