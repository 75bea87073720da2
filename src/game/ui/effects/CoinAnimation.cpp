#include "game/ui/effects/CoinAnimation.h"

#include "engine/scene/Binder.h"
#include "game/ui/effects/BazierPathFollower.h"

namespace game {

REGISTER_COMPONENT(CoinAnimation);

void CoinAnimation::Bind(Binder& scene) {
    scene.RequiredValue("coin", coin);
    scene.Field("coinsParent", coinsParent);
    scene.Field("routes", routes);
    scene.Value("coinsCount", coinsCount);
    scene.Value("timeToTravel", timeToTravel);
    scene.Value("initialDelayBetweenEachCoins", initialDelayBetweenEachCoins);
}

void CoinAnimation::OnStart() {
    for (int count = 0; count < coinsCount; ++count)
        instantiatedCoins.push_back(coin.Instantiate(&*coinsParent).Get<BazierPathFollower>());
}

void CoinAnimation::AnimateCoins() {
    std::size_t launched = 0;
    for (const Ref<BazierPathFollower>& follower : instantiatedCoins) {
        follower->speedModifier = timeToTravel;
        follower->route = routes.at(launched++ % routes.size());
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
