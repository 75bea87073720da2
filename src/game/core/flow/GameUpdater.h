#pragma once

#include "game/Engine.h"
#include "game/core/flow/CallbackList.h"

namespace game {

/// Drives the run's moving parts, in the order they registered. They add a callback when enabled and remove it when
/// disabled; removing is safe when the updater is already gone.
class GameUpdater : public Component {
public:
    static Ref<GameUpdater> GetInstance() { return engine::FindSingleton<GameUpdater>(); }

    static void AddToUpdateEvent(Action callback);
    static void RemoveFromUpdateEvent(const Action& callback);
    static void AddToFixedUpdateEvent(Action callback);
    static void RemoveFromFixedUpdateEvent(const Action& callback);

    const CallbackList<>& ListOfUpdateEvent() const { return listOfUpdateEvent; }
    const CallbackList<>& ListOfFixedUpdateEvent() const { return listOfFixedUpdateEvent; }

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override { listOfUpdateEvent.Run(); }
    void OnPhysicsStep() override { listOfFixedUpdateEvent.Run(); }

    CallbackList<> listOfUpdateEvent;
    CallbackList<> listOfFixedUpdateEvent;
};

} // namespace game
