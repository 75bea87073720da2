/*
 * Holds one behaviour for each service in a fixed table and finds it by name. Set turns down a
 * name that is not in the table, while Get reads it as Ok, so a new service needs a row here
 * before its switch has any effect. The online flag is kept by the engine's Http, not here.
 */
#include "platform/local/Switchboard.h"

#include "engine/net/Http.h"

#include <atomic>

namespace platform::local {

namespace {

struct Switch {
    std::string_view service;
    // Atomic, so one thread can read it while another sets it. The table never grows or shrinks,
    // so the lookup needs no lock.
    std::atomic<Behaviour> behaviour = Behaviour::Ok;
};

Switch switches[] = {{"ads"},  {"analytics"}, {"attribution"}, {"backend"}, {"config"}, {"games"},
                     {"push"}, {"reminders"}, {"share"},       {"social"},  {"store"}};

Switch* Find(std::string_view service) {
    Switch* found = std::ranges::find(switches, service, &Switch::service);
    return found == std::end(switches) ? nullptr : found;
}

} // namespace

bool Switchboard::Set(std::string_view service, Behaviour behaviour) {
    Switch* found = Find(service);
    if (!found)
        return false;
    found->behaviour = behaviour;
    // The backend is slowed on the client's side, where the delay can pass in the game's own time.
    if (service == "backend")
        engine::Http::SetLatency(behaviour == Behaviour::Slow ? SLOW_SECONDS : 0);
    return true;
}

Behaviour Switchboard::Get(std::string_view service) {
    const Switch* found = Find(service);
    return found ? found->behaviour.load() : Behaviour::Ok;
}

void Switchboard::SetOnline(bool online) {
    engine::Http::SetOnline(online);
}

void Switchboard::Reset() {
    // Goes through Set rather than writing the field, so that the backend's added latency returns
    // to 0 as well.
    for (const Switch& each : switches)
        Set(each.service, Behaviour::Ok);
    SetOnline(true);
}

} // namespace platform::local
