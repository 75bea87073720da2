#pragma once

#include "drive/Driver.h"
#include "drive/State.h"
#include "support/EngineTest.h"

namespace test {

/// The whole game on an empty data folder, played through the driver. An error caught by the engine fails the test.
class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    /// Starts the game with `settings`. Until then `folder` can be prepared.
    void Launch();
    /// A first launch, as far as the home screen with its language choice.
    void LaunchToHome() { Play("until MainMenuScreen"); }
    /// A second launch: the tutorials are done, the player is signed in and the home screen's pop-ups are closed.
    void LaunchAsReturningPlayer() { Play("veteran"); }
    /// Runs driver commands, separated by line breaks or semicolons, launching first if need be. The first one that
    /// fails throws, which ends the test. Returns the last reply.
    engine::Json Play(std::string_view script);
    /// Ends the game with no chance to save: the next `Play` starts from what is on the disk at this moment.
    void Kill();
    /// A number of the driver's `state`, such as "profile.coins".
    static double Number(std::string_view path) { return drive::ReadState(path).AsReal().value(); }

    TempFolder folder;
    drive::Driver::Settings settings;
    std::optional<drive::Driver> driver;
};

} // namespace test
