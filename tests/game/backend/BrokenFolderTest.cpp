/*
 * Puts something that is no folder where one of the game's folders should be, relaunches and
 * checks that the game recovers. Break quits the game and places the blocker, the test relaunches
 * through Play, and ExpectSetAside looks at the disk. Each test goes through the blockers in turn
 * on the same installation, so a round starts from what the one before left.
 */
#include "engine/storage/Files.h"
#include "game/GameTest.h"
#include "game/core/common/LaunchSettings.h"

#include <sys/stat.h>

#include <functional>

namespace {

namespace fs = std::filesystem;

using Blocker = std::pair<const char*, std::function<void(const fs::path&)>>;

/// What a mishap or a hand may leave where one of the game's folders should be.
const Blocker BLOCKERS[] = {
    {"a pipe", [](const fs::path& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }},
    {"a file", [](const fs::path& place) { engine::WriteFile(place, "not a folder"); }},
    {"a link to nothing", [](const fs::path& place) { fs::create_symlink("gone", place); }},
    {"a link to a file",
     [](const fs::path& place) {
         // A relative link is resolved from the folder it lies in, so the bare file name finds the
         // target beside it.
         engine::WriteFile(place.string() + ".target", "");
         fs::create_symlink(place.filename().string() + ".target", place);
     }},
};

// The tests expect this phrase to be missing from the screen after the relaunch.
constexpr char NOT_KEPT[] = "progress is not being kept";

class BrokenFolderTest : public test::GameTest {
protected:
    /// Puts the blocker where the folder was, the folder's last copy set aside gone.
    void Break(const char* name, const Blocker& blocker) {
        // The game is ended first, so that it does not write to the folder while it is being
        // replaced. The driver itself remains and can take the relaunch command.
        driver->Quit();
        const fs::path place = folder.Path() / name;
        engine::RemoveFile(place);
        // What the round before set aside would otherwise satisfy ExpectSetAside in this one.
        engine::RemoveFile(place.string() + ".damaged");
        blocker.second(place);
    }

    void ExpectSetAside(const char* name) {
        // The status is that of the link itself, so a link to nothing counts as present here, and
        // on the next line a link to a folder does not pass for a folder.
        EXPECT_TRUE(fs::exists(fs::symlink_status(folder.Path() / (std::string(name) + ".damaged"))));
        EXPECT_TRUE(fs::is_directory(fs::symlink_status(folder.Path() / name)));
        EXPECT_FALSE(engine::IsWritingFailing());
    }
};

TEST_F(BrokenFolderTest, OneInPlaceOfTheSaveFolderIsSetAsideAndProgressIsKeptAgain) {
    LaunchAsReturningPlayer();
    // Only the disk is to bring the progress back.
    Play("net off");
    for (const Blocker& blocker : BLOCKERS) {
        // A failure names the blocker of its round.
        SCOPED_TRACE(blocker.first);
        Break("User_data_7", blocker);
        Play(fmt::format("relaunch; until MainMenuScreen; wait 3; expect texts omits {}", NOT_KEPT));
        // The coins are set after the recovery and read after another relaunch, so the new folder
        // must have taken the save.
        Play("set profile.coins 321; relaunch; until MainMenuScreen; wait 1; expect profile.coins == 321");
        ExpectSetAside("User_data_7");
    }
}

TEST_F(BrokenFolderTest, OneInPlaceOfTheServicesFolderIsSetAsideAndTheGuestKept) {
    LaunchAsReturningPlayer();
    for (const Blocker& blocker : BLOCKERS) {
        SCOPED_TRACE(blocker.first);
        Break("services", blocker);
        Play(fmt::format("relaunch; until MainMenuScreen; wait 3; expect texts omits {}", NOT_KEPT));
        ExpectSetAside("services");
        // The guest is read after the first relaunch. The second must find the same one, which
        // shows that the new folder keeps it.
        const double guest = Number("profile.userId");
        Play("relaunch; until MainMenuScreen; wait 3");
        EXPECT_EQ(Number("profile.userId"), guest);
    }
}

TEST_F(BrokenFolderTest, OneInPlaceOfTheBackendsFolderIsSetAsideAndTheBackendStarts) {
    LaunchAsReturningPlayer();
    for (const Blocker& blocker : BLOCKERS) {
        SCOPED_TRACE(blocker.first);
        Break("backend", blocker);
        Play("relaunch; until MainMenuScreen; wait 3");
        // The game must have an address for its backend again, besides having its folder back.
        EXPECT_FALSE(game::LaunchSettings::endpoint->empty());
        ExpectSetAside("backend");
    }
}

} // namespace
