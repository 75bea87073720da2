#pragma once

#include "engine/events/Event.h"

#include <memory>
#include <string_view>
#include <type_traits>

namespace engine {

namespace detail {
/// The listeners of the bus event of that name. Throws when the name is already in use with another payload.
std::shared_ptr<void>& BusChannel(std::string_view name, const std::type_info& payload);
} // namespace detail

/// One name on the application-wide event bus, with the types of its payload:
/// `inline constexpr BusEvent<int> ADD_COIN{"AddCoin"};`. Listeners behave as those of an `Event`.
template <class... Args>
struct BusEvent {
    std::string_view name;

    void AddListener(Callback<Args...> listener) const { Listeners().Add(std::move(listener)); }
    void RemoveListener(const Callback<Args...>& listener) const { Listeners().Remove(listener); }
    void Broadcast(Args... args) const { Listeners().Raise(args...); }

    Event<Args...>& Listeners() const {
        std::shared_ptr<void>& channel = detail::BusChannel(name, typeid(BusEvent));
        if (!channel)
            channel = std::make_shared<Event<Args...>>();
        return *static_cast<Event<Args...>*>(channel.get());
    }
};

} // namespace engine
