#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

namespace app {

/// How to launch the game.
struct Options {
    std::filesystem::path dataDir;
    /// Empty for the one in the settings or, failing that, the local backend.
    std::string endpoint;
    /// The scene to start in; the others are the developer's tools.
    std::string scene = "boot";
    std::uint64_t seed = 0;
    bool developer = false;
    bool sound = false;
};

} // namespace app
