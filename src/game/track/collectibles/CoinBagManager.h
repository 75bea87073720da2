#pragma once

#include "game/track/collectibles/ICollectibleManager.h"

namespace game {

/// The bag of coins that the Sorrik sometimes drops.
class CoinBagManager : public ICollectibleManager {
public:
    static Ref<CoinBagManager> GetInstance() { return engine::FindSingleton<CoinBagManager>(); }

    CoinBagManager() : ICollectibleManager(&RoadCell::IsCoinBagAttached, {}) {}

    bool CanSpawn() override { return !IsInUse(); }
    void OnCollected() override;
};

} // namespace game
