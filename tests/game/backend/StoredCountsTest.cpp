#include "engine/storage/Files.h"
#include "game/GameTest.h"
#include "game/backend/profile/UserDetail.h"

namespace {

using StoredCountsTest = test::GameTest;

TEST_F(StoredCountsTest, ACountBelowZeroReadsAsZeroAndTheRestOfTheProfileIsKept) {
    const char* const counts[] = {
        "coinCount", "FeatherCount",  "carpetCount",      "headStartCount", "magnetCount",
        "xp",        "goldLampCount", "maxOutAnyPowerup", "lifetimeCoins",  "lifetimeDistance"};
    // Only the disk is to bring the profile back.
    Play("until MainMenuScreen; net off; set profile.highScore 4321");
    driver->Quit();
    const std::filesystem::path save = folder.Path() / "User_data_7/userdata_1.dat";
    engine::Json profile = engine::Json::Parse(engine::ReadFile(save).value()).ValueOr({});
    for (const char* count : counts)
        profile.Set(count, -100);
    engine::WriteFile(save, profile.Dump());

    Play("relaunch; until MainMenuScreen; expect profile.highScore == 4321");
    const engine::Json loaded = engine::ToJson(game::UserDetail::Profile());
    for (const char* count : counts)
        EXPECT_EQ(loaded[count].AsReal(), 0) << count;
}

} // namespace
