/*
 * Maps each event name to a type-erased list of listeners and the payload type it was first used
 * with. Map nodes do not move, so a returned reference outlasts the adding of other names.
 */
#include "engine/events/Bus.h"

#include "engine/base/Global.h"

#include <map>

namespace engine {

namespace {

struct Channel {
    const std::type_info* payload;
    std::shared_ptr<void> listeners;
};

Global<std::map<std::string, Channel, std::less<>>> channels;

} // namespace

std::shared_ptr<void>& detail::BusChannel(std::string_view name, const std::type_info& payload) {
    auto found = channels->find(name);
    // The new channel's listeners start out null; `BusEvent::Listeners` fills them in through the
    // returned reference.
    if (found == channels->end())
        found = channels->emplace(name, Channel{&payload}).first;
    if (*found->second.payload != payload)
        throw std::logic_error(fmt::format("the bus event \"{}\" is used both as {} and as {}", name,
                                           TypeName(*found->second.payload), TypeName(payload)));
    return found->second.listeners;
}

} // namespace engine
