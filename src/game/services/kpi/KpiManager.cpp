/*
 * Gathers the trackers on the manager's object and files them by their concrete class, so that Get
 * can look them up by type.
 */
#include "game/services/kpi/KpiManager.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Log.h"
#include "game/core/common/Singleton.h"

namespace game {

REGISTER_COMPONENT(KpiManager);

void KpiBase::RegisterKpi() {
    // Uses the manager unchecked, so one must exist before a tracker registers.
    KpiManager::Instance()->Register(*this);
}

void KpiBase::DebugMethod(std::string_view text) {
    Log::Print("Hello {}", text);
}

void KpiManager::OnCreate() {
    DestroyIfDuplicate(*this);
    for (const Ref<KpiBase>& tracker : GetObject().GetAll<KpiBase>())
        tracker->RegisterKpi();
}

Ref<KpiBase> KpiManager::Find(std::type_index type) {
    const auto manager = Instance();
    return manager && manager->registeredKpi.contains(type) ? manager->registeredKpi.at(type) : nullptr;
}

} // namespace game
