#pragma once

#include "game/track/collectibles/ICollectibleManager.h"

namespace game {

/// The feather on the road, which goes straight to the profile.
class FeatherCollectGamePlayManager : public ICollectibleManager {
public:
    static Ref<FeatherCollectGamePlayManager> GetInstance() {
        return engine::FindSingleton<FeatherCollectGamePlayManager>();
    }

    FeatherCollectGamePlayManager() : ICollectibleManager(&RoadCell::FeathersToRevive, {100, 751, 1501, 2251}) {}

    void OnCollected() override;
};

} // namespace game
