/*
 * Checks whom a login or a link leads to, which requests are refused, and what the backend does
 * with the files it finds in its folder. Requests go out under the fixture's current identity,
 * which SignIn and Become replace, so the order of the calls decides who is asking. The tests
 * about files stop the backend, arrange the folder, and start it again with Restart on
 * settings.dataDir. They then ask for a known guest to see whether the database was kept, and
 * compare bytes and permissions to see whether a file that is not the backend's was left alone.
 */
#include "server/ServerTest.h"

#include "engine/storage/Files.h"
#include "engine/storage/FolderLock.h"
#include "server/Database.h"
#include "support/OtherUser.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

namespace {

// Takes a string and not a char, because a letter such as "ر" is two bytes long.
std::string Repeated(const std::string& piece, int times) {
    std::string whole;
    for (int time = 0; time < times; ++time)
        whole += piece;
    return whole;
}

/// For as long as it lives, it stands between SQLite and the files, and notes the permissions of each file of a
/// database at the moment that SQLite has opened it: after that, the backend could no longer make up for them.
class OpeningsSeen {
public:
    // Copies SQLite's default file layer and changes two of its members, so everything but the
    // opening works as before. Registering the copy with 1 makes it the default for databases
    // opened from now on.
    OpeningsSeen() : real(sqlite3_vfs_find(nullptr)), watching(*real) {
        // SQLite calls a plain function that knows no object, so the object is reached through
        // this static pointer. There can therefore be one watcher at a time.
        seen = this;
        watching.zName = "watching";
        watching.xOpen = &Open;
        sqlite3_vfs_register(&watching, 1);
    }
    // SQLite keeps the address of the member, and the static pointer that of the object, so a copy
    // would be reached by neither.
    OpeningsSeen(const OpeningsSeen&) = delete;
    ~OpeningsSeen() {
        // The real layer becomes the default again before the pointer is cleared. Connections
        // opened under the watch still refer to it, so they have to be closed before this runs.
        sqlite3_vfs_unregister(&watching);
        sqlite3_vfs_register(real, 1);
        seen = nullptr;
    }

    /// In octal, by file name.
    std::map<std::string, std::string> modes;

private:
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        // The real layer gets itself as the first argument and not the copy, as it would without
        // the watch.
        const int result = seen->real->xOpen(seen->real, name, file, flags, outFlags);
        // SQLite passes no name for some temporary files, and a failed opening leaves nothing to
        // look at. If a file is opened again, its later permissions replace the earlier ones.
        if (name && result == SQLITE_OK)
            seen->modes[std::filesystem::path(name).filename()] =
                fmt::format("{:o}", static_cast<int>(std::filesystem::status(name).permissions()));
        return result;
    }

    static inline OpeningsSeen* seen = nullptr;
    // Must stay declared before the copy below, which is initialized from it: members are
    // initialized in the order of their declaration.
    sqlite3_vfs* real;
    sqlite3_vfs watching;
};

class AccountsTest : public test::ServerTest {
protected:
    /// Stops the backend and empties its folder, for a case to make what the backend is to find there.
    void EmptyFolder() {
        // Stopped first, as a running backend has its files open in the folder that is about to
        // go.
        backend.reset();
        engine::RemoveFile(folder.Path());
        std::filesystem::create_directory(folder.Path());
    }
    /// A game-services account comes with the services' token for it, unless the test gives another.
    Reply Link(const char* type, const std::string& account, const char* force = "0", const char* linkType = "0",
               std::optional<std::string> token = std::nullopt) {
        // For type "3" the tests pass a whole social token as the account, as the answer's
        // facebook_id then shows the id in it.
        return Get("user.linkAccount", {{"type", type},
                                        {"account_id", account},
                                        {"games_token", token.value_or(GamesToken(account))},
                                        {"force_link", force},
                                        {"link_type", linkType}});
    }
    /// From that device and with its push token, but with no identity: the device alone vouches for the installation.
    Reply GoogleLogin(const char* account, const std::string& device, std::optional<std::string> token = std::nullopt) {
        // The last two fields replace the identity that the request would otherwise carry, so the
        // login cannot lean on whoever signed in before.
        return Get("user.login", {{"type", "1"},
                                  {"google_id", account},
                                  {"games_token", token.value_or(GamesToken(account))},
                                  {"device_id", device},
                                  {"android_push_token", "push-" + device},
                                  {"user_id", "0"},
                                  {"access_token", ""}});
    }
};

TEST_F(AccountsTest, AGuestIsFoundAgainAndOldTokensStayValid) {
    const Reply first = SignIn();
    EXPECT_EQ(first["new_user"], true);
    Restart();
    const Reply second = SignIn();
    EXPECT_EQ(second["new_user"], false);
    EXPECT_EQ(second["user_id"], first["user_id"]);
    // Goes back to the first token although a later sign-in gave out another, and after a restart
    // too.
    Become(first);
    EXPECT_EQ(Get("user.getDetail").code, 1);
}

TEST_F(AccountsTest, RequestsAreCheckedBeforeTheyRun) {
    // The stranger signs in first, so that the sign-in after it leaves the requests with the
    // guest's own identity.
    const std::string strangersToken = *SignIn("tablet")["access_token"].AsText();
    SignIn();
    // Each row changes a request that is otherwise in order, so the code tells which check
    // answered. No identity at all gives 202, while an id with a wrong or empty token gives 204.
    // An id that is not a number is refused as such with 210. The last three rows lack the type,
    // the device id and the games id.
    const std::tuple<const char*, Fields, int> cases[] = {
        {"user.getDetail", {{"applicationKey", "00000"}}, 202},
        {"user.getDetail", {{"user_id", "0"}, {"access_token", ""}}, 202},
        {"user.getDetail", {{"access_token", strangersToken}}, 204},
        {"user.getDetail", {{"access_token", ""}}, 204},
        {"user.getDetail", {{"user_id", "1 OR 1=1"}}, 210},
        {"user.delete", {}, 201},
        {"debug.addResource", {{"debug_coins", "5"}}, 201},
        {"user.login", {}, 207},
        {"user.login", {{"type", "4"}, {"device_id", ""}}, 208},
        {"user.login", {{"type", "1"}}, 228},
    };
    for (const auto& [method, fields, code] : cases)
        EXPECT_EQ(Get(method, fields).code, code) << method;
}

TEST_F(AccountsTest, TheDatabaseHoldsNoCredentials) {
    const std::string token = *SignIn("a-secret-device")["access_token"].AsText();
    const std::string social = SocialToken("77");
    EXPECT_EQ(Link("3", social)["facebook_id"], "77");
    // Stopping the backend folds the log into the main file. While it runs, new rows may be in the
    // log alone, and the search below would miss them.
    backend.reset();
    const std::string database = engine::ReadFile(folder.Path() / "backend.sqlite").value();
    // Shows that the rows did reach the file, without which the absences below would prove
    // nothing.
    EXPECT_NE(database.find("Guest"), std::string::npos);
    // Of the social token only what follows the dot is looked for: the id before it, here 77,
    // belongs to the account and is no secret.
    for (const std::string& secret : {token, std::string("a-secret-device"), social.substr(social.find('.') + 1)})
        EXPECT_EQ(database.find(secret), std::string::npos) << secret;
}

TEST_F(AccountsTest, AGoogleLoginLeadsBackToTheInstallationsGuestWhoThenLinks) {
    const Json guest = SignIn()["user_id"];
    // The same device vouches here, as the account is not linked yet. After the link the account
    // itself leads to the guest, even from the tablet.
    EXPECT_EQ(GoogleLogin("g1", "phone")["user_id"], guest);
    EXPECT_EQ(Link("1", "g1")["google_id"], "g1");
    EXPECT_EQ(GoogleLogin("g1", "tablet")["user_id"], guest);
    // Once linked, the device id alone no longer opens the account and begins a new guest.
    EXPECT_EQ(SignIn()["new_user"], true) << "signing out must not return the linked user";
}

TEST_F(AccountsTest, AGuestIsHandedOnOnlyToALoginFromItsOwnInstallation) {
    const std::string strangersToken = *SignIn("tablet")["access_token"].AsText();
    const Reply guest = SignIn();
    const std::string guestId = *guest["user_id"].AsText();
    const auto social = [](const std::string& token) {
        return Fields{{"type", "3"}, {"facebook_access_token", token}};
    };
    // A name, the login, and what it brings along as proof. All five also carry the guest's push
    // token, which must not be enough to be handed the guest.
    const std::tuple<const char*, Fields, Fields> strangers[] = {
        {"a games id",
         {{"type", "1"}, {"google_id", "g9"}, {"games_token", GamesToken("g9")}},
         {{"device_id", "tablet"}}},
        {"a social token", social(SocialToken("91")), {{"device_id", "tablet"}}},
        {"a forged social token", social("92.forged"), {{"device_id", "tablet"}}},
        {"no device", social(SocialToken("93")), {}},
        {"the guest's id with another's token",
         social(SocialToken("94")),
         {{"user_id", guestId}, {"access_token", strangersToken}}},
    };
    const auto withPhonesPushToken = [](Fields fields, Fields proof) {
        // Insert leaves keys alone that are already there. A row that brings an id and a token
        // keeps them, and the others get the empty identity "0". Fields are taken by value because
        // merge changes both maps.
        fields.merge(proof);
        fields.insert({{"android_push_token", "push-phone"}, {"user_id", "0"}, {"access_token", ""}});
        return fields;
    };
    for (const auto& [name, fields, proof] : strangers) {
        SCOPED_TRACE(name);
        // The guest signs in again before each login, so that every row starts from the same owner
        // of the push token.
        SignIn();
        const Reply login = Get("user.login", withPhonesPushToken(fields, proof));
        // The login itself succeeds, even with a forged social token, but it must lead to another
        // user than the guest.
        EXPECT_EQ(login.code, 1);
        EXPECT_NE(login["user_id"], guest["user_id"]);
    }
    // The guest's own identity vouches for the installation as well as its device does.
    SignIn();
    const Fields guestsIdentity{{"user_id", guestId}, {"access_token", *guest["access_token"].AsText()}};
    EXPECT_EQ(Get("user.login", withPhonesPushToken(social(SocialToken("95")), guestsIdentity))["user_id"],
              guest["user_id"]);
}

TEST_F(AccountsTest, AStrangerWhoKnowsAGuestsPushTokenNeitherTakesItNorLeadsTheGuestAway) {
    const std::pair<const char*, Fields> strangers[] = {
        {"a social login", {{"type", "3"}, {"facebook_access_token", SocialToken("91")}}},
        {"a guest's login", {{"type", "4"}}},
    };
    // Two strangers and two kinds of proof make four rounds. Each has a phone and a guest of its
    // own, phone1 to phone4, so no round inherits what an earlier one changed.
    int guests = 0;
    for (const auto& [name, strangersLogin] : strangers)
        for (const bool byDevice : {true, false}) {
            SCOPED_TRACE(fmt::format("{}, then the guest's own {}", name, byDevice ? "device" : "identity"));
            const std::string phone = fmt::format("phone{}", ++guests);
            const Reply guest = SignIn(phone);
            // Copied at once, because the tablet's sign-in on the next line replaces the fixture's
            // identity.
            const Fields guestsIdentity = identity;
            SignIn("tablet");
            // The stranger sends its own device with the guest's push token. This must neither
            // return the guest nor spoil the guest's own login below.
            Fields stolen = strangersLogin;
            stolen.insert({{"device_id", "tablet"}, {"android_push_token", "push-" + phone}});
            EXPECT_NE(Get("user.login", stolen)["user_id"], guest["user_id"]);

            // Exactly one proof is given each time: by device the identity is empty, and by
            // identity the device is one not seen before. The account is new in each round too, so
            // it cannot be what leads to the guest.
            identity = byDevice ? Fields{{"user_id", "0"}, {"access_token", ""}} : guestsIdentity;
            const std::string account = "g" + phone;
            const Reply own = Get("user.login", {{"type", "1"},
                                                 {"google_id", account},
                                                 {"games_token", GamesToken(account)},
                                                 {"device_id", byDevice ? phone : "another-phone"},
                                                 {"android_push_token", "push-" + phone}});
            EXPECT_EQ(own["user_id"], guest["user_id"]);
        }
}

TEST_F(AccountsTest, ATakenAccountGoesWhereThePlayerChooses) {
    const Json owner = GoogleLogin("g1", "tablet")["user_id"];
    SignIn();
    // Without force, a link to an account that has an owner changes nothing and reports 243, which
    // leaves the choice to the player.
    EXPECT_EQ(Link("1", "g1").code, 243);
    // With force, link type 1 moves the player over to the account's owner, so the account still
    // leads to the owner afterwards.
    EXPECT_EQ(Link("1", "g1", "1", "1")["user_id"], owner);
    EXPECT_EQ(GoogleLogin("g1", "phone")["user_id"], owner);

    const Json newcomer = SignIn("laptop")["user_id"];
    // Link type 0 goes the other way: the player stays who they are and takes the account along,
    // so the next login with it finds the newcomer.
    EXPECT_EQ(Link("1", "g1", "1", "0")["user_id"], newcomer);
    EXPECT_EQ(GoogleLogin("g1", "laptop")["user_id"], newcomer);
}

TEST_F(AccountsTest, TheSocialRewardIsDueOnce) {
    SignIn();
    const Reply first = Link("3", SocialToken("77"));
    EXPECT_EQ(first["facebook_id"], "77");
    // The reward is due for the first link alone. The three later ones are the same account again,
    // another account of the same user, and the same account with another user. It is therefore
    // remembered for the user as well as for the account.
    EXPECT_EQ(first["new_fb_id"], true);
    EXPECT_EQ(Link("3", SocialToken("77"))["new_fb_id"], false);
    EXPECT_EQ(Link("3", SocialToken("78"))["new_fb_id"], false);
    EXPECT_EQ(SignIn()["new_user"], false) << "a guest with only a social account still starts by the device id";
    SignIn("tablet");
    EXPECT_EQ(Link("3", SocialToken("77"))["new_fb_id"], false);
}

TEST_F(AccountsTest, AForgedSocialTokenReachesNobodysAccount) {
    SignIn("tablet");
    const Json owner = Link("3", SocialToken("77"))["user_id"];
    // Kept so that the test can return as the owner at the end and compare what the owner sees
    // with what was there before.
    const Fields ownersIdentity = identity;
    const Json before = Get("user.getDetail").data;

    SignIn();
    // A wrong ending, no ending at all, and a dot with nothing after it. Each of them names the
    // owner's real id 77.
    for (const char* forged : {"77.forged", "77", "77."}) {
        SCOPED_TRACE(forged);
        EXPECT_NE(Get("user.login", {{"type", "3"}, {"facebook_access_token", forged}})["user_id"], owner);
        // Both link types are tried with force, since one would move the caller to the owner and
        // the other would take the account away.
        for (const char* linkType : {"0", "1"}) {
            const Reply link = Link("3", forged, "1", linkType);
            EXPECT_NE(link["user_id"], owner);
            EXPECT_NE(link["facebook_id"], "77");
        }
    }
    identity = ownersIdentity;
    EXPECT_EQ(Get("user.getDetail").data, before);
    // The genuine token must still work, or the test would also pass if nobody reached the account
    // any more.
    EXPECT_EQ(Get("user.login", {{"type", "3"}, {"facebook_access_token", SocialToken("77")}})["user_id"], owner);
}

TEST_F(AccountsTest, ABareOrForgedGamesIdReachesNobodysAccount) {
    const Json owner = GoogleLogin("g1", "tablet")["user_id"];
    const Fields ownersIdentity = identity;
    const Json before = Get("user.getDetail").data;

    const Json stranger = SignIn()["user_id"];
    // No token, the bare id, a wrong ending, and a genuine token that belongs to another id. The
    // last one shows that the token is compared with the id it comes with and not just checked by
    // itself.
    for (const std::string& forged : {std::string(), std::string("g1"), std::string("g1.forged"), GamesToken("g2")}) {
        SCOPED_TRACE(forged);
        const Reply login = GoogleLogin("g1", "phone", forged);
        // Unlike a forged social token, which ends in another account, a bad games token refuses
        // the whole login with 202 and names no user.
        EXPECT_EQ(login.code, 202);
        EXPECT_TRUE(login["user_id"].IsNull());
        for (const char* type : {"1", "2"})
            for (const char* linkType : {"0", "1"})
                EXPECT_EQ(Link(type, "g1", "1", linkType, forged).code, 202);
    }
    // None of the refused requests changed who the caller is. The owner's details are compared
    // after that.
    EXPECT_EQ(Get("user.getDetail")["user_id"], stranger);
    identity = ownersIdentity;
    EXPECT_EQ(Get("user.getDetail").data, before);
    EXPECT_EQ(GoogleLogin("g1", "tablet")["user_id"], owner);
}

TEST_F(AccountsTest, AGamesIdWithDotsInItIsTakenWithItsToken) {
    const Json guest = SignIn()["user_id"];
    // A token is the id, a dot and a signature, so an id with dots can be told from its signature
    // only at the last dot.
    EXPECT_EQ(Link("1", "a.b.c")["google_id"], "a.b.c");
    EXPECT_EQ(GoogleLogin("a.b.c", "tablet")["user_id"], guest);
    // A token for part of the id must not open the whole, nor the other way round. If the id ended
    // at the first dot, the token of a.b.c would pass for one of a.
    EXPECT_EQ(GoogleLogin("a.b.c", "phone", GamesToken("a.b")).code, 202);
    EXPECT_EQ(GoogleLogin("a", "phone", GamesToken("a.b.c")).code, 202);
}

TEST_F(AccountsTest, ADamagedDatabaseOrOneOfAnotherLayoutIsSetAside) {
    // Gives back a function that makes the database when it is called. The connection closes at
    // the end of that call, so it is gone before the backend opens the file.
    const auto makeOther = [this](const char* script) {
        return [this, script] {
            server::Database other(folder.Path() / "backend.sqlite");
            other.RunScript(script);
        };
    };
    // The second and third are sound SQLite files, so they have to be told by their tables. Tables
    // and indexes share their names in SQLite, so an index called tokens keeps a table of that
    // name from being made. Opening a pipe can wait without end for the other side, so the last
    // case would hang if the file were opened before its kind was known.
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"damaged", [this] { folder.Write("backend.sqlite", std::string(5000, 'x')); }},
        {"other columns", makeOther("CREATE TABLE users (id INTEGER PRIMARY KEY, nickname TEXT)")},
        {"an index in a table's place", makeOther("CREATE TABLE t (a); CREATE INDEX tokens ON t (a)")},
        {"a pipe", [this] { ASSERT_EQ(mkfifo((folder.Path() / "backend.sqlite").c_str(), 0600), 0); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        EmptyFolder();
        make();
        Restart();
        EXPECT_EQ(SignIn().code, 1);
        EXPECT_EQ(Get("user.getDetail").code, 1);
        // The file is renamed and not deleted, so its owner can still look into it.
        EXPECT_TRUE(engine::FileExists(folder.Path() / "backend.sqlite.damaged"));
    }
}

TEST_F(AccountsTest, ADatabaseThatCannotBeSetAsideToBeginAfreshStopsTheBackendAndIsLeftAsItWas) {
    namespace fs = std::filesystem;
    const fs::path file = folder.Path() / "backend.sqlite";
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"damaged", [this] { folder.Write("backend.sqlite", std::string(5000, 'x')); }},
        {"of another layout",
         [&file] { server::Database(file).RunScript("CREATE TABLE users (id INTEGER PRIMARY KEY, nickname TEXT)"); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        EmptyFolder();
        make();
        // A folder takes each of the names that the file could be set aside as, and no file is renamed over one.
        fs::create_directory(file.string() + ".damaged");
        // Together with the one above, these folders take all nine names.
        for (int copy = 2; copy <= 9; ++copy)
            fs::create_directory(fmt::format("{}.damaged{}", file.string(), copy));
        const auto before = engine::ReadFile(file);
        // The start must fail with this very reason. Beginning afresh over the file would lose
        // what is in it.
        EXPECT_THAT([this] { Restart(); },
                    testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("cannot be set aside")));
        // What a backend that went on anyway would have written is in the file once it has stopped.
        backend.reset();
        // Compared inside EXPECT_TRUE, so a failure prints the message and not thousands of bytes.
        EXPECT_TRUE(engine::ReadFile(file) == before) << "the backend wrote into the file";
    }
}

TEST_F(AccountsTest, ABackupByHardLinksOfARunningBackendKeepsItsDatabase) {
    namespace fs = std::filesystem;
    // Not the first, whose id a new database would give again.
    SignIn("tablet");
    const Json guest = SignIn()["user_id"];
    const fs::path backup = folder.Path() / "backup";
    fs::create_directory(backup);
    {
        // Another connection keeps the log and its index from being folded in and removed as the backend stops.
        const server::Database holding(folder.Path() / "backend.sqlite");
        // A hard link is a second name for the same file, so a file having two names must not by
        // itself count against a database. The log is linked as well, since it may hold rows that
        // the main file does not have yet.
        for (const char* file : {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm"})
            fs::create_hard_link(folder.Path() / file, backup / file);
        // The backend stops here and starts again on the backup, where the guest must be found
        // with the same id.
        backend.reset();
        settings.dataDir = backup;
        Restart();
        EXPECT_EQ(SignIn()["user_id"], guest);
        backend.reset();
    }
    // Nothing may have been set aside: the linked files are the backend's own and were to be used.
    for (const fs::directory_entry& entry : fs::directory_iterator(backup))
        EXPECT_THAT(entry.path().filename().string(), testing::Not(testing::HasSubstr(".damaged")));
}

TEST_F(AccountsTest, PlayOnADatabaseOrJournalsWithOtherNamesLeavesThemAsTheyWere) {
    namespace fs = std::filesystem;
    const std::pair<const char*, std::vector<std::string>> cases[] = {
        {"the database and its journals", {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm"}},
        // As a stop between putting the copy in the database's place and removing the journals leaves them.
        {"only its journals", {"backend.sqlite-wal", "backend.sqlite-shm"}},
    };
    // The files in the list are shared with the backup, and the others are copied. The backup thus
    // holds all three in both cases, but only writes to a shared file could reach it.
    for (const auto& [name, linked] : cases) {
        SCOPED_TRACE(name);
        EmptyFolder();
        Restart();
        SignIn("tablet");
        const Json guest = SignIn()["user_id"];
        const fs::path backup = folder.Path() / "backup";
        fs::create_directory(backup);
        // Another connection keeps the log and its index from being folded in and removed as the backend stops, so
        // that the guest is in the log alone.
        const server::Database holding(folder.Path() / "backend.sqlite");
        backend.reset();
        for (const std::string file : {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm"})
            if (std::ranges::count(linked, file))
                fs::create_hard_link(folder.Path() / file, backup / file);
            else
                fs::copy_file(folder.Path() / file, backup / file);
        // The log's index is only ever what its readers make of the log.
        const auto backupsBytes = [&backup] {
            return std::pair(engine::ReadFile(backup / "backend.sqlite"),
                             engine::ReadFile(backup / "backend.sqlite-wal"));
        };
        const auto before = backupsBytes();
        Restart();
        EXPECT_EQ(SignIn()["user_id"], guest);
        // A further sign-in makes the backend write. If its files were still the ones in the
        // backup, the bytes would now differ.
        SignIn("laptop");
        EXPECT_TRUE(backupsBytes() == before) << "the backup changed with the folder";
        // Stops before the next round empties the folder, and while the other connection is still
        // open.
        backend.reset();
    }
}

TEST_F(AccountsTest, TheJournalsOfAnotherDatabaseGoAsideWithIt) {
    namespace fs = std::filesystem;
    const fs::path notes = folder.Path() / "notes.sqlite";
    // It stays open, so that what it holds stays in its log.
    server::Database theirs(notes);
    theirs.RunScript("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
    const auto notesBytes = [&notes] {
        return std::pair(engine::ReadFile(notes), engine::ReadFile(notes.string() + "-wal"));
    };
    // Read while the other connection is open, so the row is in the log and both files matter to
    // the comparison.
    const auto before = notesBytes();
    backend.reset();
    // The empty suffix stands for the database itself. The old file has to go first, as a hard
    // link cannot be made over an existing name.
    for (const char* suffix : {"", "-wal", "-shm"}) {
        engine::RemoveFile(folder.Path() / ("backend.sqlite" + std::string(suffix)));
        fs::create_hard_link(notes.string() + suffix, folder.Path() / ("backend.sqlite" + std::string(suffix)));
    }
    // All three names now lead to another program's open database. The backend has to move them
    // away together: a foreign log beside a new database would not belong to it.
    Restart();
    EXPECT_EQ(SignIn().code, 1);
    EXPECT_EQ(Get("user.getDetail").code, 1);
    EXPECT_TRUE(notesBytes() == before) << "the backend wrote into the notes";
    // Read through the connection that was open all along, which shows that the notes can still be
    // used and not just that their bytes are the same.
    EXPECT_EQ(theirs.First("SELECT text FROM notes").Text("text"), "mine");
}

TEST_F(AccountsTest, AHardLinkToADatabaseThatIsNotTheBackendsIsSetAsideAndTheFileLeftAsItWas) {
    namespace fs = std::filesystem;
    // A vector, because the second case is added for the superuser alone. Each function makes a
    // database and returns its path, and the loop then links it into the backend's place.
    std::vector<std::pair<const char*, std::function<fs::path()>>> cases = {
        {"one of other tables",
         [this] {
             const fs::path notes = folder.Path() / "notes.sqlite";
             server::Database(notes).RunScript("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
             return notes;
         }},
    };
    // Only the superuser can give a file away.
    const bool superuser = geteuid() == 0;
    if (superuser)
        cases.emplace_back("another user's backend", [this] {
            // Runs a real backend in a folder of its own, so that the tables are right and the
            // owner is all that differs. The data folder is set back before the file is given
            // away.
            const fs::path theirs = folder.Path() / "theirs";
            settings.dataDir = theirs;
            Restart();
            SignIn();
            backend.reset();
            settings.dataDir = folder.Path();
            EXPECT_EQ(chown((theirs / "backend.sqlite").c_str(), 65534, 65534), 0);
            return theirs / "backend.sqlite";
        });
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        backend.reset();
        engine::RemoveFile(folder.Path() / "backend.sqlite");
        // What the round before set aside must go, or the check for it below would pass without
        // anything having happened.
        engine::RemoveFile(folder.Path() / "backend.sqlite.damaged");
        const fs::path target = make();
        // Mode 640 differs from the 600 that the backend gives its own files, so a change made
        // through the link would show.
        fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
        const auto before = engine::ReadFile(target);
        fs::create_hard_link(target, folder.Path() / "backend.sqlite");
        Restart();
        EXPECT_EQ(SignIn().code, 1);
        EXPECT_TRUE(engine::FileExists(folder.Path() / "backend.sqlite.damaged"));
        EXPECT_EQ(engine::ReadFile(target), before);
        EXPECT_EQ(fs::status(target).permissions(),
                  fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    }
    // Said at the end, after the other case has run, so that the report shows which one was left
    // out.
    if (!superuser)
        GTEST_SKIP() << "Not run: a hard link to another user's backend, for only the superuser can give a file away";
}

TEST_F(AccountsTest, AStrangersLinkThatCannotBeSetAsideInASharedFolderStopsTheBackendAndChangesNothing) {
    namespace fs = std::filesystem;
    const passwd* const player = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    if (!player)
        GTEST_SKIP()
            << "Not run: a stranger's symbolic link and hard link in a shared folder with the sticky bit, which "
               "must stop the backend; only the superuser can give a link away, and a user \"nobody\" must "
               "play";
    // An owner who is neither the superuser nor the player.
    constexpr uid_t STRANGER = 1;
    backend.reset();
    // So that the player reaches what is made inside.
    chmod(folder.Path().c_str(), 0711);
    const fs::path shared = folder.Path() / "shared";
    const fs::path file = shared / "backend.sqlite";
    // Makes a sound database, gives it to the owner, and lets everybody read it, so that the link
    // is refused for what it is and not because the file cannot be read.
    const auto notesOf = [](const fs::path& notes, uid_t owner) {
        server::Database(notes).RunScript("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
        EXPECT_EQ(chown(notes.c_str(), owner, owner), 0);
        chmod(notes.c_str(), 0644);
        return notes;
    };
    const std::pair<const char*, std::function<fs::path()>> cases[] = {
        {"a symbolic link to the player's own file",
         [&] {
             const fs::path notes = notesOf(folder.Path() / "players.sqlite", player->pw_uid);
             fs::create_symlink(notes, file);
             // lchown changes the link itself, while chown would follow it and give away the
             // player's notes.
             EXPECT_EQ(lchown(file.c_str(), STRANGER, STRANGER), 0);
             return notes;
         }},
        {"a hard link to the stranger's file",
         [&] {
             const fs::path notes = notesOf(folder.Path() / "strangers.sqlite", STRANGER);
             // Needs no change of owner: a hard link is the file itself and belongs to the
             // stranger already.
             fs::create_hard_link(notes, file);
             return notes;
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        engine::RemoveFile(shared);
        fs::create_directory(shared);
        // Anyone may make files in it, and only a file's owner may rename it.
        chmod(shared.c_str(), 01777);
        // Made with the superuser's rights, before the check below runs as the player, who could
        // not give files away.
        const fs::path target = make();
        const auto before = std::pair(engine::ReadFile(target), fs::status(target).permissions());
        // The sticky bit keeps the player from renaming the stranger's entry, so it cannot be set
        // aside. Opening must then fail and leave the file's bytes, its mode and the folder as
        // they were.
        test::ExpectHoldsFor(*player, shared, [&]() -> testing::AssertionResult {
            try {
                server::Database database(file, "CREATE TABLE IF NOT EXISTS accounts (id INTEGER)");
                return testing::AssertionFailure() << "the backend started on the link";
            } catch (const std::runtime_error& error) {
                // Some other error would also stop the opening, so the text has to be the refusal
                // of this file.
                if (!std::string_view(error.what()).starts_with("cannot use " + file.string()))
                    return testing::AssertionFailure() << "it failed for another reason: " << error.what();
            }
            if (std::pair(engine::ReadFile(target), fs::status(target).permissions()) != before)
                return testing::AssertionFailure() << "the file that the link led to changed";
            // Refusing is not enough: no journal or half-made database may stay behind in the
            // shared folder.
            for (const fs::directory_entry& entry : fs::directory_iterator(shared))
                if (entry.path() != file)
                    return testing::AssertionFailure() << "it left " << entry.path() << " behind";
            return testing::AssertionSuccess();
        });
    }
}

TEST_F(AccountsTest, AStrangersLinkInThePlaceOfTheLockInASharedFolderMakesNothingWhereItLeads) {
    namespace fs = std::filesystem;
    const passwd* const player = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    if (!player)
        GTEST_SKIP()
            << "Not run: a stranger's link that leads nowhere in the place of the lock, in a shared folder with "
               "the sticky bit; only the superuser can give a link away, and a user \"nobody\" must play";
    constexpr uid_t STRANGER = 1;
    backend.reset();
    // Lets the player pass through to the folders inside without being able to list this one.
    chmod(folder.Path().c_str(), 0711);
    const fs::path shared = folder.Path() / "shared";
    const fs::path players = folder.Path() / "players";
    fs::create_directory(shared);
    fs::create_directory(players);
    chmod(shared.c_str(), 01777);
    ASSERT_EQ(chown(players.c_str(), player->pw_uid, player->pw_gid), 0);
    // Where the player may make files, and the stranger may not.
    const fs::path target = players / "made through the link";
    // The link leads to a name that does not exist yet. Opening the lock in the usual way,
    // creating it if missing, would follow the link and make the file there.
    fs::create_symlink(target, shared / "lock");
    ASSERT_EQ(lchown((shared / "lock").c_str(), STRANGER, STRANGER), 0);
    test::ExpectHoldsFor(*player, shared, [&]() -> testing::AssertionResult {
        // The lock must still be granted, although a stranger's link sits in its place.
        const engine::FolderLock lock(shared, "the backend");
        if (fs::exists(fs::symlink_status(target)))
            return testing::AssertionFailure() << "the lock was made where the stranger's link leads";
        try {
            // The first lock is still held here, so a second one must throw. That shows the first
            // really guards the folder and was not just skipped because of the link.
            const engine::FolderLock second(shared, "the backend");
            return testing::AssertionFailure() << "a second backend took the folder";
        } catch (const std::runtime_error&) {
            return testing::AssertionSuccess();
        }
    });
}

TEST_F(AccountsTest, WhatIsNoJournalInAJournalsPlaceIsSetAsideAndTheDatabaseKept) {
    namespace fs = std::filesystem;
    const Json guest = SignIn()["user_id"];
    const fs::path notes = folder.Write("notes.txt", "the owner's notes");
    // The folder has something inside, so removing it as an empty one would not do. The hard link
    // leads to text that SQLite would overwrite if it took it for its journal.
    const std::pair<const char*, std::function<void(const fs::path&)>> cases[] = {
        {"a folder", [](const fs::path& journal) { fs::create_directories(journal / "inside"); }},
        {"a hard link to a file that is no journal",
         [&notes](const fs::path& journal) { fs::create_hard_link(notes, journal); }},
    };
    for (const auto& [name, make] : cases)
        for (const std::string journal : {"backend.sqlite-wal", "backend.sqlite-shm", "backend.sqlite-journal"}) {
            SCOPED_TRACE(fmt::format("{} as {}", name, journal));
            backend.reset();
            // Clears what an earlier case set aside under this name, so that the check below
            // speaks of this one.
            engine::RemoveFile(folder.Path() / (journal + ".damaged"));
            // The backend leaves journals of its own there.
            engine::RemoveFile(folder.Path() / journal);
            make(folder.Path() / journal);
            Restart();
            // The guest is still known, so only the entry in the journal's place went aside and
            // the database stayed in use.
            EXPECT_EQ(SignIn()["user_id"], guest);
            EXPECT_TRUE(engine::FileExists(folder.Path() / (journal + ".damaged")));
            EXPECT_FALSE(engine::FileExists(folder.Path() / "backend.sqlite.damaged"));
            EXPECT_TRUE(engine::ReadFile(notes) == "the owner's notes") << "SQLite wrote into the notes";
        }
}

TEST_F(AccountsTest, TheDatabaseAndAFolderMadeForItAreTheOwnersAlone) {
    namespace fs = std::filesystem;
    // Not made here: the backend has to make the folder itself and give it mode 700.
    const fs::path made = folder.Path() / "backend";
    settings.dataDir = made;
    Restart();
    SignIn();
    EXPECT_EQ(fs::status(made).permissions(), fs::perms::owner_all);
    // Looked at while the backend runs, since the log may be gone once it has stopped.
    for (const char* file : {"backend.sqlite", "backend.sqlite-wal"})
        EXPECT_EQ(fs::status(made / file).permissions(), fs::perms::owner_read | fs::perms::owner_write) << file;
}

TEST_F(AccountsTest, AFolderReachedByALinkHoldsTheDatabase) {
    const Json guest = SignIn()["user_id"];
    backend.reset();
    // The link leads back to the folder that it lies in, so the backend must find the same
    // database through another path and not begin a new one.
    settings.dataDir = folder.Path() / "linked";
    std::filesystem::create_directory_symlink(folder.Path(), settings.dataDir);
    Restart();
    EXPECT_EQ(SignIn()["user_id"], guest);
}

TEST_F(AccountsTest, TheDatabaseIsTheOwnersAloneFromTheMomentItIsOpened) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a new database", [] {}},
        {"one begun afresh", [this] { folder.Write("backend.sqlite", std::string(5000, 'x')); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        EmptyFolder();
        make();
        // Set up before the restart, because it sees only what is opened after it.
        const OpeningsSeen openings;
        Restart();
        SignIn();
        // Without this, a watch that saw nothing would let the loop below pass over an empty map.
        EXPECT_THAT(openings.modes, testing::Contains(testing::Key("backend.sqlite")));
        // Covers the journals as well as the database: whatever was opened must have been mode 600
        // by then, not only after a later change.
        for (const auto& [file, mode] : openings.modes)
            EXPECT_EQ(mode, "600") << file;
        // Its files are still reached through the watch.
        backend.reset();
    }
}

TEST_F(AccountsTest, NamesAreCutBetweenLettersAndOnlyUtf8IsTaken) {
    const std::string letter = "ر";
    // The letter takes two bytes, and a name may have 96. Sixty letters are 120 bytes and are cut
    // to 48, which is exactly 96. With an "a" in front, 47 letters make 95 bytes and one more
    // would make 97, so the cut comes at 95 and not through a letter.
    const std::pair<std::string, std::string> names[] = {
        {"ريم", "ريم"},
        {Repeated(letter, 60), Repeated(letter, 48)},
        {"a" + Repeated(letter, 60), "a" + Repeated(letter, 47)},
    };
    for (const auto& [sent, stored] : names) {
        // The name also serves as the device id, so each name comes from a guest of its own.
        const Reply login = Get("user.login", {{"type", "4"}, {"device_id", sent}, {"user_name", sent}});
        EXPECT_EQ(login["user_name"], stored);
    }
    // Each breaks UTF-8 in another way: a letter without its second byte, a byte that never
    // occurs, a slash written longer than needed, a surrogate, and a value above the last code
    // point. They are refused with 211 and not repaired.
    for (const char* broken : {"\xd8", "a\xff", "\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80"})
        EXPECT_EQ(Get("user.login", {{"type", "4"}, {"device_id", "x"}, {"user_name", broken}}).code, 211) << broken;
}

} // namespace
