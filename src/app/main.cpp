#include "app/Application.h"
#include "app/MainLoop.h"
#include "engine/net/Http.h"
#include "engine/net/Url.h"
#include "engine/render/Window.h"
#include "engine/saves/DataFolder.h"
#include "engine/storage/Folders.h"

#include <CLI/CLI.hpp>

#include <random>

namespace {

void Play(const app::Options& options) {
    app::QuitOnSignals();
    engine::Window window({.title = "Sorrik", .icon = "icons/window_icon.svg"});
    app::Application application(options);
    app::RunMainLoop(window, application.GetWorld());
}

std::string CheckEndpoint(const std::string& url) {
    return engine::UrlHost(url).empty() ? "not an http or https address" : "";
}

std::string CheckDataFolder(const std::string& folder) {
    return engine::FolderFault(folder, app::Application::DataFolderRoom());
}

/// In the folder by default, which the player never chose, a game that cannot write plays on and says that progress
/// is not being kept; but a name that is too long would have the built-in backend fail.
void CheckDefaultFolder(const std::filesystem::path& folder) {
    if (std::string fault = engine::FolderNameFault(folder, app::Application::DataFolderRoom()); !fault.empty())
        throw std::runtime_error(fault + "; name another with --data-dir");
}

} // namespace

int main(int argc, char** argv) try {
    app::Options options{
        .dataDir = engine::DataFolder::DefaultLocation(), .seed = std::random_device()(), .sound = true};
    bool offline = false;

    CLI::App commandLine("Sorrik, an endless runner. Swipe or use the arrow keys; Escape goes back.", "sorrik");
    commandLine.set_version_flag("--version", "Sorrik " SORRIK_VERSION);
    // A folder that is named must be one that can be kept in.
    const CLI::Option* dataDir = commandLine.add_option("--data-dir", options.dataDir, "Where progress is kept")
                                     ->capture_default_str()
                                     ->check(CheckDataFolder, "FOLDER");
    commandLine.add_option("--endpoint", options.endpoint, "Use this backend instead of the built-in one")
        ->check(CheckEndpoint, "URL");
    commandLine.add_flag("--offline", offline, "Play as if there were no network");
    CLI::Option* developer = commandLine.add_flag("--developer", options.developer, "Switch on the debug tools");
    commandLine.add_option("--scene", options.scene, "Open one of the tool scenes")->needs(developer);
    CLI11_PARSE(commandLine, argc, argv);
    if (!dataDir->count())
        CheckDefaultFolder(options.dataDir);

    engine::log::SetConsoleLevel(options.developer ? engine::log::Level::Info : engine::log::Level::Warning);
    engine::Http::SetOnline(!offline);
    Play(options);
} catch (const std::exception& error) {
    fmt::print(stderr, "sorrik: {}\n", error.what());
    return 1;
}
