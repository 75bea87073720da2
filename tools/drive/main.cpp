/*
 * Turns the command line into the driver's settings, then feeds the driver a script one line at a
 * time and prints each reply as JSON on standard output. A bad size, time or script path is thrown
 * as a failure and ends in the handler of `main`, which reports it on standard error. Once a
 * script has been played, the exit code is 0 only if no command failed and the engine counted no
 * errors.
 */
#include "app/Application.h"
#include "drive/Command.h"
#include "engine/base/Strings.h"
#include "engine/storage/Folders.h"

#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>

namespace {

engine::Vec2 ParseSize(const std::string& text) {
    constexpr int SMALLEST = 64, LARGEST = 4096;
    const auto sides = engine::Split(text, 'x');
    // A side that is no number becomes 0 and fails the range check. A lone "540" is both front and
    // back, so only the count of sides rejects it.
    const int width = engine::ParseInt(sides.front()).value_or(0), height = engine::ParseInt(sides.back()).value_or(0);
    if (sides.size() != 2 || std::min(width, height) < SMALLEST || std::max(width, height) > LARGEST)
        throw drive::Failure("--size needs a form like 540x960");
    return engine::Vec2(width, height);
}

engine::DateTime ParseNow(const std::string& text) {
    if (const auto now = engine::DateTime::Parse(text))
        return *now;
    throw drive::Failure("--now needs a form like 2026-01-15T10:00:00");
}

/// Returns whether every command succeeded.
bool Play(drive::Driver& driver, std::istream& script, bool stopAtFailure) {
    bool allSucceeded = true;
    int lineNumber = 0;
    for (std::string line; (allSucceeded || !stopAtFailure) && std::getline(script, line);) {
        // Blank and comment lines count too, so that the number in the warning is the line's place
        // in the script.
        ++lineNumber;
        if (drive::WithoutComment(line).empty())
            continue;
        const engine::Json reply = driver.Execute(line);
        // `std::endl` flushes, so whoever types or pipes commands can get each reply before
        // sending the next.
        std::cout << reply.Dump() << std::endl;
        if (reply["ok"] != true) {
            engine::log::Warning("line {} failed: {}", lineNumber, line);
            allSucceeded = false;
        }
    }
    return allSucceeded;
}

} // namespace

int main(int argc, char** argv) try {
    drive::Driver::Settings settings;
    std::string script, size = "540x960", now = settings.now.Format();
    bool verbose = false;

    CLI::App commandLine("Plays Sorrik from a script, on a virtual clock. See docs/driver.md.", "sorrik-drive");
    commandLine.add_option("--data-dir", settings.game.dataDir, "Where progress is kept")
        ->required()
        ->check(
            [](const std::string& folder) { return engine::FolderFault(folder, app::Application::DataFolderRoom()); },
            "FOLDER");
    commandLine.add_option("--seed", settings.game.seed, "The same seed and script give the same game");
    commandLine.add_option("--now", now, "The time at launch")->capture_default_str();
    commandLine.add_option("--size", size, "The screen, in pixels")->capture_default_str();
    commandLine.add_option("--endpoint", settings.game.endpoint, "Use this backend instead of the built-in one");
    CLI::Option* developer = commandLine.add_flag("--developer", settings.game.developer, "Switch on the debug tools");
    commandLine.add_option("--scene", settings.game.scene, "Start in this scene")->needs(developer);
    commandLine.add_flag("--verbose", verbose, "Also log what is only information");
    commandLine.add_option("script", script, "A file, or - for standard input")->required();
    // Fills the variables bound above, or returns from `main` at once on a bad option or `--help`.
    CLI11_PARSE(commandLine, argc, argv);

    settings.screenSize = ParseSize(size);
    settings.now = ParseNow(now);
    engine::log::SetConsoleLevel(verbose ? engine::log::Level::Info : engine::log::Level::Warning);

    const bool interactive = script == "-";
    std::ifstream file;
    if (!interactive && (file.open(script), !file))
        throw drive::Failure("cannot read {}", script);

    drive::Driver driver(settings);
    // A script file stops at its first failure; standard input goes on, so one bad command does
    // not end the session.
    const bool succeeded = Play(driver, interactive ? std::cin : file, !interactive);
    driver.Quit();
    // The count is read after `Quit`, so errors counted while quitting also make the run fail.
    return succeeded && engine::ErrorCount() == 0 ? 0 : 1;
} catch (const std::exception& error) {
    fmt::print(stderr, "sorrik-drive: {}\n", error.what());
    return 1;
}
