#pragma once

#include "game/track/collectibles/ICollectibleManager.h"

namespace game {

/// The carpet on the road, which goes straight to the profile.
class CarpetSpawnManager : public ICollectibleManager {
public:
    static Ref<CarpetSpawnManager> GetInstance() { return engine::FindSingleton<CarpetSpawnManager>(); }

    CarpetSpawnManager() : ICollectibleManager(&RoadCell::CarpetCollectible, {100, 401, 801, 1201}) {}

    void OnCollected() override;
};

} // namespace game
