/*
 * Sends a pool of coins along curves read from the scene. OnStart makes the coins once, and each
 * AnimateCoins launches the same ones again with new curves and staggered delays. Before OnStart
 * the pool is empty, so nothing flies.
 */
#include "game/ui/effects/CoinAnimation.h"

#include "engine/scene/Binder.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Text.h"

#include "game/ui/effects/BazierPathFollower.h"
#include <span>

namespace game {

REGISTER_COMPONENT(CoinAnimation);

void CoinAnimation::Bind(Binder& scene) {
    scene.RequiredValue("coin", coin);
    scene.Field("coinsParent", coinsParent);
    scene.Field("routes", routes);
    scene.OptionalField("from", from);
    scene.Value("coinsCount", coinsCount);
    scene.Value("timeToTravel", timeToTravel);
    scene.Value("initialDelayBetweenEachCoins", initialDelayBetweenEachCoins);
}

void CoinAnimation::OnStart() {
    for (int count = 0; count < coinsCount; ++count)
        instantiatedCoins.push_back(coin.Instantiate(&*coinsParent).Get<BazierPathFollower>());
}

std::array<Vec2, 4> CoinAnimation::Curve(const Object& route) const {
    std::array<Vec2, 4> points;
    // Takes the route's children 0 to 3, in order, as the control points.
    for (int index = 0; index < std::ssize(points); ++index)
        points.at(index) = route.Child(index).Position();
    if (!from)
        return points;
    // The route's swing goes with its start, and turns round with the rows: away from what lies beside the start.
    const Vec2 start = points.front();
    // With the route's start at (100, 0), a middle point at (150, 80) and the widget at (300, 40),
    // the point moves to (350, 120), or to (250, 120) from right to left. The last point stays, so
    // the coins still end at the route's own target.
    const Vec2 turn{engine::ui::IsRightToLeft() ? -1 : 1, 1};
    points.front() = from->Position();
    for (Vec2& swing : std::span(points).subspan(1, 2))
        swing = points.front() + (swing - start) * turn;
    return points;
}

void CoinAnimation::AnimateCoins() {
    // The curves are read from present positions, so the layout must be settled first.
    engine::ui::LayOutNow();
    std::size_t launched = 0;
    for (const Ref<BazierPathFollower>& follower : instantiatedCoins) {
        follower->speedModifier = timeToTravel;
        // The count goes up here, so the next line sees it from 1: by default the first coin waits
        // 0.08 seconds and the second 0.16. With three routes, the fourth coin takes the first
        // route again. There must be at least one route.
        follower->route = Curve(*routes.at(launched++ % routes.size()));
        follower->initialDelay = initialDelayBetweenEachCoins * static_cast<float>(launched);
        follower->EnableObject();
    }
}

void CoinAnimation::DisableAllCoins() {
    for (const Ref<BazierPathFollower>& follower : instantiatedCoins)
        if (follower)
            follower->GetObject().SetActive(false);
}

} // namespace game
