/*
 * Collects event managers as they start and activates them in turn. A leaf registers first, then
 * waits for the remote configuration before it stores its own and sets up its siblings. Activate
 * copies the list into a queue, and a leaf's completion callback starts the next.
 */
#include "game/meta/events/EventManager.h"

#include "engine/scene/Binder.h"
#include "game/backend/config/EngineRemoteConfigInit.h"
#include "game/core/common/Log.h"
#include "game/core/common/Singleton.h"

namespace game {

REGISTER_COMPONENT(EventManager);

void EventManagerLeaf::Register() {
    EventManager::Register(*this);
}

void EventManagerLeaf::OnStart() {
    Register();
    StartRoutine(LoadWhenFetched());
}

Routine EventManagerLeaf::LoadWhenFetched() {
    while (!EngineRemoteConfigInit::IsFetched)
        co_await engine::NextFrame();
    FetchAndStoreConfig();
    InitializeSiblingManager();
}

void EventManager::OnCreate() {
    DestroyIfDuplicate(*this);
}

void EventManager::Register(EventManagerLeaf& managerLeaf) {
    const auto manager = GetInstance();
    if (!manager)
        return Log::PrintWarning("There is no EventManager for {}", managerLeaf.GetObject().Name());
    // A leaf may register more than once and is still kept, and queued, once.
    if (std::ranges::count(manager->_managers, Ref<EventManagerLeaf>(managerLeaf)) == 0)
        manager->_managers.emplace_back(managerLeaf);
}

void EventManager::Activate() {
    _managerQueue.assign(_managers.begin(), _managers.end());
    ActivateNextManager();
}

void EventManager::ActivateNextManager() {
    if (_managerQueue.empty())
        return;
    const Ref<EventManagerLeaf> next = _managerQueue.front();
    // Taken off before Activate, since the leaf may run the callback at once and come back here.
    _managerQueue.pop_front();
    next->Activate({this, &EventManager::ActivateNextManager});
}

} // namespace game
