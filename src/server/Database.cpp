#include "server/Database.h"

#include "engine/storage/Files.h"

#include <fmt/format.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <fcntl.h>
#include <unistd.h>

#include <array>

namespace server {

namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 2000;

/// The files that SQLite keeps beside the database.
constexpr std::array JOURNALS{"-wal", "-shm", "-journal"};

bool HasOtherNames(const fs::path& file) {
    std::error_code error;
    const std::uintmax_t names = fs::hard_link_count(file, error);
    return !error && names > 1;
}

/// A link in its place, symbolic or hard, which anyone may leave in a shared folder, would have the backend change
/// the permissions of a file outside the folder, and write its tables into it. Like anything else that is no file of
/// its own, it is set aside; the file that it leads to is left as it was.
void SetAsideUnlessOwnFile(const fs::path& file) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(file, error);
    if (fs::is_symlink(status))
        engine::SetFileAside(file, "it is a link");
    else if (fs::is_regular_file(status) && HasOtherNames(file))
        engine::SetFileAside(file, "it is a hard link");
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

Database::Database(const fs::path& file) : file(file) {
    // It holds who has which account.
    if (fs::create_directories(file.parent_path()))
        fs::permissions(file.parent_path(), fs::perms::owner_all);
    // A pipe, a device or a folder in its place or in a journal's would never be a database, nor let one open.
    SetAsideUnlessOwnFile(file);
    for (const char* journal : JOURNALS)
        SetAsideUnlessOwnFile(file.string() + journal);
    CreateForOwnerAlone(file);
    try {
        Open();
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() != SQLITE_NOTADB && error.getErrorCode() != SQLITE_CORRUPT)
            throw;
        StartAfresh(error.what());
    }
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
    std::string fault = LayoutFault(tables);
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

/// Empty when every table of the script that the file has holds the same columns as it would in a new file.
std::string Database::LayoutFault(const std::string& tables) {
    SQLite::Database expected(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    expected.exec(tables);
    SQLite::Statement names(expected, "SELECT name FROM sqlite_master WHERE type = 'table'");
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
        if (const auto found = columnsIn(*connection); !found.empty() && found != columnsIn(expected))
            return fmt::format("its table {} is of another layout", table);
    }
    return "";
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
