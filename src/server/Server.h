#pragma once

#include "engine/storage/FolderLock.h"
#include "server/Settings.h"

#include <csignal>
#include <cstddef>
#include <memory>
#include <string>

namespace server {

class Api;
class Connections;

/// Keeps SIGINT and SIGTERM away from the calling thread, and the threads it starts afterwards; returns them, for
/// `sigwait`.
sigset_t BlockStopSignals();

/// What the requests that have not come whole yet hold of the server.
struct Unfinished {
    std::size_t connections = 0;
    /// All that has been received of them.
    std::size_t bytes = 0;
    /// What the whole requests hold that wait for their answer.
    std::size_t answering = 0;
    /// Every connection that the front holds open: these, those being answered, and those being closed.
    std::size_t open = 0;
    /// While the front takes no more connections until one of those that it holds has closed: it holds all that it
    /// may, and none of them could give way.
    bool takingHeld = false;
    /// While the front reads nothing more until the worker has caught up.
    bool readingHeld = false;
};

/// The local backend. It answers on its own threads from construction to destruction, by the `WallClock`.
class Server {
public:
    /// Throws when the data folder or the port cannot be used, or when another backend holds the folder.
    explicit Server(Settings settings);
    ~Server();

    /// Ends in "?", as the game's endpoint setting does.
    std::string Endpoint() const;
    /// Any thread.
    Unfinished Waiting() const;

private:
    Settings settings;
    engine::FolderLock lock;
    std::unique_ptr<Api> api;
    std::unique_ptr<Connections> http;
};

} // namespace server
