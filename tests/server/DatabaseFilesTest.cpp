#include "server/ServerTest.h"

#include "engine/storage/Files.h"
#include "server/Database.h"
#include "server/Settings.h"
#include "support/OtherUser.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <fcntl.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;

class DatabaseFilesTest : public test::ServerTest {
protected:
    /// Made below `root`, in parts that the system takes.
    static fs::path FolderOfLength(fs::path root, std::size_t length) {
        while (root.native().size() < length)
            root /= std::string(std::min<std::size_t>(100, length - root.native().size() - 1), 'd');
        fs::create_directories(root);
        return root;
    }

    static int Users(server::Database& database) {
        return database.First("SELECT COUNT(*) AS count FROM users").Int("count");
    }

    bool FileThere(const std::string& name) const { return fs::exists(fs::symlink_status(folder.Path() / name)); }
};

/// For as long as it lives, it stands between SQLite and the files, as another user would in a shared folder: just
/// before SQLite opens the database or makes a journal, or looks whether a journal is there to play back, after the
/// backend has looked, it puts a file of its own in every journal's place that is free, and keeps it open to read what
/// the backend writes there.
class StrangerAtTheJournals {
public:
    StrangerAtTheJournals() : real(sqlite3_vfs_find(nullptr)), watching(*real) {
        at = this;
        watching.zName = "stranger";
        watching.xOpen = &Open;
        watching.xAccess = &Access;
        sqlite3_vfs_register(&watching, 1);
    }
    StrangerAtTheJournals(const StrangerAtTheJournals&) = delete;
    ~StrangerAtTheJournals() {
        sqlite3_vfs_unregister(&watching);
        sqlite3_vfs_register(real, 1);
        for (const auto& [name, descriptor] : planted)
            close(descriptor);
        at = nullptr;
    }

    /// What the stranger managed to put in a journal's place, and how much the backend has written into each by now.
    std::map<std::string, off_t> Planted() const {
        std::map<std::string, off_t> sizes;
        for (const auto& [name, descriptor] : planted) {
            struct stat about {};
            fstat(descriptor, &about);
            sizes[name] = about.st_size;
        }
        return sizes;
    }

private:
    static int Open(sqlite3_vfs*, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        if (name && std::string_view(name).find("backend.sqlite") != std::string_view::npos) {
            if (flags & SQLITE_OPEN_MAIN_DB)
                for (const char* suffix : {"-wal", "-shm", "-journal"})
                    Plant(std::string(name) + suffix);
            else
                Plant(name);
        }
        return at->real->xOpen(at->real, name, file, flags, outFlags);
    }

    /// A rollback journal that SQLite finds beside the database, it plays into the database.
    static int Access(sqlite3_vfs*, const char* name, int flags, int* result) {
        if (name && std::string_view(name).find("backend.sqlite-") != std::string_view::npos)
            Plant(name);
        return at->real->xAccess(at->real, name, flags, result);
    }

    static void Plant(const std::string& journal) {
        if (const int descriptor = open(journal.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666); descriptor >= 0)
            at->planted.emplace_back(fs::path(journal).filename(), descriptor);
    }

    static inline StrangerAtTheJournals* at = nullptr;
    sqlite3_vfs* real;
    sqlite3_vfs watching;
    std::vector<std::pair<std::string, int>> planted;
};

TEST_F(DatabaseFilesTest, NoFileOfAnotherUsersTakesAJournalsPlaceBetweenTheBackendsLookAndSQLitesOpening) {
    const std::pair<const char*, std::function<void()>> cases[] = {
        {"a new database", [] {}},
        {"one that is kept", [this] { SignIn("tablet"); }},
        {"one begun afresh", [this] { folder.Write("backend.sqlite", std::string(5000, 'x')); }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        backend.reset();
        engine::RemoveFile(folder.Path());
        fs::create_directory(folder.Path());
        if (std::string_view(name) != "a new database") {
            Restart();
            make();
            backend.reset();
        }
        const StrangerAtTheJournals stranger;
        Restart();
        // A new player's device, which the stranger would read in the log.
        SignIn("phone");
        EXPECT_THAT(stranger.Planted(), testing::IsEmpty()) << "the stranger's files took the journals' places";
        backend.reset();
    }
}

TEST_F(DatabaseFilesTest, AFolderThatAnyoneMayWriteInWithoutTheStickyBitIsRefused) {
    const std::pair<mode_t, bool> modes[] = {{0777, false}, {0703, false}, {0755, true}, {02775, true}, {01777, true}};
    for (const auto& [mode, taken] : modes) {
        SCOPED_TRACE(fmt::format("{:o}", mode));
        backend.reset();
        chmod(folder.Path().c_str(), mode);
        if (taken) {
            Restart();
            EXPECT_EQ(SignIn().code, 1);
        } else {
            EXPECT_THAT([this] { Restart(); },
                        testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr("anyone may write in it")));
        }
    }
    chmod(folder.Path().c_str(), 0700);
}

TEST_F(DatabaseFilesTest, OnlyAWholeDatabaseOfTheBackendsTakesTheDatabasesPlaceAsACopyThatAStopLeft) {
    SignIn("tablet");
    const Json guest = SignIn()["user_id"];
    const fs::path copy = folder.Path() / "backend.sqlite.copied";
    const auto wholeCopy = [this, &copy] {
        server::Database(folder.Path() / "backend.sqlite").RunScript(fmt::format("VACUUM INTO '{}'", copy.string()));
        return *engine::ReadFile(copy);
    };
    const std::pair<const char*, std::function<std::string()>> cases[] = {
        {"an empty file", [] { return std::string(); }},
        {"random bytes", [] { return std::string(5000, '\x5a'); }},
        {"a database of another layout",
         [&copy] {
             server::Database(copy).RunScript("CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('mine')");
             return *engine::ReadFile(copy);
         }},
        {"half of a whole copy",
         [&wholeCopy] {
             const std::string whole = wholeCopy();
             return whole.substr(0, whole.size() / 2);
         }},
    };
    for (const auto& [name, make] : cases) {
        SCOPED_TRACE(name);
        backend.reset();
        engine::RemoveFile(copy);
        engine::RemoveFile(folder.Path() / "backend.sqlite.copied.damaged");
        const std::string content = make();
        engine::RemoveFile(copy);
        folder.Write("backend.sqlite.copied", content);
        Restart();
        EXPECT_EQ(SignIn()["user_id"], guest) << "the database was replaced";
        EXPECT_FALSE(FileThere("backend.sqlite.copied"));
        EXPECT_TRUE(engine::ReadFile(folder.Path() / "backend.sqlite.copied.damaged") == content)
            << "it was not set aside as it was";
        EXPECT_FALSE(FileThere("backend.sqlite.damaged"));
    }
}

TEST_F(DatabaseFilesTest, ADatabaseThatIsBusyOrLockedIsNeverTakenForAnothersAndSetAside) {
    SignIn("tablet");
    const Json guest = SignIn()["user_id"];
    backend.reset();
    const fs::path file = folder.Path() / "backend.sqlite";
    const fs::path backup = folder.Path() / "backup";
    fs::create_directory(backup);
    fs::create_hard_link(file, backup / "backend.sqlite");
    using Holder = std::unique_ptr<SQLite::Database>;
    const std::pair<const char*, std::function<Holder()>> cases[] = {
        // Telling whether a hard link leads to a database of the backend's reads it.
        {"a hard link to a database that another connection holds locked",
         [&] {
             auto holder = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE);
             holder->exec("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE; COMMIT");
             settings.dataDir = backup;
             return holder;
         }},
        // A table that the database lacks is made in it.
        {"a database that lacks a table while another connection writes",
         [&] {
             server::Database(file).RunScript("DROP TABLE claims");
             auto holder = std::make_unique<SQLite::Database>(file, SQLite::OPEN_READWRITE);
             holder->exec("BEGIN IMMEDIATE");
             settings.dataDir = folder.Path();
             return holder;
         }},
    };
    for (const auto& [name, hold] : cases) {
        SCOPED_TRACE(name);
        Holder holder = hold();
        EXPECT_THAT([this] { Restart(); }, testing::Throws<std::runtime_error>());
        holder.reset();
        for (const fs::path& place : {folder.Path(), backup})
            EXPECT_FALSE(fs::exists(place / "backend.sqlite.damaged")) << "the database was set aside in " << place;
        Restart();
        EXPECT_EQ(SignIn()["user_id"], guest);
        backend.reset();
    }
}

TEST_F(DatabaseFilesTest, AWholeCopyThatAStopLeftTakesThePlaceWithoutTheLogOfABackupPlayedSince) {
    SignIn("tablet");
    const Json guest = SignIn()["user_id"];
    const fs::path backup = folder.Path() / "backup";
    fs::create_directory(backup);
    // Another connection keeps the log and its index from being folded in and removed as the backend stops, so that
    // the backup shares them with the folder.
    server::Database holding(folder.Path() / "backend.sqlite");
    for (const char* file : {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm"})
        fs::create_hard_link(folder.Path() / file, backup / file);
    // A backend on the backup stopped once the copy of its own, taken as the journals then were, was whole.
    holding.RunScript(fmt::format("VACUUM INTO '{}'", (backup / "backend.sqlite.copied").string()));
    const int usersThen = Users(holding);
    // The folder plays on, into the log that the backup's journals still share.
    SignIn("laptop");
    backend.reset();

    settings.dataDir = backup;
    Restart();
    EXPECT_EQ(SignIn()["user_id"], guest);
    backend.reset();
    server::Database backupsOwn(backup / "backend.sqlite");
    EXPECT_EQ(Users(backupsOwn), usersThen) << "the backup took in what the folder played since";
    EXPECT_EQ(Users(holding), usersThen + 1) << "the folder lost what it played";
    EXPECT_FALSE(fs::exists(fs::symlink_status(backup / "backend.sqlite.copied")));
}

TEST_F(DatabaseFilesTest, AFolderInAJournalsPlaceGoesAsideBeforeAWholeCopyThatAStopLeftTakesThePlace) {
    SignIn("tablet");
    backend.reset();
    {
        server::Database database(folder.Path() / "backend.sqlite");
        database.RunScript(fmt::format("VACUUM INTO '{}'", (folder.Path() / "backend.sqlite.copied").string()));
        // Played after the copy was taken, and so not in it.
        database.RunScript("DELETE FROM users");
    }
    fs::create_directories(folder.Path() / "backend.sqlite-wal" / "inside");
    Restart();
    EXPECT_THAT(SignIn("tablet")["new_user"], Json(false)) << "the copy did not take the database's place";
    EXPECT_TRUE(fs::is_directory(folder.Path() / "backend.sqlite-wal.damaged" / "inside"));
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder.Path() / "backend.sqlite.copied")));
}

TEST_F(DatabaseFilesTest, AnotherUsersFileInThePlaceOfTheDatabaseOrAJournalIsSetAsideUnread) {
    if (geteuid() != 0)
        GTEST_SKIP() << "Not run: another user's file in the place of the database or a journal. Only the superuser "
                        "can give a file away";
    // As anyone may leave one in a shared folder before the backend first starts there.
    constexpr uid_t STRANGER = 1;
    SignIn();
    for (const std::string name :
         {"backend.sqlite", "backend.sqlite-wal", "backend.sqlite-shm", "backend.sqlite-journal"}) {
        SCOPED_TRACE(name);
        backend.reset();
        const fs::path planted = folder.Path() / name;
        // In the database's place, one with the backend's tables, which it would take as it is; in a journal's,
        // whatever the stranger would have it read and write.
        if (name != "backend.sqlite")
            folder.Write(name, "the stranger's file");
        const std::string content = engine::ReadFile(planted).value();
        ASSERT_EQ(chown(planted.c_str(), STRANGER, STRANGER), 0);
        chmod(planted.c_str(), 0666);
        Restart();
        SignIn();
        const fs::path aside = folder.Path() / (name + ".damaged");
        EXPECT_TRUE(engine::ReadFile(aside) == content) << "it was not set aside as it was";
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.Path())) {
            struct stat about {};
            EXPECT_EQ(lstat(entry.path().c_str(), &about), 0);
            if (entry.path() != aside)
                EXPECT_EQ(about.st_uid, geteuid()) << entry.path() << " is the stranger's";
        }
        engine::RemoveFile(aside);
    }
}

TEST_F(DatabaseFilesTest, AFolderAsLongAsTheBackendTakesHoldsACopyOfItsOwnAndOneByteLongerIsRefusedSayingSo) {
    backend.reset();
    const auto [below, whole] = server::Settings::DataDirRoom();
    const std::size_t longest = whole - below;
    // A backup by hard links leaves the database with other names, and the backend then goes on in a copy, which SQLite
    // opens as a database with journals of its own.
    const fs::path deepest = FolderOfLength(folder.Path() / "deepest", longest);
    const std::string tables = "CREATE TABLE IF NOT EXISTS notes (text TEXT)";
    server::Database(deepest / "backend.sqlite", tables).RunScript("INSERT INTO notes VALUES ('kept')");
    fs::create_hard_link(deepest / "backend.sqlite", folder.Path() / "backup.sqlite");
    server::Database copy(deepest / "backend.sqlite", tables);
    EXPECT_EQ(copy.First("SELECT text FROM notes").Text("text"), "kept");
    EXPECT_EQ(fs::hard_link_count(deepest / "backend.sqlite"), 1U);

    const fs::path deep = FolderOfLength(folder.Path() / "deep", longest + 1);
    const fs::path link = folder.Path() / "short";
    fs::create_directory_symlink(deep, link);
    for (const fs::path& named : {deep, link}) {
        SCOPED_TRACE(named.string());
        EXPECT_THAT([&] { server::Database database(named / "backend.sqlite"); },
                    testing::ThrowsMessage<std::runtime_error>(
                        testing::HasSubstr("journals would be longer than the 512 bytes that SQLite takes")));
    }
}

TEST_F(DatabaseFilesTest, AJournalThatCannotBeRemovedBeforeAWholeCopyTakesThePlaceStopsTheBackendSayingWhy) {
    const passwd* const player = geteuid() == 0 ? getpwnam("nobody") : nullptr;
    if (!player)
        GTEST_SKIP() << "Not run: a journal that cannot be removed before a whole copy takes the database's place. "
                        "Only the superuser can leave another user's journal in a shared folder, and there must be a "
                        "user \"nobody\" to play as";
    backend.reset();
    // So that the player reaches what is made inside.
    chmod(folder.Path().c_str(), 0711);
    const fs::path shared = folder.Path() / "shared";
    fs::create_directory(shared);
    // Anyone may make files in it, and only a file's owner may remove one.
    chmod(shared.c_str(), 01777);
    const std::string tables = "CREATE TABLE IF NOT EXISTS notes (text TEXT)";
    const fs::path copy = shared / "backend.sqlite.copied";
    server::Database(folder.Path() / "made.sqlite", tables).RunScript(fmt::format("VACUUM INTO '{}'", copy.string()));
    EXPECT_EQ(chown(copy.c_str(), player->pw_uid, player->pw_gid), 0);
    const auto copied = engine::ReadFile(copy);
    const fs::path journal = folder.Write("shared/backend.sqlite-wal", "the superuser's log");
    test::ExpectHoldsFor(*player, shared, [&]() -> testing::AssertionResult {
        try {
            server::Database database(shared / "backend.sqlite", tables);
            return testing::AssertionFailure() << "the backend started";
        } catch (const std::runtime_error& error) {
            const std::string said = fmt::format("cannot use {}: it must be removed before the whole copy {} takes "
                                                 "the database's place, and it cannot be: ",
                                                 journal.string(), copy.string());
            if (!std::string_view(error.what()).starts_with(said))
                return testing::AssertionFailure() << "it said: " << error.what();
        }
        if (engine::ReadFile(copy) != copied)
            return testing::AssertionFailure() << "the copy did not wait for the next start";
        return testing::AssertionSuccess();
    });
}

} // namespace
