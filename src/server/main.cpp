/*
 * Reads the settings from the command line, starts the server, prints its endpoint and sleeps
 * until a stop signal arrives. A failure on the way is reported on the error stream with exit code
 * 1.
 */
#include "engine/storage/Folders.h"
#include "server/Server.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <iostream>

int main(int argc, char** argv) try {
    server::Settings settings = server::Settings::ForThisBuild({});
    CLI::App commandLine("Sorrik's local backend. Prints its endpoint, then serves until it is interrupted.");
    commandLine.add_option("--data-dir", settings.dataDir, "Where the database lives")
        ->required()
        ->check([](const std::string& folder) { return engine::FolderFault(folder, server::Settings::DataDirRoom()); },
                "FOLDER");
    commandLine.add_option("--port", settings.port, "Any free one by default")->check(CLI::Range(0, 65535));
    commandLine.add_option("--host", settings.host, "The address to listen on")->capture_default_str();
    commandLine.add_option("--application-key", settings.applicationKey, "The game's own by default");
    commandLine.add_option("--build-version", settings.buildVersion, "Older builds must update")->capture_default_str();
    commandLine.add_flag("--debug-methods", settings.debugMethods, "Let the debug panel hand out coins");
    CLI11_PARSE(commandLine, argc, argv);

    // Has to come before the server is built: threads inherit the signal mask, and sigwait needs
    // the signals blocked, or one could end the process before it is collected.
    const sigset_t signals = server::BlockStopSignals();

    const server::Server server(settings);
    // std::endl flushes, so a program reading this through a pipe gets the endpoint at once.
    std::cout << server.Endpoint() << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    // Returning destroys the server, which is a local of this function.
    return 0;
} catch (const std::exception& error) {
    std::cerr << "sorrik-server: " << error.what() << '\n';
    return 1;
}
