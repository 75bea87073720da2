#pragma once

#include <string_view>

namespace platform::local {

enum class Behaviour { Ok, Cancel, Fail, Slow };

/// How the stand-ins answer. Like a phone's circumstances, it outlasts a launch. Any thread may read it.
class Switchboard {
public:
    /// Longer than the game waits for a quick answer, shorter than it waits for a patient one.
    static constexpr float SLOW_SECONDS = 15;

    /// False for a name that is no service's. `backend` is slowed here, and failed by whoever runs it.
    static bool Set(std::string_view service, Behaviour behaviour);
    static Behaviour Get(std::string_view service);
    /// Told to fail or to cancel.
    static bool IsRefusing(std::string_view service) {
        return Get(service) == Behaviour::Fail || Get(service) == Behaviour::Cancel;
    }
    static void SetOnline(bool online);
    /// Online, and every service well.
    static void Reset();
};

} // namespace platform::local
