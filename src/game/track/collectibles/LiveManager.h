#pragma once

#include "game/track/collectibles/ICollectibleManager.h"

namespace game {

/// An extra life. The road lays none, and picking one up grants nothing.
class LiveManager : public ICollectibleManager {
public:
    static Ref<LiveManager> GetInstance() { return engine::FindSingleton<LiveManager>(); }

    LiveManager() : ICollectibleManager(&RoadCell::FeathersToRevive, {100, 751, 1501, 2251}) {}

    void OnCollected() override {}
};

} // namespace game
