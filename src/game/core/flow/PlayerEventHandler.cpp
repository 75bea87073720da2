/*
 * Keeps the subscribers in the single handler's list, and RaiseEvent runs that list with the event
 * type and the runner.
 */
#include "game/core/flow/PlayerEventHandler.h"

#include "engine/scene/Binder.h"
#include "game/core/common/Singleton.h"

namespace game {

REGISTER_COMPONENT(PlayerEventHandler);

void PlayerEventHandler::AddToPlayerEvent(Subscribers::Entry subscriber) {
    GetInstance()->listOfPlayerEvent.Add(std::move(subscriber));
}

void PlayerEventHandler::RemoveFromPlayerEvent(const Subscribers::Entry& subscriber) {
    if (const auto handler = GetInstance())
        handler->listOfPlayerEvent.Remove(subscriber);
}

// Raising, like adding, uses the instance unchecked, so a handler must exist by then; only removal
// copes without one.
void PlayerEventHandler::RaiseEvent(PlayerEventType eventType, PlayerController& runner) {
    GetInstance()->listOfPlayerEvent.Run(eventType, runner);
}

void PlayerEventHandler::OnCreate() {
    DestroyIfDuplicate(*this);
}

} // namespace game
