/*
 * Runs the whole game through a driver on a temporary folder with a fixed seed. Play launches on
 * first use, so a test can change `settings` or `folder` before that.
 */
#include "game/GameTest.h"

#include "drive/Command.h"
#include "engine/base/Strings.h"

#include <filesystem>

namespace test {

GameTest::GameTest() {
    engine::log::SetConsoleLevel(engine::log::Level::Warning);
    settings.game.dataDir = folder.Path();
    settings.game.seed = 1;
}

GameTest::~GameTest() {
    // The driver goes first, so errors raised while the game shuts down are counted as well.
    driver.reset();
    EXPECT_THAT(engine::TakeErrors(), ::testing::IsEmpty());
}

void GameTest::Launch() {
    driver.emplace(settings);
}

engine::Json GameTest::Play(std::string_view script) {
    if (!driver)
        Launch();
    engine::Json reply;
    for (const std::string& line : engine::Split(engine::ReplaceAll(script, ";", "\n"), '\n')) {
        // Blank lines and lines with nothing but a comment are skipped and leave the last reply as
        // it was.
        if (drive::WithoutComment(line).empty())
            continue;
        reply = driver->Execute(line);
        if (reply["ok"] != true)
            throw drive::Failure("{}: {}", engine::Trim(line), reply["error"].AsText().value_or(""));
    }
    return reply;
}

void GameTest::Kill() {
    namespace fs = std::filesystem;
    // Adding an empty part and taking the parent drops a trailing slash, so the copy lands beside
    // the folder and not inside it.
    const fs::path data = (folder.Path() / "").parent_path();
    const fs::path copy = data.string() + ".killed";
    // The copy is taken while the game still runs, because shutting it down may write more. It
    // then takes the place of the folder.
    fs::copy(data, copy, fs::copy_options::recursive);
    driver.reset();
    fs::remove_all(data);
    fs::rename(copy, data);
}

} // namespace test
