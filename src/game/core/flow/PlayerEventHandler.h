#pragma once

#include "game/Engine.h"
#include "game/core/flow/CallbackList.h"
#include "game/core/flow/PlayerEventType.h"

namespace game {

class PlayerController;

/// Passes the runner's events on to whatever reacts to it, in the order they registered. Removing a subscriber is
/// safe when the handler is already gone.
class PlayerEventHandler : public Component {
public:
    using Subscribers = CallbackList<PlayerEventType, PlayerController&>;

    static Ref<PlayerEventHandler> GetInstance() { return engine::FindSingleton<PlayerEventHandler>(); }

    static void AddToPlayerEvent(Subscribers::Entry subscriber);
    static void RemoveFromPlayerEvent(const Subscribers::Entry& subscriber);
    static void RaiseEvent(PlayerEventType eventType, PlayerController& runner);

    void ClearAllPlayerEvent() { listOfPlayerEvent.Clear(); }
    const Subscribers& ListOfPlayerEvent() const { return listOfPlayerEvent; }

private:
    void OnCreate() override;
    void OnDisable() override { ClearAllPlayerEvent(); }

    Subscribers listOfPlayerEvent;
};

} // namespace game
