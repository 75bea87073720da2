#pragma once

#include "server/Settings.h"

#include <csignal>
#include <memory>
#include <thread>

namespace server {

class Api;
class GatheringServer;

/// Keeps SIGINT and SIGTERM away from the calling thread, and the threads it starts afterwards; returns them, for
/// `sigwait`.
sigset_t BlockStopSignals();

/// The local backend. It answers on its own threads from construction to destruction, by the `WallClock`.
class Server {
public:
    /// Throws when the data folder or the port cannot be used.
    explicit Server(Settings settings);
    ~Server();

    /// Ends in "?", as the game's endpoint setting does.
    std::string Endpoint() const;

private:
    void Route();
    void Bind();

    Settings settings;
    std::unique_ptr<Api> api;
    std::unique_ptr<GatheringServer> http;
    std::thread listener;
};

} // namespace server
