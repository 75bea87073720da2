/*
 * Pays out a collected bag with an amount drawn from the remote configuration. The coins are only
 * announced through ADD_COIN, not added to the profile here.
 */
#include "game/track/collectibles/CoinBagManager.h"

#include "engine/base/Random.h"
#include "engine/scene/Binder.h"
#include "game/backend/config/RemoteConfigInit.h"
#include "game/companion/assist/SorrikRcData.h"
#include "game/core/audio/AudioManager.h"
#include "game/core/common/Log.h"
#include "game/core/flow/EventConstants.h"
#include "game/services/analytics/TriggerPoints.h"

namespace game {

REGISTER_COMPONENT(CoinBagManager);

namespace {

int DrawCoins() {
    const auto config = RemoteConfigInit::GetRecord<SorrikRcData>(RcConstant::SorrikActivation);
    // Both a missing record and an empty list lead to 0, as there would be nothing to pick from.
    // The bag is still taken and announced then.
    if (config && !config->coinBag.empty())
        return engine::Random::Pick(config->coinBag);
    Log::PrintWarning("[CoinBag] ::: the remote configuration has no amounts, so the bag is empty");
    return 0;
}

} // namespace

void CoinBagManager::OnCollected() {
    TakeItem();
    AudioManager::Play(&AudioManager::rewardCollect);
    EventConstants::ADD_COIN.Broadcast(DrawCoins());
    EventConstants::PowerUpCollected.Broadcast(AnalyticsPowerup::CoinBag);
}

} // namespace game
