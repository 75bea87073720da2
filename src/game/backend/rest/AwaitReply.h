#pragma once

#include "game/Engine.h"

#include <optional>

namespace game {

/// Listens to a module's pair of one-shot events for one reply only. Whichever outcome comes first takes the other's
/// handler with it, so that a later, unrelated reply cannot run it.
template <class Success, class Failure>
void AwaitReply(Event<Success>& successes, Event<Failure>& failures, std::type_identity_t<Callback<Success>> onSuccess,
                std::type_identity_t<Callback<Failure>> onFailure) {
    const auto waiting = std::make_shared<std::optional<engine::Tracked>>(std::in_place);
    const auto once = [&waiting]<class Reply>(Callback<Reply> handler) {
        return Callback<Reply>(&**waiting, [waiting, handler](Reply reply) {
            waiting->reset();
            handler(reply);
        });
    };
    successes.Add(once(std::move(onSuccess)));
    failures.Add(once(std::move(onFailure)));
}

} // namespace game
