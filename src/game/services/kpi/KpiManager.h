#pragma once

#include "game/Engine.h"

#include <map>
#include <typeindex>

namespace game {

/// A tracker that can be reached through `KpiManager::Get`. It goes on the manager's object.
class KpiBase : public Component {
public:
    void RegisterKpi();
    static void DebugMethod(std::string_view text);
};

/// Finds the trackers, which turn what happens in the game into analytics events.
class KpiManager : public Component {
public:
    static Ref<KpiManager> Instance() { return engine::FindSingleton<KpiManager>(); }

    /// Empty without a manager or without such a tracker.
    template <class Tracker>
    static Ref<Tracker> Get() {
        return Find(typeid(Tracker)).template As<Tracker>();
    }
    /// The first of each class stays.
    void Register(KpiBase& tracker) { registeredKpi.emplace(typeid(tracker), tracker); }

private:
    void OnCreate() override;
    static Ref<KpiBase> Find(std::type_index type);

    std::map<std::type_index, Ref<KpiBase>> registeredKpi;
};

} // namespace game
