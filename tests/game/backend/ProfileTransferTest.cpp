/*
 * Checks how the profile travels between device and server: what an upload sends, what a download
 * may overwrite and whose progress reaches which user. StartUpload leaves a request on its way
 * until Settle, so a test can change the profile in between, while Upload also gives the reply
 * time to arrive. The counters of finished and failed uploads tell how a transfer ended, and
 * OnServer shows the other side's view.
 */
#include "engine/saves/Preferences.h"
#include "engine/storage/Files.h"
#include "game/backend/BackendTest.h"
#include "game/backend/models/PowerUpModels.h"
#include "game/backend/modules/LoginModule.h"
#include "game/track/cities/EnvironmentManager.h"

namespace {

using engine::Preferences;
using game::GameplayRoadTheme;
using game::UserDetail;

// Begins with coins and a score because a blank profile would be restored from the server and not
// uploaded.
class ProfileTransferTest : public test::BackendTest {
protected:
    ProfileTransferTest() {
        Profile().coinCount = 700;
        Profile().highScore = 4000;
    }
};

TEST_F(ProfileTransferTest, WhatChangesWhileAnUploadIsOnItsWayIsKept) {
    SignIn();
    StartUpload();
    // The request has already left with 700, so the server gets that number while the device keeps
    // the newer 200.
    Profile().coinCount = 200;
    Profile().FeatherCount = 9;
    Settle();
    EXPECT_EQ(uploadsDone, 1);
    EXPECT_EQ(OnServer().total_coins, 700);
    EXPECT_EQ(Profile().coinCount, 200);
    EXPECT_EQ(Profile().FeatherCount, 9);

    Download();
    EXPECT_EQ(Profile().coinCount, 200) << "nor does a download undo what the server has not heard of";
}

TEST_F(ProfileTransferTest, AnUploadSavesFirst) {
    StartUpload();
    // Nothing has settled yet, so the save has to be on disk before any reply can arrive.
    EXPECT_THAT(engine::ReadFile(folder.Path() / SAVE_FILE).value(), testing::HasSubstr("\"coinCount\":700"));
}

TEST_F(ProfileTransferTest, ABlankProfileIsRestoredAndNeverUploaded) {
    Profile().FindCharacter(2)->is_character_unlocked = true;
    Profile().environmentDetails[GameplayRoadTheme::Riyadh] = true;
    SignIn();
    Upload();

    // Empties the profile. From here on an upload has to fetch the server's copy first, and if
    // that fails it must not send the blank one.
    UserDetail::GetInstance()->InitialiseUserDetail();
    Play("service backend fail");
    Upload();
    EXPECT_EQ(uploadsFailed, 1);
    Play("service backend ok");
    Upload();
    // The first upload and the restoring one count as done; the failed one in between does not.
    EXPECT_EQ(uploadsDone, 2);
    EXPECT_EQ(OnServer().total_coins, 700);
    EXPECT_EQ(Profile().coinCount, 700);
    EXPECT_TRUE(Profile().FindCharacter(2)->is_character_unlocked);
    EXPECT_TRUE(Profile().environmentDetails.at(GameplayRoadTheme::Riyadh));
}

TEST_F(ProfileTransferTest, OneUsersProgressStaysOutOfAnothersAccount) {
    SignIn("tablet");
    Upload();
    SignIn("phone");
    Profile().coinCount = 5;
    Profile().FindCharacter(2)->is_character_unlocked = true;
    game::EnvironmentManager::UnlockEnvironment(GameplayRoadTheme::Tabuk);
    game::EnvironmentManager::SelectCity(GameplayRoadTheme::Tabuk);
    Upload();

    // The profile in memory still belongs to the phone's user. The upload must bring back the
    // tablet's 700 coins and not send the 5 to that account.
    SignIn("tablet");
    Upload();
    EXPECT_EQ(Profile().coinCount, 700);
    EXPECT_FALSE(Profile().FindCharacter(2)->is_character_unlocked);
    EXPECT_FALSE(game::EnvironmentManager::IsUnlocked(GameplayRoadTheme::Tabuk));
    EXPECT_EQ(game::EnvironmentManager::SelectedCity(), GameplayRoadTheme::Jeddah);
    for (const game::UserLocationsDetail& city : OnServer().user_locations_detail)
        EXPECT_EQ(city.is_location_unlocked, city.location_id == static_cast<int>(GameplayRoadTheme::Jeddah));
}

TEST_F(ProfileTransferTest, APermanentPurchaseOutlastsALostUserButNotASignOut) {
    SignIn();
    Profile().isDoubleCoinPurChased = true;
    // The profile is not emptied before this new id, so it is the same player whose user was lost,
    // and the purchase stays. Emptying it first, as below, is a sign-out.
    SignIn("an id that was made anew");
    Upload();
    EXPECT_TRUE(Profile().isDoubleCoinPurChased);

    UserDetail::GetInstance()->InitialiseUserDetail();
    SignIn("the guest after a sign-out");
    Upload();
    EXPECT_FALSE(Profile().isDoubleCoinPurChased);
}

TEST_F(ProfileTransferTest, ALostFirstLoginReplyDoesNotCostTheFirstSession) {
    SignIn();
    // Zero means that the profile knows of no user although the server has created one, as after a
    // login whose reply got lost. The server's record is still empty and must not replace the 700
    // coins.
    Profile().userId = 0;
    Download();
    EXPECT_EQ(Profile().coinCount, 700);
    Upload();
    EXPECT_EQ(OnServer().high_score, 4000);
}

TEST_F(ProfileTransferTest, EachLampIsCountedOnce) {
    SignIn();
    // The first number counts bronze lamps and the third gold ones; the failed upload must leave
    // all three waiting.
    Preferences::SetString("LocalCollectedLamps", "3,2,1");
    Play("service backend fail");
    Upload();
    Play("service backend ok");
    StartUpload();
    Preferences::SetString("LocalCollectedLamps", "4,2,1");
    StartUpload();
    // Five gold lamps arrive after both uploads have started. The server has 4, 2 and 1 by then,
    // and 4,2,6 less that leaves 0,0,5 for the next time.
    Preferences::SetString("LocalCollectedLamps", "4,2,6");
    Settle();
    EXPECT_EQ(OnServer().bronze_lamp_count, 4);
    EXPECT_EQ(OnServer().gold_lamp_count, 1);
    EXPECT_EQ(Preferences::GetString("LocalCollectedLamps"), "0,0,5");
}

TEST_F(ProfileTransferTest, ASlowBackendStillGetsThere) {
    SignIn();
    Play("service backend slow");
    Upload();
    // Changed while the slow reply is still awaited, so the reply must not put the old total back.
    Play("set profile.coins 750");
    EXPECT_EQ(uploadsDone, 0);
    Play("wait 16; expect profile.coins == 750");
    EXPECT_EQ(uploadsDone, 1);
}

TEST_F(ProfileTransferTest, NoReplyHoweverWrongTouchesTheProfile) {
    SignIn();
    Upload();
    const engine::Json before = engine::ToJson(Profile());
    UseCannedServer();
    // From no body at all, through valid JSON of the wrong shape, to text that breaks off and an
    // error code. A responseCode of 1 alone does not make a reply usable.
    const char* const replies[] = {
        "",
        "<html>Log in to the hotel's network</html>",
        "null",
        R"({"responseCode":1})",
        R"({"responseCode":1,"responseMsg":[]})",
        R"({"responseCode":1,"responseMsg":{"user_id":31,"total_coins":"many"}})",
        R"({"responseCode":1,"responseMsg":{"user_id":99999}})",
        R"({"responseCode":1,"responseMsg":{"user_id":31,"total_c)",
        R"({"responseCode":500})",
    };
    for (const char* reply : replies) {
        canned.Answer(reply);
        Upload();
        Download();
        SignIn();
        EXPECT_EQ(engine::ToJson(Profile()).Dump(), before.Dump()) << reply;
    }
    // One failure for each reply: no upload ends silently and none is reported twice.
    EXPECT_EQ(uploadsFailed, std::ssize(replies));
}

TEST_F(ProfileTransferTest, PowerUpLevelsAreClampedAndAShortListIsIgnored) {
    game::PowerUpResponse reply;
    // Levels 0 and -3 rise to the lowest and give 8 like level 1, and 99 falls to the highest and
    // gives 25 like level 5. The fifth power-up has a scale of its own, hence 750.
    for (const int level : {0, -3, 2, 99, 4, 5, 1})
        reply.user_powerup_list.push_back({.powerup_level = level});
    UserDetail::GetInstance()->SetPowerupDetail(reply);
    // A reply without levels leaves those just set as they are.
    UserDetail::GetInstance()->SetPowerupDetail({});

    std::vector<float> durations;
    for (const game::Powerup& powerup : Profile().powerUps)
        durations.push_back(powerup.duration);
    EXPECT_THAT(durations, testing::ElementsAre(8, 8, 10, 25, 750, 25, 8));
}

} // namespace
