// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class SorrikAdManager : public Component {
public:
    static Ref<SorrikAdManager> Instance() { return engine::FindSingleton<SorrikAdManager>(); }

    void ReloadAdsIfFailedToLoad() {}
};

} // namespace game
