/*
 * Brings the engine up for one launch and picks the endpoint that the game will use: the one in
 * the options, none when the settings hold a production address, or else that of a server held
 * here. The data folder must be opened first, since the log and the local backend both keep files
 * in it.
 */
#include "app/Application.h"

#include "engine/audio/AudioSource.h"
#include "engine/base/Random.h"
#include "engine/crypto/Crypto.h"
#include "engine/saves/DataFolder.h"
#include "engine/scene/Template.h"
#include "engine/storage/Files.h"
#include "game/backend/config/Settings.h"
#include "game/core/common/LaunchSettings.h"
#include "platform/local/Install.h"
#include "platform/local/Switchboard.h"

namespace app {

namespace {

constexpr std::string_view BACKEND_FOLDER = "backend";

} // namespace

Application::Application(const Options& options) {
    engine::DataFolder::Open(options.dataDir);
    const std::filesystem::path logFile = engine::DataFolder::Path("sorrik.log");
    engine::SetAsideUnlessRegular(logFile);
    engine::log::SetFile(logFile);
    engine::crypto::Ready();
    platform::local::Install();
    engine::Random::Seed(options.seed);
    if (options.sound)
        engine::OpenAudioDevice();

    // Set before the scene loads, so that whatever the scene creates finds them in place.
    game::LaunchSettings::developer = options.developer;
    game::LaunchSettings::endpoint = ChooseEndpoint(options);
    engine::LoadScene(options.scene);
}

Application::~Application() {
    // Runs while every member is still alive, so requests made on quitting can still reach the
    // local backend.
    world.Quit();
}

engine::FolderRoom Application::DataFolderRoom() {
    engine::FolderRoom room = server::Settings::DataDirRoom();
    // One for the path separator and seven for "backend", so 8 more than the backend asks for
    // itself.
    room.below += 1 + BACKEND_FOLDER.size();
    return room;
}

std::string Application::ChooseEndpoint(const Options& options) {
    if (!options.endpoint.empty())
        return options.endpoint + (options.endpoint.find('?') == std::string::npos ? "?" : "");
    if (!game::LoadSettings<game::ServerEndpoint>().restApiProdBaseUrl.empty())
        return {};

    server::Settings settings =
        server::Settings::ForThisBuild(engine::DataFolder::Path(fmt::format("{}/", BACKEND_FOLDER)));
    settings.debugMethods = options.developer;
    settings.isDown = [] { return platform::local::Switchboard::IsRefusing("backend"); };
    try {
        // The server stays in the member after the return. If it throws, the member is left empty
        // and the launch goes on with an empty endpoint.
        return localBackend.emplace(std::move(settings)).Endpoint();
    } catch (const std::exception& error) {
        engine::log::Error("Playing without the local backend, which cannot start: {}", error.what());
        return {};
    }
}

} // namespace app
