#pragma once

#include "engine/storage/Folders.h"

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace server {

/// How long the backend's front waits on its clients.
struct Patience {
    /// For a request to come whole, from its connection on. The time in which the front itself holds off reading, while
    /// the worker catches up, does not count.
    std::chrono::milliseconds request{3000};
    /// For an answer to be read.
    std::chrono::milliseconds answer{3000};
    /// For a refused client to stop sending and close, so that its refusal is not lost to a reset.
    std::chrono::milliseconds refusal{1000};
};

struct Settings {
    /// With the application key and the version of the game that ships beside the server.
    static Settings ForThisBuild(std::filesystem::path dataDir);
    /// What the data folder must leave room for, for the files that are kept in it.
    static engine::FolderRoom DataDirRoom();

    /// The database's name in the data folder.
    static constexpr std::string_view DATABASE = "backend.sqlite";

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
    Patience patience;
};

} // namespace server
