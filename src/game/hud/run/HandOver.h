#pragma once

#include "engine/events/Bus.h"

namespace game {

/// Lets those who listen to the event show something first; they run `then` afterwards. When nobody listens it runs
/// at once, so the game never waits for an answer that cannot come.
template <class... Payload, class... Values>
void HandOver(engine::BusEvent<Payload...> event, const engine::Action& then, const Values&... values) {
    if (event.Listeners().IsEmpty())
        then();
    else
        event.Broadcast(values..., then);
}

} // namespace game
