/*
 * Checks on the real file system how one copy of the game claims a data folder, and what happens
 * when something else stands where a subfolder belongs. Most cases open a root of their own
 * through OpenFresh, alter one entry in it and look at the result: a second DataFolder must be
 * refused with an exact message, and a blocker must move to a name ending in .damaged. The claim
 * lasts as long as the world, so replacing the world is what releases a folder.
 */
#include "engine/saves/DataFolder.h"

#include "engine/storage/Files.h"
#include "support/EngineTest.h"

#include <sys/stat.h>

#include <functional>

namespace {

namespace fs = std::filesystem;
using engine::DataFolder;

using Change = std::pair<const char*, std::function<void(const fs::path&)>>;

class DataFolderTest : public test::EngineTest {
protected:
    // Replaces the world before opening, so the folder held for the previous case is released and
    // the new world holds this one.
    fs::path OpenFresh(const std::string& name) {
        const fs::path root = folder.Path() / name;
        fs::create_directories(root);
        world.emplace();
        DataFolder::Open(root);
        return root;
    }
};

TEST_F(DataFolderTest, HoldsForAsLongAsTheFirstCopyRunsWhateverBecomesOfTheLockFile) {
    const Change changes[] = {
        {"removed", [](const fs::path& lock) { fs::remove(lock); }},
        {"a pipe",
         [](const fs::path& lock) {
             // mkfifo fails on a name that exists, so the lock file has to go first.
             fs::remove(lock);
             ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0);
         }},
        {"a new file", [](const fs::path& lock) { engine::WriteFile(lock, ""); }},
        {"a link to another file",
         [](const fs::path& lock) {
             // The link's target is relative and is resolved from the folder of the lock, so the
             // file it leads to is made there.
             engine::WriteFile(lock.parent_path() / "other", "");
             fs::remove(lock);
             fs::create_symlink("other", lock);
         }},
    };
    for (const auto& [name, change] : changes) {
        const fs::path root = OpenFresh(name);
        change(root / "lock");
        EXPECT_THAT([&] { DataFolder second(root); }, testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                                                          "another copy of the game is using " + root.string())))
            << name;
    }
    // The copy that quits lets the next one in.
    world.emplace();
    EXPECT_NO_THROW(DataFolder second(folder.Path() / "removed"));
}

TEST_F(DataFolderTest, ACopyRefusedOnABackupByHardLinksIsToldOfTheFolderLinkedToIt) {
    const fs::path root = OpenFresh("game");
    const fs::path backup = folder.Path() / "backup";
    fs::create_directory(backup);
    // A hard link is a second name for the same file, so the lock held through game/lock is met
    // again at backup/lock, although the two paths differ.
    fs::create_hard_link(root / "lock", backup / "lock");
    EXPECT_THAT([&] { DataFolder second(backup); },
                testing::ThrowsMessage<std::runtime_error>(testing::StrEq(
                    "another copy of the game is using " + backup.string() + " or a folder linked to it")));
}

TEST_F(DataFolderTest, WhatStandsInThePlaceOfAFolderIsSetAsideAndTheFolderMadeAnew) {
    const Change blockers[] = {
        {"a file", [](const fs::path& place) { engine::WriteFile(place, "not a folder"); }},
        {"a pipe", [](const fs::path& place) { ASSERT_EQ(mkfifo(place.c_str(), 0600), 0); }},
        {"a link to nothing", [](const fs::path& place) { fs::create_symlink("gone", place); }},
        {"a link to a file",
         [](const fs::path& place) {
             engine::WriteFile(place.parent_path() / "elsewhere", "");
             fs::create_symlink("elsewhere", place);
         }},
        {"a link to itself", [](const fs::path& place) { fs::create_symlink(place.filename(), place); }},
    };
    for (const auto& [name, block] : blockers) {
        const fs::path root = OpenFresh(name);
        block(root / "saves");
        // Asking for the path is enough to move the blocker: saves.damaged is looked for before
        // anything is written.
        const fs::path file = DataFolder::Path("saves/deep/profile.json");
        // symlink_status looks at the link itself; plain exists would follow it and miss a link to
        // nothing.
        EXPECT_TRUE(fs::exists(fs::symlink_status(root / "saves.damaged"))) << name;
        EXPECT_TRUE(engine::WriteFile(file, "{}")) << name;
        EXPECT_EQ(engine::ReadFile(root / "saves/deep/profile.json"), "{}") << name;
        EXPECT_FALSE(engine::IsWritingFailing()) << name;
    }
}

TEST_F(DataFolderTest, ALinkToAFolderIsFollowed) {
    const fs::path root = OpenFresh("linked");
    fs::create_directory(root / "elsewhere");
    // The target is relative to root, so saves leads to root/elsewhere, and the file written
    // through it must turn up there.
    fs::create_directory_symlink("elsewhere", root / "saves");
    EXPECT_TRUE(engine::WriteFile(DataFolder::Path("saves/profile.json"), "{}"));
    EXPECT_EQ(engine::ReadFile(root / "elsewhere/profile.json"), "{}");
    EXPECT_FALSE(fs::exists(fs::symlink_status(root / "saves.damaged")));
}

} // namespace
