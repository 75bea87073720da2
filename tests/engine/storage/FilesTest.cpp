/*
 * Tests that stored files survive whatever can go wrong around them: a killed writer, a full disk,
 * damaged content, a pipe or folder in a file's place, and folders that cannot be written. The
 * lower half of the ground is the plain file functions, used directly on one path; above them,
 * Relaunch plays a quit and a new start on the same folder to see what preferences and the lock
 * leave behind. Damaged content is kept beside the file under names ending in .damaged, and a file
 * whose damaged state could not be kept refuses new content.
 */
#include "engine/storage/Files.h"

#include "engine/saves/DataFolder.h"
#include "engine/saves/Preferences.h"
#include "support/EngineTest.h"
#include "support/FullDisk.h"
#include "support/OtherUser.h"

#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace {

using engine::DataFolder;
using engine::Preferences;

class FilesTest : public test::EngineTest {
protected:
    // Destroying the old world releases the folder, which could not be opened again otherwise, and
    // saves preferences that are still waiting.
    void Relaunch() {
        world.emplace();
        DataFolder::Open(folder.Path());
    }

    const std::filesystem::path file = folder.Path() / "save.dat";
};

TEST_F(FilesTest, AWriterKilledAtAnyMomentLeavesAWholeFile) {
    // The two versions differ in both length and letter, so a file cut short or mixed from both
    // equals neither.
    const std::string versions[] = {std::string(300'000, 'a'), std::string(200'000, 'b')};
    engine::WriteFile(file, versions[0]);
    for (int round = 0; round < 30; ++round) {
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        // The child writes without end and leaves the loop only by being killed, so it never runs
        // on into the rest of the test.
        if (writer == 0)
            for (int turn = 0;; ++turn)
                engine::WriteFile(file, versions[turn % 2]);
        // The wait grows from 500 to 7170 microseconds over the 30 rounds, so the kill lands at
        // different points of a write.
        usleep(500 + 230 * round);
        kill(writer, SIGKILL);
        // Once the child has been waited for, it can no longer change the file that is about to be
        // read.
        waitpid(writer, nullptr, 0);
        // A missing file fails the test too, since value throws when there is nothing to return.
        const std::string found = engine::ReadFile(file).value();
        ASSERT_TRUE(found == versions[0] || found == versions[1]) << found.size() << " bytes";
    }
}

TEST_F(FilesTest, AWriteCutOffHalfWayKeepsTheOldContent) {
    engine::WriteFile(file, "old");
    // Starts as true, so that only the call itself can make it false.
    bool written = true;
    {
        // Kept in a scope of its own, so that the disk is full for the write alone and not for the
        // checks after it.
        const test::FullDisk disk;
        written = engine::WriteFile(file, std::string(100, 'n'));
    }
    EXPECT_FALSE(written);
    EXPECT_EQ(engine::ReadFile(file), "old");
}

TEST_F(FilesTest, PreferencesReachTheDiskUnasked) {
    Relaunch();
    Preferences::SetString("name", "ريم");
    // Save is not called: letting the game run is enough. The name must be stored as plain text,
    // since escaped characters would not match.
    Run(1);
    EXPECT_THAT(engine::ReadFile(DataFolder::Path("preferences.json")).value(), testing::HasSubstr("ريم"));

    Preferences::SetFloat("volume", 0.3f);
    // Nothing runs between the change and the relaunch, so the value can only have been saved on
    // quitting.
    Relaunch();
    EXPECT_EQ(Preferences::GetFloat("volume"), 0.3f);
    // The key exists but holds text that is no number, so the fallback is returned.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
}

TEST_F(FilesTest, PreferencesWaitWhileTheGameIsBusyUnlessToldToSave) {
    Relaunch();
    bool busy = true;
    Preferences::WaitWhile([&] { return busy; });
    // The file may not exist yet while the game is busy, so a missing file reads as empty text.
    const auto stored = [] { return engine::ReadFile(DataFolder::Path("preferences.json")).value_or(""); };
    Preferences::SetInt("lamps", 3);
    Run(2);
    EXPECT_THAT(stored(), testing::Not(testing::HasSubstr("lamps")));
    busy = false;
    // The change made while busy has been waiting, and a single step after busy ends is enough to
    // store it.
    Step();
    EXPECT_THAT(stored(), testing::HasSubstr("lamps"));

    busy = true;
    Preferences::SetInt("lamps", 4);
    // An explicit save does not ask whether the game is busy.
    Preferences::Save();
    EXPECT_THAT(stored(), testing::HasSubstr("4"));
}

TEST_F(FilesTest, DamagedPreferencesAreSetAside) {
    // The closing brace is missing, so no value can be used, and the whole text is set aside
    // unchanged.
    folder.Write("preferences.json", R"({"userId": 3)");
    Relaunch();
    EXPECT_FALSE(Preferences::HasKey("userId"));
    EXPECT_EQ(engine::ReadFile(DataFolder::Path("preferences.json.damaged")), R"({"userId": 3)");
}

TEST_F(FilesTest, PreferencesWithAValueOfNoUseKeepTheRestAndEachDamagedStateBesideThem) {
    // A preference cannot be a list. Only that entry is dropped; the file is rewritten without it,
    // and the text as it was found is kept beside it.
    const std::string first = R"({"lamps": 3, "list": [1]})";
    folder.Write("preferences.json", first);
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("lamps"), 3);
    EXPECT_FALSE(Preferences::HasKey("list"));
    EXPECT_THAT(engine::ReadFile(DataFolder::Path("preferences.json")).value_or(""),
                testing::Not(testing::HasSubstr("list")));

    const std::string second = R"({"lamps": 4, "record": {}})";
    // This damage differs from the first, so it gets the next free name and the earlier copy stays
    // as it was.
    folder.Write("preferences.json", second);
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("lamps"), 4);
    EXPECT_EQ(engine::ReadFile(DataFolder::Path("preferences.json.damaged")), first);
    EXPECT_EQ(engine::ReadFile(DataFolder::Path("preferences.json.damaged2")), second);
}

TEST_F(FilesTest, EachDamagedStateIsKeptOnceAndTheNewestWhenTheCopiesRunOut) {
    // The first copy carries no number: copy(1) is save.dat.damaged and copy(2) is
    // save.dat.damaged2.
    const auto copy = [&](int number) {
        return std::filesystem::path(file.string() + ".damaged" + (number == 1 ? "" : std::to_string(number)));
    };
    // The second state comes back before the mended values could be saved over it.
    const std::vector<std::string> states{"1", "2", "2", "3", "1", "4", "5", "6", "7", "8", "9", "10", "11"};
    // The repeated "2" and "1" match copies already kept and use up no name. States 1 to 8 fill
    // the first eight names, 9 takes the ninth, and 10 and then 11 replace it there.
    for (const std::string& state : states) {
        ASSERT_TRUE(engine::WriteFile(file, state));
        ASSERT_TRUE(engine::KeepDamagedCopy(file, "a test")) << state;
        // The state is copied, not moved, so the file itself stays in place.
        ASSERT_EQ(engine::ReadFile(file), state);
    }
    // The oldest eight, and the newest.
    for (int number = 1; number <= 8; ++number)
        EXPECT_EQ(engine::ReadFile(copy(number)), std::to_string(number)) << number;
    EXPECT_EQ(engine::ReadFile(copy(9)), "11");
    EXPECT_FALSE(engine::FileExists(copy(10)));
}

TEST_F(FilesTest, AFileWhoseDamagedStateCannotBeKeptIsNotWrittenOverUntilItIs) {
    const std::filesystem::path copy = file.string() + ".damaged";
    ASSERT_TRUE(engine::WriteFile(file, "first"));
    ASSERT_TRUE(engine::KeepDamagedCopy(file, "a test"));
    ASSERT_TRUE(engine::WriteFile(file, "second"));
    // The copy is written under a name of its own before it takes its place.
    const std::filesystem::path obstacle = file.string() + ".damaged2.tmp";
    // The name .damaged is taken by "first", so "second" has to go to .damaged2. A folder at its
    // temporary name makes that copy fail.
    std::filesystem::create_directory(obstacle);

    EXPECT_FALSE(engine::KeepDamagedCopy(file, "a test"));
    // Writing now would destroy the only copy of "second". The refusal comes from WriteFile, so
    // the failed copy is remembered between the calls.
    EXPECT_FALSE(engine::WriteFile(file, "mended"));
    EXPECT_EQ(engine::ReadFile(file), "second");
    EXPECT_TRUE(engine::IsWritingFailing());

    std::filesystem::remove(obstacle);
    // With the obstacle gone, the write first keeps "second" as .damaged2 and then puts the new
    // content in place, which also ends the failing state.
    EXPECT_TRUE(engine::WriteFile(file, "mended"));
    EXPECT_EQ(engine::ReadFile(file), "mended");
    EXPECT_EQ(engine::ReadFile(copy.string() + "2"), "second");
    EXPECT_EQ(engine::ReadFile(copy), "first");
    EXPECT_FALSE(engine::IsWritingFailing());
}

TEST_F(FilesTest, OnlyARegularFileOfASensibleSizeIsReadAndAnythingElseIsSetAside) {
    // Opening a pipe that has no writer can block, and /dev/zero has no end, so a reader that did
    // not look at the kind of file first would hang here. The last file is 1 << 30 bytes, grown by
    // resize_file without writing them out.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a pipe", [&] { ASSERT_EQ(mkfifo(file.c_str(), 0600), 0); }},
        {"a link to an endless device", [&] { std::filesystem::create_symlink("/dev/zero", file); }},
        {"a folder", [&] { std::filesystem::create_directory(file); }},
        {"a gigabyte", [&] { folder.Write("save.dat", ""), std::filesystem::resize_file(file, 1 << 30); }},
    };
    for (const auto& [name, make] : cases) {
        make();
        EXPECT_FALSE(engine::ReadStoredFile(file)) << name;
        EXPECT_FALSE(engine::LoadJsonFile<engine::Json>(file)) << name;
        EXPECT_FALSE(std::filesystem::exists(std::filesystem::symlink_status(file))) << name;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::symlink_status(file.string() + ".damaged"))) << name;
        // Every case looks for this same name, so what one case leaves must not answer for the
        // next.
        engine::RemoveFile(file.string() + ".damaged");
    }
    // Three mebibytes of blanks before the number are valid JSON, which shows that the size limit
    // lies above that.
    folder.Write("save.dat", std::string(3 << 20, ' ') + "7");
    EXPECT_EQ(engine::LoadJsonFile<int>(file), 7);
}

TEST_F(FilesTest, TheDataFolderTakesOneGameAndKeepsNamesInside) {
    Relaunch();
    EXPECT_THAT([&] { DataFolder second(folder.Path()); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy")));
    // The first ".." only returns to the root and the second leaves it. An absolute path would
    // replace the root altogether when joined to it.
    EXPECT_ANY_THROW(DataFolder::Path("offers/../../x"));
    EXPECT_ANY_THROW(DataFolder::Path("/etc/passwd"));
}

TEST_F(FilesTest, WhateverIsInThePlaceOfTheLockIsSetAsideAndTheLockTaken) {
    const std::pair<const char*, std::function<void(const std::filesystem::path&)>> cases[] = {
        {"nothing", [](const auto&) {}},
        {"a folder", [](const auto& lock) { std::filesystem::create_directories(lock / "inside"); }},
        {"a pipe", [](const auto& lock) { ASSERT_EQ(mkfifo(lock.c_str(), 0600), 0); }},
        {"a link to a folder",
         [](const auto& lock) {
             std::filesystem::create_directory(lock.parent_path() / "elsewhere");
             std::filesystem::create_directory_symlink("elsewhere", lock);
         }},
        {"a link to itself", [](const auto& lock) { std::filesystem::create_symlink("lock", lock); }},
        {"a link to nothing", [](const auto& lock) { std::filesystem::create_symlink("gone", lock); }},
    };
    for (const auto& [name, make] : cases) {
        const std::filesystem::path root = folder.Path() / name;
        std::filesystem::create_directories(root);
        // The obstacle is there before the folder is opened, so taking the lock has to deal with
        // it.
        make(root / "lock");
        world.emplace();
        DataFolder::Open(root);
        EXPECT_FALSE(engine::IsWritingFailing()) << name;
        // The refusal proves that a lock is really held, and not just that a file was made.
        EXPECT_THAT([&] { DataFolder second(root); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("another copy")))
            << name;
        // The link itself is examined, so a link left in place would fail this even if it led to a
        // regular file.
        EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(root / "lock"))) << name;
    }
}

TEST_F(FilesTest, AFolderThatCannotBeWrittenIsAFailedWrite) {
    const bool superuser = geteuid() == 0;
    // Set only for the superuser, whom permissions do not stop. Further down it also tells whether
    // the check has to be made as another user.
    const passwd* const player = superuser ? getpwnam("nobody") : nullptr;
    if (superuser && !player)
        GTEST_SKIP() << "Not run: writing to a file in the folder's place and to a folder without leave to write; "
                        "the superuser writes anywhere, and there is no user \"nobody\" to try it as";
    // So that the player reaches what is made inside.
    if (player)
        chmod(folder.Path().c_str(), 0711);

    const std::pair<const char*, std::function<std::filesystem::path()>> cases[] = {
        {"a file in its place", [&] { return folder.Write("sorrik", "not a folder"); }},
        {"a folder without leave to write",
         [&] {
             const std::filesystem::path root = folder.Path() / "read-only";
             std::filesystem::create_directory(root);
             // The folder must belong to the player, since 0500 lets its owner read and enter it
             // but not write.
             if (player)
                 EXPECT_EQ(chown(root.c_str(), player->pw_uid, player->pw_gid), 0);
             chmod(root.c_str(), 0500);
             return root;
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        const std::filesystem::path root = make();
        // Open is expected to return normally even here; the failure shows only in
        // IsWritingFailing. The world is made anew inside the check, so an earlier case cannot
        // supply the answer.
        const auto failsToWrite = [&] {
            world.emplace();
            DataFolder::Open(root);
            return testing::AssertionResult(engine::IsWritingFailing());
        };
        if (player)
            test::ExpectHoldsFor(*player, root, failsToWrite);
        else
            EXPECT_TRUE(failsToWrite());
    }
}

} // namespace
