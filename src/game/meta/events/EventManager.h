#pragma once

#include "game/Engine.h"

#include <deque>

namespace game {

/// The manager of one stage event. It registers itself, and reads its configuration once that has been fetched.
class EventManagerLeaf : public Component {
public:
    virtual void FetchAndStoreConfig() = 0;
    virtual void InitializeSiblingManager() {}
    virtual void Register();
    /// An event that never runs `onComplete` holds up those after it.
    virtual void Activate(Action /*onComplete*/) {}
    virtual void StageComplete() {}

private:
    void OnStart() override;
    Routine LoadWhenFetched();
};

/// Knows the stage events, and can show them one after another.
class EventManager : public Component {
public:
    static Ref<EventManager> GetInstance() { return engine::FindSingleton<EventManager>(); }

    /// Only warns in a scene without a manager.
    static void Register(EventManagerLeaf& managerLeaf);

    void Activate();
    void ActivateNextManager();
    void Deactivate() {}

    const std::vector<Ref<EventManagerLeaf>>& Managers() const { return _managers; }

private:
    void OnCreate() override;

    std::vector<Ref<EventManagerLeaf>> _managers;
    std::deque<Ref<EventManagerLeaf>> _managerQueue;
};

} // namespace game
