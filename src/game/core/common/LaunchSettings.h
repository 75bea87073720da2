#pragma once

#include "engine/base/Global.h"

#include <string>

namespace game {

/// What the command line has decided for this launch.
struct LaunchSettings {
    /// Opens the debug panel, the overlay and the cheat keys.
    static inline engine::Global<bool> developer;
    /// Stands in for the address in the "Server Endpoint" settings when it is not empty.
    static inline engine::Global<std::string> endpoint;
};

} // namespace game
