#include "server/Database.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <SQLiteCpp/Backup.h>
#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>

namespace server {

namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 2000;
/// Before the connection is closed instead.
constexpr int ROLLBACK_ATTEMPTS = 2;

/// A file that SQLite keeps beside the database, by how SQLite begins one of its own.
struct Journal {
    const char* suffix;
    std::string_view start;
};

/// The wal-index's version, which SQLite writes in the machine's byte order.
constexpr std::uint32_t INDEX_VERSION = 3007000;
const auto INDEX_START = std::bit_cast<std::array<char, sizeof INDEX_VERSION>>(INDEX_VERSION);

/// A write-ahead log's mark ends in 0x82 or 0x83, by the byte order of its checksums. A rollback journal gets its
/// mark once it holds something to roll back.
const std::array JOURNALS{
    Journal{"-wal", {"\x37\x7f\x06", 3}},
    Journal{"-shm", {INDEX_START.data(), INDEX_START.size()}},
    Journal{"-journal", {"\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8}},
};

/// What one look at a regular file in the database's place tells; nothing for anything else.
struct Names {
    bool others = false;
    bool isThisUsers = false;
};

Names NamesOf(const fs::path& file) {
    struct stat about {};
    if (lstat(file.c_str(), &about) != 0 || !S_ISREG(about.st_mode))
        return {};
    return {.others = about.st_nlink > 1, .isThisUsers = about.st_uid == geteuid()};
}

bool BeginsWith(const fs::path& file, std::string_view start) {
    std::ifstream in(file, std::ios::binary);
    std::string read(start.size(), '\0');
    return in.read(read.data(), static_cast<std::streamsize>(read.size())) && read == start;
}

/// Why the tables of the script that the database holds are not as they would be in a new file; with `anyOfThem`, also
/// when it holds none of them. Empty when they are.
std::string LayoutFault(SQLite::Database& database, const std::string& tables, bool anyOfThem) {
    SQLite::Database expected(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    expected.exec(tables);
    SQLite::Statement names(expected, "SELECT name FROM sqlite_master WHERE type = 'table'");
    bool holdsOne = false;
    while (names.executeStep()) {
        const std::string table = names.getColumn(0).getString();
        const auto columnsIn = [&table](SQLite::Database& database) {
            SQLite::Statement columns(database, "SELECT name, type FROM pragma_table_info(?)");
            columns.bind(1, table);
            std::vector<std::string> found;
            while (columns.executeStep())
                found.push_back(columns.getColumn(0).getString() + ' ' + columns.getColumn(1).getString());
            return found;
        };
        const auto found = columnsIn(database);
        if (!found.empty() && found != columnsIn(expected))
            return fmt::format("its table {} is of another layout", table);
        holdsOne = holdsOne || !found.empty();
    }
    return holdsOne || !anyOfThem ? "" : "it holds none of the backend's tables";
}

/// SQLite's own flag, for which its C++ wrapper has no name: the file is not opened through a link.
constexpr int NO_LINK = SQLITE_OPEN_NOFOLLOW;

/// Read as it is, without changing anything in it but the log's index.
bool HoldsTheTables(const fs::path& file, const std::string& tables) {
    try {
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY | NO_LINK);
        return LayoutFault(database, tables, true).empty();
    } catch (const SQLite::Exception&) {
        return false;
    }
}

/// Why what is in a file's place must not be opened, were it still there once it has been set aside; empty when it may.
std::string Obstacle(const struct stat& about) {
    if (S_ISLNK(about.st_mode))
        return "it is a link";
    if (!S_ISREG(about.st_mode))
        return "it is not a regular file";
    if (about.st_nlink > 1 && about.st_uid != geteuid())
        return "it is a hard link to another user's file";
    return "";
}

std::runtime_error Refusal(const fs::path& file, std::string_view why) {
    return std::runtime_error(fmt::format("cannot use {}: {}", file.string(), why));
}

/// In a shared folder whose sticky bit keeps each user's files to that user, another user's link cannot be renamed;
/// the backend must then not start at all.
void RefuseWhatIsInTheWay(const fs::path& file) {
    struct stat about {};
    if (lstat(file.c_str(), &about) == 0)
        if (const std::string why = Obstacle(about); !why.empty())
            throw Refusal(file, why + ", and it cannot be set aside");
}

/// A link in its place, which anyone may leave in a shared folder, could have the backend change the permissions of
/// another file and write into it. A symbolic link is set aside, and so is a hard link unless the file is the owner's
/// and of its kind, as in a backup of the folder by hard links; the file that a link leads to is left as it was. Like
/// a link, whatever else is no regular file is set aside. Throws when such a file cannot be.
void SetAsideUnlessOwnFile(const fs::path& file, const std::function<bool()>& isOfItsKind) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    const Names names = NamesOf(file);
    if (fs::is_symlink(status))
        engine::SetFileAside(file, "it is a link");
    else if (names.others && !(names.isThisUsers && isOfItsKind()))
        engine::SetFileAside(file, "it is a hard link to a file that is not the backend's");
    else
        engine::SetAsideUnlessRegular(file);
    RefuseWhatIsInTheWay(file);
}

/// A journal with other names that is left beside a database set aside is another database's, which SQLite would
/// read into the new file and write into.
void SetLinkedJournalsAside(const fs::path& file) {
    for (const Journal& journal : JOURNALS)
        if (const fs::path name = file.string() + journal.suffix; NamesOf(name).others)
            engine::SetFileAside(name, "the database that it was kept beside is set aside, and it has other names");
}

/// SQLite would make it with the process's usual permissions, and its journals then take the same; that of an older
/// build may have other permissions. They are changed through the file opened, never by its name, so that a link put
/// in its place since it was looked at changes nothing.
void CreateForOwnerAlone(const fs::path& file) {
    RefuseWhatIsInTheWay(file);
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw Refusal(file, std::strerror(errno));
    struct stat about {};
    std::string why = fstat(descriptor, &about) != 0 ? std::strerror(errno) : Obstacle(about);
    if (why.empty() && fchmod(descriptor, S_IRUSR | S_IWUSR) != 0)
        why = std::strerror(errno);
    close(descriptor);
    if (!why.empty())
        throw Refusal(file, why);
}

/// Written where they lie, a database or journals with other names would change under all of them, as under a backup
/// of the folder by hard links; and each name has journals of its own for the one file, so that backends on two names
/// would lose each other's writes with no fault to show for it. The backend goes on with a copy of its own, taken as
/// this name's journals have it, and leaves the other names the file and their log as they were.
bool HasOtherNames(const fs::path& file) {
    return NamesOf(file).others || std::ranges::any_of(JOURNALS, [&file](const Journal& journal) {
               return NamesOf(file.string() + journal.suffix).others;
           });
}

void TakeACopyOfItsOwn(const fs::path& file) {
    const fs::path copy = file.string() + ".copy";
    engine::RemoveFile(copy);
    const int descriptor = open(copy.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (descriptor < 0)
        throw std::runtime_error(fmt::format("cannot make {}: {}", copy.string(), std::strerror(errno)));
    close(descriptor);
    try {
        SQLite::Database source(file.string(), SQLite::OPEN_READONLY | NO_LINK, BUSY_TIMEOUT_MS);
        SQLite::Database target(copy.string(), SQLite::OPEN_READWRITE | NO_LINK);
        // A copy that fails is thrown away whole, and needs no journal of its own.
        target.exec("PRAGMA journal_mode = OFF");
        if (const int result = SQLite::Backup(target, source).executeStep(); result != SQLITE_DONE)
            throw SQLite::Exception(sqlite3_errstr(result), result);
        fs::rename(copy, file);
    } catch (const std::exception& error) {
        engine::RemoveFile(copy);
        throw std::runtime_error(
            fmt::format("cannot take a copy of {}, whose files have other names: {}", file.string(), error.what()));
    }
    // What this name's journals held is in the copy; the other names keep theirs.
    for (const Journal& journal : JOURNALS)
        fs::remove(file.string() + journal.suffix);
}

void Bind(SQLite::Statement& statement, int index, const Json& value) {
    switch (value.GetKind()) {
        case Json::Kind::Null: return statement.bind(index);
        case Json::Kind::Bool: return statement.bind(index, static_cast<int>(*value.AsBool()));
        case Json::Kind::Integer: return statement.bind(index, *value.AsInteger());
        case Json::Kind::Real: return statement.bind(index, *value.AsReal());
        case Json::Kind::Text: return statement.bind(index, *value.AsText());
        default: return statement.bind(index, value.Dump());
    }
}

Json ValueOf(const SQLite::Column& column) {
    if (column.isNull())
        return nullptr;
    if (column.isInteger())
        return column.getInt64();
    return column.isFloat() ? Json(column.getDouble()) : Json(column.getString());
}

/// Its name in the folder that a link to the folder leads to, for SQLite refuses a name with a link anywhere in it, and
/// a folder reached by a link is the player's to choose. Makes the folder when it is missing.
fs::path InTheFolderItself(const fs::path& file) {
    // It holds who has which account.
    if (fs::create_directories(file.parent_path()))
        fs::permissions(file.parent_path(), fs::perms::owner_all);
    return fs::canonical(file.parent_path()) / file.filename();
}

} // namespace

Database::Database(const fs::path& named, const std::string& tables) : file(InTheFolderItself(named)) {
    // A pipe, a device or a folder in its place or in a journal's would never be a database, nor let one open. The
    // journals go first, since telling whether the file is the backend's reads them.
    for (const auto& [suffix, start] : JOURNALS) {
        const fs::path journal = file.string() + suffix;
        SetAsideUnlessOwnFile(journal, [&journal, start] { return BeginsWith(journal, start); });
    }
    SetAsideUnlessOwnFile(file, [&] { return !tables.empty() && HoldsTheTables(file, tables); });
    if (!engine::FileExists(file))
        SetLinkedJournalsAside(file);
    else if (HasOtherNames(file))
        TakeACopyOfItsOwn(file);
    CreateForOwnerAlone(file);
    try {
        Open();
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() != SQLITE_NOTADB && error.getErrorCode() != SQLITE_CORRUPT)
            throw;
        StartAfresh(error.what());
    }
    if (!tables.empty())
        TakeLayout(tables);
}

Database::~Database() = default;

void Database::Open() {
    Connect();
    if (First("PRAGMA quick_check(1)").Text("quick_check") != "ok")
        throw SQLite::Exception("its pages do not add up", SQLITE_CORRUPT);
}

void Database::Connect() {
    auto opened = std::make_unique<SQLite::Database>(
        file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | NO_LINK, BUSY_TIMEOUT_MS);
    opened->exec("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    connection = std::move(opened);
}

SQLite::Database& Database::Connection() {
    if (!connection)
        Connect();
    return *connection;
}

void Database::StartAfresh(std::string_view reason) {
    connection.reset();
    if (!engine::SetFileAside(file, reason))
        throw Refusal(file, fmt::format("{}, and it cannot be set aside", reason));
    // SQLite takes nothing from the damaged file's own journals into an empty one.
    SetLinkedJournalsAside(file);
    CreateForOwnerAlone(file);
    Open();
}

void Database::TakeLayout(const std::string& tables) {
    std::string fault = LayoutFault(*connection, tables, false);
    if (fault.empty()) {
        try {
            return RunScript(tables);
        } catch (const SQLite::Exception& error) {
            fault = error.what();
        }
    }
    StartAfresh(fault);
    RunScript(tables);
}

void Database::RunScript(const std::string& sql) {
    Connection().exec(sql);
}

std::vector<Row> Database::Query(const std::string& sql, const std::vector<Json>& values) {
    SQLite::Statement statement(Connection(), sql);
    for (int index = 1; const Json& value : values)
        Bind(statement, index++, value);
    std::vector<Row> rows;
    while (statement.executeStep()) {
        Json& columns = rows.emplace_back().columns;
        for (int index = 0; index < statement.getColumnCount(); ++index)
            columns.Set(statement.getColumnName(index), ValueOf(statement.getColumn(index)));
    }
    return rows;
}

int Database::Changes() const {
    return connection->getChanges();
}

void Database::RollBack() noexcept {
    if (!connection)
        return;
    sqlite3* const handle = connection->getHandle();
    // After a commit there is nothing to undo, and after some failures, as of memory, SQLite has undone it itself:
    // only whether the connection is back in autocommit tells.
    for (int attempt = 0; attempt < ROLLBACK_ATTEMPTS && !sqlite3_get_autocommit(handle); ++attempt)
        sqlite3_exec(handle, "ROLLBACK", nullptr, nullptr, nullptr);
    if (sqlite3_get_autocommit(handle))
        return;
    // In a memory shortage even the rollback may fail. The connection would stay inside the transaction and refuse to
    // begin another until a restart; closing it undoes what was not committed, and the next transaction opens it again.
    engine::log::Error("The backend could not roll back ({}), and closes its database to undo it",
                       sqlite3_errmsg(handle));
    connection.reset();
}

int Database::LastId() const {
    return static_cast<int>(connection->getLastInsertRowid());
}

Database::Transaction::Transaction(Database& database) : database(database) {
    database.RunScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    database.RollBack();
}

void Database::Transaction::Commit() {
    database.RunScript("COMMIT");
}

} // namespace server
