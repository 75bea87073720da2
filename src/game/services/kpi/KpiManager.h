// PROVISIONAL
#pragma once

#include "game/Engine.h"

namespace game {

class KpiManager : public Component {
public:
    static Ref<KpiManager> Instance() { return engine::FindSingleton<KpiManager>(); }

    /// Empty without a manager.
    template <class Tracker>
    static Ref<Tracker> Get() {
        const auto manager = Instance();
        return manager ? manager->GetComponent<Tracker>() : nullptr;
    }
};

} // namespace game
