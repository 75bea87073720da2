#include "server/Server.h"

#include "server/Api.h"
#include "server/Connections.h"

#include <fmt/format.h>
#include <httplib.h>

#include <csignal>

namespace server {

namespace {

constexpr int SERVICE_UNAVAILABLE = 503;

/// Hands each accepted socket on at once, on the listener's thread: taking it over is quick.
class AtOnce final : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override { task(); }
    void shutdown() override {}
};

Call::Fields FieldsOf(const httplib::Request& request) {
    Call::Fields fields(request.params.begin(), request.params.end());
    for (const auto& [name, part] : request.files)
        fields[name] = part.content;
    return fields;
}

} // namespace

/// The library's server, answering only requests that have come whole, so that slow clients hold none of its
/// workers.
class GatheringServer final : public httplib::Server {
public:
    GatheringServer()
        : connections([this](httplib::Stream& stream) {
              bool closed = false;
              process_request(stream, true, closed, nullptr);
          }) {
        new_task_queue = [] { return new AtOnce; };
    }

    /// The library keeps only a few connections waiting to be taken: when a burst of them finds the queue full, some
    /// are sent again by their clients seconds later.
    void LetManyWait() { ::listen(svr_sock_, SOMAXCONN); }

private:
    bool process_and_close_socket(socket_t socket) override {
        connections.Take(socket);
        return true;
    }

    Connections connections;
};

sigset_t BlockStopSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
    return signals;
}

Settings Settings::ForThisBuild(std::filesystem::path dataDir) {
    const auto text = [](const char* file, const char* member) {
        return engine::LoadJsonAsset(file)[member].AsText().value_or("");
    };
    return {.dataDir = std::move(dataDir),
            .applicationKey = text("settings/server_endpoint.json", "applicationKey"),
            .buildVersion = text("settings/build_settings.json", "androidVersion")};
}

Server::Server(Settings startSettings)
    : settings(std::move(startSettings)), api(std::make_unique<Api>(settings)),
      http(std::make_unique<GatheringServer>()) {
    Route();
    Bind();
    listener = std::thread([this] {
        // A signal that interrupted the listener would end it; they are the main thread's business.
        BlockStopSignals();
        http->listen_after_bind();
    });
    // Until it runs, a request to stop would go unheard.
    while (!http->is_running())
        std::this_thread::yield();
}

Server::~Server() {
    http->stop();
    listener.join();
}

std::string Server::Endpoint() const {
    return fmt::format("http://{}:{}/api?", settings.host, settings.port);
}

void Server::Route() {
    const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
        if (settings.isDown && settings.isDown())
            response.status = SERVICE_UNAVAILABLE;
        else
            response.set_content(api->Answer(FieldsOf(request)).Dump(), "application/json");
    };
    http->Get("/(api)?", answer).Post("/(api)?", answer);
    http->set_payload_max_length(Connections::MAX_REQUEST_BYTES).set_tcp_nodelay(true);
}

void Server::Bind() {
    // The library's own options would let two servers share a port.
    http->set_socket_options([](int socket) {
        const int on = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    });
    const int wanted = settings.port;
    if (wanted == 0)
        settings.port = http->bind_to_any_port(settings.host);
    if (wanted == 0 ? settings.port < 0 : !http->bind_to_port(settings.host, wanted))
        throw std::runtime_error(fmt::format("cannot listen on {}:{}", settings.host, wanted));
    http->LetManyWait();
}

} // namespace server
