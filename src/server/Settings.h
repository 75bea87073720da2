#pragma once

#include <filesystem>
#include <functional>
#include <string>

namespace server {

struct Settings {
    /// With the application key and the version of the game that ships beside the server.
    static Settings ForThisBuild(std::filesystem::path dataDir);

    std::filesystem::path dataDir;
    /// Guests sign in by a bare id and tokens travel in addresses, so think twice before leaving loopback.
    std::string host = "127.0.0.1";
    /// 0 for any free one.
    int port = 0;
    std::string applicationKey;
    /// Older builds are told to update.
    std::string buildVersion;
    bool debugMethods = false;
    /// While this holds, every request gets HTTP 503. Called on the server's threads.
    std::function<bool()> isDown;
};

} // namespace server
