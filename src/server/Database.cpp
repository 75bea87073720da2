#include "server/Database.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <bit>
#include <cstdint>
#include <fstream>
#include <functional>

namespace server {

namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 2000;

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

bool HasOtherNames(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t names = fs::hard_link_count(file, error);
    return !error && names > 1;
}

bool IsThisUsers(const fs::path& file) {
    struct stat about {};
    return lstat(file.c_str(), &about) == 0 && about.st_uid == geteuid();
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

/// Read as it is, without changing anything in it.
bool HoldsTheTables(const fs::path& file, const std::string& tables) {
    try {
        SQLite::Database database(file.string(), SQLite::OPEN_READONLY);
        return LayoutFault(database, tables, true).empty();
    } catch (const SQLite::Exception&) {
        return false;
    }
}

/// A link in its place, which anyone may leave in a shared folder, could have the backend change the permissions of
/// another file and write into it. A symbolic link is set aside, and so is a hard link unless the file is the owner's
/// and of its kind, as in a backup of the folder by hard links; the file that a link leads to is left as it was. Like
/// a link, whatever else is no regular file is set aside.
void SetAsideUnlessOwnFile(const fs::path& file, const std::function<bool()>& isOfItsKind) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (fs::is_symlink(status))
        engine::SetFileAside(file, "it is a link");
    else if (fs::is_regular_file(status) && HasOtherNames(file) && !(IsThisUsers(file) && isOfItsKind()))
        engine::SetFileAside(file, "it is a hard link to a file that is not the backend's");
    else
        engine::SetAsideUnlessRegular(file);
}

/// SQLite would make it with the process's usual permissions, and its journals then take the same.
void CreateForOwnerAlone(const fs::path& file) {
    const int descriptor = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (descriptor >= 0)
        close(descriptor);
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

} // namespace

Database::Database(const fs::path& file, const std::string& tables) : file(file) {
    // It holds who has which account.
    if (fs::create_directories(file.parent_path()))
        fs::permissions(file.parent_path(), fs::perms::owner_all);
    // A pipe, a device or a folder in its place or in a journal's would never be a database, nor let one open. The
    // journals go first, since telling whether the file is the backend's reads them.
    for (const auto& [suffix, start] : JOURNALS) {
        const fs::path journal = file.string() + suffix;
        SetAsideUnlessOwnFile(journal, [&journal, start] { return BeginsWith(journal, start); });
    }
    SetAsideUnlessOwnFile(file, [&] { return !tables.empty() && HoldsTheTables(file, tables); });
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
    connection = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                    BUSY_TIMEOUT_MS);
    // That of an older build may have other permissions. The journals that SQLite makes later take the file's.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (First("PRAGMA quick_check(1)").Text("quick_check") != "ok")
        throw SQLite::Exception("its pages do not add up", SQLITE_CORRUPT);
}

void Database::StartAfresh(std::string_view reason) {
    connection.reset();
    engine::SetFileAside(file, reason);
    // SQLite takes nothing from the damaged file's journals into an empty one.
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
    connection->exec(sql);
}

std::vector<Row> Database::Query(const std::string& sql, const std::vector<Json>& values) {
    SQLite::Statement statement(*connection, sql);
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

int Database::LastId() const {
    return static_cast<int>(connection->getLastInsertRowid());
}

Database::Transaction::Transaction(Database& database) : database(database) {
    database.RunScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    // After a commit there is nothing to undo, and this fails harmlessly.
    database.connection->tryExec("ROLLBACK");
}

void Database::Transaction::Commit() {
    database.RunScript("COMMIT");
}

} // namespace server
