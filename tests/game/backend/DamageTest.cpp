/*
 * Runs the game on damaged saved files, remote values and server replies, and checks that progress
 * survives and the screens keep working. Damage is a function from whole text to broken text,
 * passed in as the test parameter, so a suite runs once for each kind it lists. The shared fixture
 * first builds up progress that the server holds too, and after the damage it relaunches and
 * compares the profile with the same numbers. For replies, a relay between the game and a server
 * owned by the fixture rewrites what comes back.
 */
#include "engine/storage/Files.h"
#include "game/GameTest.h"
#include "game/backend/login/GooglePlayServices.h"
#include "game/backend/login/UserLogin.h"
#include "game/backend/profile/UserDetail.h"
#include "game/core/common/GameVariables.h"
#include "server/Server.h"
#include "support/CannedServer.h"

namespace game {
namespace {

namespace fs = std::filesystem;
using engine::Json;

// Keeps the names and swaps the types: an array without members becomes 7, another value without
// members becomes an array holding an empty array, and an object is rebuilt member by member.
Json WithWrongTypes(const Json& value) {
    if (value.Members().empty())
        return value.IsArray() ? Json(7) : Json::Array({Json::Array()});
    Json wrong;
    // These two keep their values at any depth, so a damaged reply still carries its outcome and
    // its user while everything beside them has the wrong type.
    for (const auto& [name, member] : value.Members())
        wrong.Set(name, name == "responseCode" || name == "user_id" ? member : WithWrongTypes(member));
    return wrong;
}

// Drops a quarter of the text and two bytes more, so 100 bytes keep 73. The minimum keeps the
// unsigned subtraction from wrapping: for a single byte, 2 would have to go, and only 1 does.
std::string CutShort(const std::string& whole) {
    return whole.substr(0, whole.size() - std::min<std::size_t>(whole.size(), 2 + whole.size() / 4));
}

std::string Emptied(const std::string&) {
    return "";
}

// Text that is no JSON, such as the SQLite database, falls back to an empty value and comes out as
// a tiny array.
std::string WrongTypes(const std::string& whole) {
    return WithWrongTypes(Json::Parse(whole).ValueOr({})).Dump();
}

/// A success that names the user and says nothing else.
std::string Hollow(const std::string& whole) {
    const Json user = Json::Parse(whole).ValueOr({})["responseMsg"]["user_id"];
    return Json::Object({{"responseCode", 1}, {"responseMsg", Json::Object({{"user_id", user}})}}).Dump();
}

// The name becomes part of the test's name through NameOf, and GoogleTest wants it unique within a
// suite and made of letters and digits.
struct Damage {
    const char* name;
    std::string (*apply)(const std::string& whole);
};

const Damage CUT_SHORT{"CutShort", CutShort}, EMPTIED{"Emptied", Emptied}, WRONG_TYPES{"WrongTypes", WrongTypes};

std::string NameOf(const testing::TestParamInfo<Damage>& info) {
    return info.param.name;
}

// Derived fixtures decide what gets damaged. The numbers that BecomeSeasonedPlayer writes are
// those that ExpectHomeWithProgress compares with, so the two must change together.
class DamageTest : public test::GameTest, public testing::WithParamInterface<Damage> {
protected:
    /// With a linked account, a best score, an upgrade and a permanent purchase, all of which the server has.
    void BecomeSeasonedPlayer() {
        LaunchAsReturningPlayer();
        Play("tap shopButton; wait 1; tap offerBtn; wait 2; tap premiumPackBtn; wait 0.2; tap sheetConfirmBtn; wait 1");
        Play("tap okayBtn; wait 1; home");
        // Set after the purchase, so the total is exactly 700 whatever the shopping did to it.
        Play("set profile.coins 700; set profile.highScore 4321");
        UserDetail::GetInstance()->UpdatePowerUp(PowerupType::CoinMagnet);
        // UpdatePowerUp raises the level; this list, filled by hand, names the upgrade that the
        // server has yet to hear of. 3 is the coin magnet.
        UserDetail::Profile().powerUpsUpgraded = {3};
        GooglePlayServices::GetInstance()->SignInFromSettings();
        Play("wait 0.1; tap sheetConfirmBtn; wait 1");
    }

    // Relaunches first, so that what is compared has been loaded anew and is not left over in
    // memory.
    void ExpectHomeWithProgress() {
        Play("relaunch; until MainMenuScreen; wait 1; expect screens lacks LoadingScreen");
        EXPECT_EQ(UserDetail::Profile().coinCount, 700);
        EXPECT_EQ(UserDetail::Profile().highScore, 4321);
        EXPECT_EQ(MagnetLevel(), 2);
        // The server believes only receipts, so a lost database forgets a purchase until the device tells it again.
        EXPECT_TRUE(UserDetail::Profile().isDoubleCoinPurChased || !serverKnowsThePurchase);
    }

    static int MagnetLevel() { return UserDetail::Profile().FindPowerup(PowerupType::CoinMagnet)->level; }

    // While true, the purchase has to be in the profile. False permits its absence but does not
    // demand it.
    bool serverKnowsThePurchase = true;
};

class DamagedFileTest : public DamageTest {
protected:
    // The game quits before the files are touched, so that it cannot write over the damage, and
    // again before they are searched. Each damaged text must then still exist somewhere, because a
    // player's broken file may hold the last copy of something.
    void LaunchWithDamageTo(const std::vector<fs::path>& files) {
        // at() throws on an empty list, so a test that found no files to damage fails instead of
        // passing with nothing tried.
        SCOPED_TRACE(files.at(0).filename());
        driver->Quit();
        std::map<fs::path, std::string> damaged;
        for (const fs::path& file : files)
            engine::WriteFile(file, damaged[file] = GetParam().apply(engine::ReadFile(file).value()));
        ExpectHomeWithProgress();
        driver->Quit();
        // Empty content leaves nothing worth setting aside. That is the rule for Emptied, and for
        // CutShort when a file has at most two bytes.
        for (const auto& [file, content] : damaged)
            EXPECT_TRUE(IsKept(file, content) || content.empty()) << file;
    }

    /// Where it was, or set aside beside it by any of the names that a second damage takes.
    static bool IsKept(const fs::path& file, const std::string& content) {
        if (engine::ReadFile(file) == content)
            return true;
        for (const fs::path& other : fs::directory_iterator(file.parent_path()))
            if (other.filename().string().starts_with(file.filename().string() + ".damaged") &&
                engine::ReadFile(other) == content)
                return true;
        return false;
    }
};

TEST_P(DamagedFileTest, IsKeptAndCostsNoProgress) {
    BecomeSeasonedPlayer();
    driver->Quit();
    const fs::path save = folder.Path() / "User_data_7/userdata_1.dat";
    const fs::path database = folder.Path() / "backend/backend.sqlite";
    const fs::path preferences = folder.Path() / "preferences.json";
    // Every other file that the game or a stand-in reads back; the lock, the log and the journals it only writes.
    std::vector<fs::path> others;
    for (const fs::path& file : fs::recursive_directory_iterator(folder.Path()))
        if (fs::is_regular_file(file) && file != save && file != preferences && file != database &&
            file.filename() != "lock" && file.extension() != ".log" && file.extension() != ".jsonl")
            others.push_back(file);

    // The save and the database are damaged in separate launches, because each is what the other
    // is restored from.
    LaunchWithDamageTo(others);
    LaunchWithDamageTo({save});
    LaunchWithDamageTo({database});
    serverKnowsThePurchase = false;
    // The save comes back from the server, which has had it all anew from the device.
    LaunchWithDamageTo({save});
    LaunchWithDamageTo({preferences});
}

TEST_P(DamagedFileTest, AnOfflineLaunchKeepsTheSaveForTheServerToReplace) {
    BecomeSeasonedPlayer();
    driver->Quit();
    const fs::path save = folder.Path() / "User_data_7/userdata_1.dat";
    const std::string damaged = GetParam().apply(engine::ReadFile(save).value());
    engine::WriteFile(save, damaged);
    // A whole run without the server gives the game every chance to write a new save over the
    // damaged one.
    Play("net off; relaunch; until MainMenuScreen; wait 1; start; auto 5; until ResultScreen 300; wait 3");
    driver->Quit();
    EXPECT_TRUE(IsKept(save, damaged) || damaged.empty());

    // The check wants exactly 700 coins, so the profile has to be the server's and not the one
    // that the offline run built up.
    Play("net on");
    ExpectHomeWithProgress();
}

INSTANTIATE_TEST_SUITE_P(, DamagedFileTest, testing::Values(CUT_SHORT, EMPTIED, WRONG_TYPES), NameOf);

using DamagedRemoteValuesTest = DamageTest;

TEST_P(DamagedRemoteValuesTest, BreakNoScreen) {
    LaunchAsReturningPlayer();
    const Json shipped = engine::LoadJsonAsset("settings/remote_config.json");
    Json values;
    // The values are damaged one by one, not the file as a whole, so the file still parses and
    // each key arrives with a string of broken text.
    for (const auto& [key, value] : shipped.Members())
        values.Set(key, GetParam().apply(value.Dump()));
    engine::WriteFile(folder.Path() / "services/config.json", values.Dump());
    Play("relaunch; veteran popups; set profile.coins 40000; monkey 300; start; auto 10");
    // After 300 random steps the amounts cannot be foretold, so the test asks only that none has
    // gone below zero.
    Play("expect profile.coins >= 0; expect profile.feathers >= 0; expect profile.carpets >= 0");
}

INSTANTIATE_TEST_SUITE_P(, DamagedRemoteValuesTest, testing::Values(CUT_SHORT, EMPTIED, WRONG_TYPES), NameOf);

// The game talks to the relay, which forwards to the backend and may damage the body on its way
// back. Calling DamageReplies again changes which requests are hit while the game goes on running.
class DamagedReplyTest : public DamageTest {
protected:
    DamagedReplyTest() {
        settings.game.endpoint = relay.Url();
        // No reply is hit at first, so BecomeSeasonedPlayer works against an intact server.
        DamageReplies([](const std::string&) { return false; });
    }
    // Members of this class are destroyed before those of its base, so the game has to end here,
    // while the relay and the backend still exist.
    ~DamagedReplyTest() override { driver.reset(); }

    void DamageReplies(bool (*isHit)(const std::string& request)) {
        relay.Relay(backend.Endpoint(), [isHit, apply = GetParam().apply](const auto& request, const auto& body) {
            return isHit(request) ? apply(body) : body;
        });
    }

    // Declared before the relay, which is therefore destroyed first and does not outlive the
    // server it forwards to.
    server::Server backend{server::Settings::ForThisBuild(folder.Path() / "backend")};
    test::CannedServer relay;
};

TEST_P(DamagedReplyTest, LeavesTheProfileAloneAndNoTokenInTheLog) {
    BecomeSeasonedPlayer();
    const std::string token = GameVariables::accessToken;
    DamageReplies([](const std::string&) { return true; });
    ExpectHomeWithProgress();
    EXPECT_THAT(engine::ReadFile(folder.Path() / "sorrik.log").value(), testing::Not(testing::HasSubstr(token)));

    // Login replies now pass intact and the others are broken, so the game gets past the login and
    // meets the damage in the requests that follow.
    DamageReplies([](const std::string& request) { return request.find("user.login") == std::string::npos; });
    ExpectHomeWithProgress();
    Play("start");
    EXPECT_TRUE(UserLogin::IsLoggedIn);
}

TEST_P(DamagedReplyTest, ARunAndAPurchaseAreKeptAndPaidOnce) {
    BecomeSeasonedPlayer();
    DamageReplies([](const std::string&) { return true; });
    Play("relaunch; until MainMenuScreen; wait 1; start; auto 5; until ResultScreen 300; wait 3; home");
    const int afterRun = UserDetail::Profile().coinCount;
    EXPECT_GE(afterRun, 700);
    Play("tap addCoinsButton; wait 3; tap coinPackBtn; wait 0.2; tap sheetConfirmBtn; wait 2");

    DamageReplies([](const std::string&) { return false; });
    Play("relaunch; until MainMenuScreen; wait 3");
    // The pack is worth 5000 coins. It was bought while the replies were damaged and has to be
    // paid once they are whole; the second relaunch below would show a second payment.
    EXPECT_EQ(UserDetail::Profile().coinCount, afterRun + 5000);
    EXPECT_EQ(UserDetail::Profile().highScore, 4321);
    Play("relaunch; until MainMenuScreen; wait 3");
    EXPECT_EQ(UserDetail::Profile().coinCount, afterRun + 5000);
}

TEST_P(DamagedReplyTest, NoScreenBreaksOnThem) {
    BecomeSeasonedPlayer();
    DamageReplies([](const std::string&) { return true; });
    Play("relaunch; monkey 400; start");
    DamageReplies([](const std::string&) { return false; });
    Play("relaunch; start");
    // Random input may have bought upgrades or beaten the score, so more is fine and less is a
    // loss.
    EXPECT_GE(MagnetLevel(), 2);
    EXPECT_GE(UserDetail::Profile().highScore, 4321);
}

using MissedDownloadTest = DamagedReplyTest;

TEST_P(MissedDownloadTest, PowerUpsThatARestoreMissedFollowAtTheNextLogin) {
    BecomeSeasonedPlayer();
    driver->Quit();
    // Without the local save, the relaunch has to restore the profile from the server, and only
    // the replies about power-ups are broken.
    engine::RemoveFile(folder.Path() / "User_data_7");
    DamageReplies([](const std::string& request) { return request.find("user.powerups") != std::string::npos; });
    Play("relaunch; until MainMenuScreen; wait 1; expect profile.coins == 700");
    ASSERT_LT(MagnetLevel(), 2);

    // Another power-up's upgrade is waiting to be sent, and the magnet's missed level has to
    // arrive all the same.
    UserDetail::Profile().powerUpsUpgraded = {1};
    DamageReplies([](const std::string&) { return false; });
    ExpectHomeWithProgress();
}

// Hollow builds a server reply, so it is listed only here and not for files or remote values.
INSTANTIATE_TEST_SUITE_P(, DamagedReplyTest, testing::Values(CUT_SHORT, EMPTIED, WRONG_TYPES, Damage{"Hollow", Hollow}),
                         NameOf);
// The alias runs the same fixture under a second suite name, which lets it have a list of damages
// of its own.
INSTANTIATE_TEST_SUITE_P(, MissedDownloadTest, testing::Values(CUT_SHORT), NameOf);

} // namespace
} // namespace game
