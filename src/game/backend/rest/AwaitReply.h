#pragma once

#include "game/Engine.h"

#include <optional>

namespace game {

/// Listens to a module's pair of one-shot events for one reply only. Whichever outcome comes first takes the other's
/// handler with it, so that a later, unrelated reply cannot run it.
template <class T>
void AwaitReply(Event<const T&>& successes, Event<const T&>& failures,
                std::type_identity_t<Callback<const T&>> onSuccess,
                std::type_identity_t<Callback<const T&>> onFailure) {
    const auto waiting = std::make_shared<std::optional<engine::Tracked>>(std::in_place);
    const auto once = [&waiting](Callback<const T&> handler) {
        return Callback<const T&>(&**waiting, [waiting, handler](const T& reply) {
            waiting->reset();
            handler(reply);
        });
    };
    successes.Add(once(std::move(onSuccess)));
    failures.Add(once(std::move(onFailure)));
}

} // namespace game
