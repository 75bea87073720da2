/*
 * Plays a real game over a save folder on the disk and checks what a launch makes of files that
 * are cut short, of the wrong kind or lost, or that could not be written. Most tests script the
 * game with Play, quit it, change a file under the folder and then script a relaunch. The quit
 * comes before the change, so that the running game can't write over what the test planted. What
 * came back is then read from the profile, from the script's expectations or from the folder
 * itself.
 */
#include "engine/storage/Files.h"
#include "game/backend/BackendTest.h"
#include "game/core/common/GameVariables.h"
#include "game/ui/text/Localizer.h"
#include "support/FullDisk.h"

#include <sys/stat.h>

namespace {

using SaveFileTest = test::BackendTest;

TEST_F(SaveFileTest, ANewPlayersProgressComesBackAfterARelaunch) {
    Play("expect profile.coins == 0; expect profile.feathers == 5; expect profile.carpets == 5; expect profile.level "
         "== 1");
    Profile().coinCount = 1234;
    Profile().FindCharacter(2)->is_character_unlocked = true;
    Profile().environmentDetails[game::GameplayRoadTheme::Riyadh] = true;
    // Adds five times what is read back below: the total is held to 1000.
    Profile().AddToTotalPowerUpCollectedCount(5000);
    for (int level = 1; level <= 3; ++level)
        game::UserDetail::GetInstance()->UpdatePowerUp(game::PowerupType::Headstart);
    Play("relaunch");

    EXPECT_EQ(Profile().coinCount, 1234);
    EXPECT_TRUE(Profile().FindCharacter(2)->is_character_unlocked);
    EXPECT_TRUE(Profile().environmentDetails.at(game::GameplayRoadTheme::Riyadh));
    EXPECT_EQ(Profile().TotalPowerUpCollectedCount(), 1000);
    EXPECT_EQ(Profile().FindPowerup(game::PowerupType::Headstart)->duration, 500);
    EXPECT_EQ(Profile().FindPowerup(game::PowerupType::Shield)->level, 1);
}

TEST_F(SaveFileTest, ADamagedSaveIsKeptAsideAndTheGameStartsAfresh) {
    Play("set profile.coins 900");
    driver->Quit();
    const std::filesystem::path file = folder.Path() / SAVE_FILE;
    const std::string whole = engine::ReadFile(file).value();
    // Half a file doesn't parse, and the three bytes need their length given, since the zero among
    // them would end a plain literal after one. The last parses but holds no profile, and counts
    // as damaged all the same.
    for (const std::string& damaged :
         {whole.substr(0, whole.size() / 2), std::string("\xff\0\x7f", 3), std::string("{}")}) {
        folder.Write(SAVE_FILE, damaged);
        Play("relaunch; expect profile.feathers == 5");
        EXPECT_EQ(engine::ReadFile(file.string() + ".damaged"), damaged);
        driver->Quit();
        // Frees the name for the next round, whose copy would otherwise be kept under another one.
        engine::RemoveFile(file.string() + ".damaged");
    }
}

TEST_F(SaveFileTest, APipeInPlaceOfTheSaveIsSetAsideAndTheGameStarts) {
    Play("set profile.coins 900");
    driver->Quit();
    const std::filesystem::path file = folder.Path() / SAVE_FILE;
    engine::RemoveFile(file);
    // Opening a pipe to read waits for a writer, so a launch that merely opened this path would
    // hang instead of failing. mkfifo refuses a path that exists, hence the removal first.
    ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
    Play("relaunch; expect profile.feathers == 5; expect profile.coins == 0");
    EXPECT_TRUE(std::filesystem::is_fifo(file.string() + ".damaged"));
}

TEST_F(SaveFileTest, APipeInPlaceOfTheLockTheLogOrAJournalIsSetAsideAndTheGameStarts) {
    const char* const names[] = {"lock", "sorrik.log", "services/analytics.jsonl"};
    // mkfifo makes no folders, so an earlier run has to have made "services".
    Play("wait 1");
    driver->Quit();
    for (const char* name : names) {
        const std::filesystem::path file = folder.Path() / name;
        engine::RemoveFile(file);
        ASSERT_EQ(mkfifo(file.c_str(), 0600), 0) << name;
    }
    Play("relaunch; wait 2; home");
    EXPECT_FALSE(engine::IsWritingFailing());
    for (const char* name : names) {
        const std::filesystem::path file = folder.Path() / name;
        EXPECT_TRUE(std::filesystem::is_fifo(file.string() + ".damaged")) << name;
        EXPECT_TRUE(std::filesystem::is_regular_file(file)) << name;
    }
}

TEST_F(SaveFileTest, LostPreferencesDoNotLoseTheProfile) {
    Play("set profile.coins 900");
    driver->Quit();
    folder.Write("preferences.json", "");
    Play("relaunch; expect profile.coins == 900");
}

TEST_F(SaveFileTest, AFullDiskKeepsTheLastGoodSave) {
    // The 900 has to reach the disk before it fills; the 950 is set in memory only, and the quit
    // under the full disk can't store it.
    Play("set profile.coins 900; focus off; focus on");
    Profile().coinCount = 950;
    {
        const test::FullDisk disk;
        driver->Quit();
    }
    Play("relaunch; expect profile.coins == 900");
}

TEST_F(SaveFileTest, AFullDiskIsToldInThePlayersLanguageAndTheSaveIsTriedUntilItHolds) {
    game::Localizer::SetCurrentLanguage(game::Localizer::SupportedLanguage::Arabic);
    {
        const test::FullDisk disk;
        Profile().coinCount = 4321;
        EXPECT_FALSE(game::UserDetail::GetInstance()->Save());
        Play("wait 1; expect texts contains لا يُحفظ تقدّمك; tap okayBtn; wait 1; expect texts omits لا يُحفظ تقدّمك");
    }
    // Before the kill: a fresh launch, in which no write has failed, would not show the notice anyway.
    Play("wait 6; expect texts omits لا يُحفظ تقدّمك");
    EXPECT_FALSE(engine::IsWritingFailing());
    // A quit could write the profile itself, and then 4321 would not show that the repeated save
    // had done it.
    Kill();
    Play("wait 1; expect profile.coins == 4321");
}

using UnusableFolderTest = test::GameTest;

TEST_F(UnusableFolderTest, IsToldInTheWindowAndThePlayerPlaysOn) {
    // The data folder's path names a plain file, so nothing can be created beneath it.
    settings.game.dataDir = folder.Write("sorrik", "a file where the folder should be");
    Play("wait 3; expect texts contains progress is not being kept; tap okayBtn; until MainMenuScreen");
}

TEST_F(SaveFileTest, OnlyTheSecretStoreHoldsTheToken) {
    SignIn("my-device-id");
    Upload();
    // Without a token the search below would match every file, because an empty string is found
    // anywhere.
    ASSERT_EQ(uploadsDone, 1);
    const std::string token = game::GameVariables::accessToken;
    driver->Quit();

    std::vector<std::string> holders;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder.Path())) {
        const std::string content = engine::ReadFile(entry).value_or("");
        if (content.find(token) != std::string::npos || content.find("my-device-id") != std::string::npos)
            holders.push_back(entry.path().filename());
    }
    EXPECT_THAT(holders, testing::ElementsAre("secrets.json"));
}

TEST_F(SaveFileTest, AFeedingHoldsToItsLastSecondAndOldStampsAreRepaired) {
    engine::WallClock::SetVirtual({2025, 6, 5, 10});
    // At 10:00, a stamp of 09:29:59 is 30 minutes and 1 second old and has run out, while 09:30 is
    // exactly 30 minutes old and still counts. The form without seconds stays last, as the check
    // after the loop reads the stamp that it left, now with its seconds.
    const std::pair<const char*, bool> cases[] = {{"", false},
                                                  {"soon", false},
                                                  {"09:29:59 05 June, 2025", false},
                                                  {"09:00:00 05 July, 2025", true},
                                                  {"09:30 05 June, 2025", true}};
    for (const auto& [stamp, active] : cases) {
        Profile().sorrikActivatedTime = stamp;
        EXPECT_EQ(Profile().IsSorrikActive(), active) << stamp;
    }
    EXPECT_EQ(Profile().sorrikActivatedTime, "09:30:00 05 June, 2025");
}

} // namespace
