#include "server/Server.h"

#include "server/Api.h"
#include "server/Connections.h"
#include "server/DatabaseFiles.h"
#include "server/Form.h"

#include <fmt/format.h>

#include <csignal>

namespace server {

namespace {

enum Status {
    OK = 200,
    BAD_REQUEST = 400,
    NOT_FOUND = 404,
    SERVICE_UNAVAILABLE = 503,
};

/// GET and POST on "/" and "/api", with their fields in the query or in a form.
Connections::Reply Route(const Settings& settings, Api& api, const Connections::Request& request) {
    const auto path = request.target.substr(0, request.target.find('?'));
    if ((request.method != "GET" && request.method != "POST") || (path != "/" && path != "/api"))
        return {.status = NOT_FOUND};
    if (settings.isDown && settings.isDown())
        return {.status = SERVICE_UNAVAILABLE};
    auto fields = form::FieldsOf(request.target, request.contentType, request.body);
    if (!fields)
        return {.status = BAD_REQUEST};
    return {.status = OK, .json = api.Answer(std::move(*fields))};
}

/// Before anything in the folder is looked at, so that a second backend changes nothing. A folder that is missing is
/// made for its owner alone, since it holds who has which account.
engine::FolderLock HoldFolder(const std::filesystem::path& folder) {
    if (std::filesystem::create_directories(folder))
        std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    return engine::FolderLock(folder, "the backend");
}

} // namespace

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

engine::FolderRoom Settings::DataDirRoom() {
    return RoomForDatabase(DATABASE);
}

Server::Server(Settings startSettings)
    : settings(std::move(startSettings)), lock(HoldFolder(settings.dataDir)), api(std::make_unique<Api>(settings)),
      http(std::make_unique<Connections>(
          settings.host, settings.port,
          [this](const Connections::Request& request) { return Route(settings, *api, request); },
          Connections::Options{.patience = settings.patience})) {
    settings.port = http->Port();
}

// The front goes first, and with it the worker that calls the API.
Server::~Server() = default;

std::string Server::Endpoint() const {
    return fmt::format("http://{}:{}/api?", settings.host, settings.port);
}

Unfinished Server::Waiting() const {
    return http->Waiting();
}

} // namespace server
