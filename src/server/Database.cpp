#include "server/Database.h"

#include "engine/base/Log.h"
#include "server/DatabaseFiles.h"

#include <fmt/format.h>

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace server {

namespace {

namespace fs = std::filesystem;

constexpr int BUSY_TIMEOUT_MS = 2000;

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

Database::Database(const fs::path& named, const std::string& tables)
    : file(PlaceDatabase(named, [&tables](SQLite::Database& opened) {
          return !tables.empty() && LayoutFault(opened, tables, true).empty();
      })) {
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

void Database::Finalize::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

void Database::Connect() {
    auto opened = std::make_unique<SQLite::Database>(
        file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE | NO_LINK, BUSY_TIMEOUT_MS);
    const bool writeAhead = opened->execAndGet("PRAGMA journal_mode = WAL").getString() == "wal";
    opened->exec("PRAGMA synchronous = NORMAL");
    // The change of mode may have removed the rollback journal, which SQLite looks for as it next reads the database;
    // that read opens the log, and from then on it never looks for one again.
    MakeRollbackJournal(file);
    opened->execAndGet("PRAGMA schema_version");
    if (writeAhead)
        LetGoOfRollbackJournal(file);
    // Preparing a statement allocates, and a rollback that is needed for want of memory could not: this one is ready.
    sqlite3_stmt* prepared = nullptr;
    if (const int result = sqlite3_prepare_v2(opened->getHandle(), "ROLLBACK", -1, &prepared, nullptr);
        result != SQLITE_OK)
        throw SQLite::Exception(opened->getHandle(), result);
    rollback.reset(prepared);
    connection = std::move(opened);
}

void Database::Close() {
    rollback.reset();
    connection.reset();
}

void Database::StartAfresh(std::string_view reason) {
    Close();
    PlaceAnew(file, reason);
    Open();
}

void Database::TakeLayout(const std::string& tables) {
    std::string fault = LayoutFault(*connection, tables, false);
    if (fault.empty()) {
        try {
            return RunScript(tables);
        } catch (const SQLite::Exception& error) {
            // A database that is busy, or a moment short of memory, is no database of another layout.
            if (!TellsOfTheContent(error.getErrorCode()))
                throw;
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

void Database::RollBack() noexcept {
    sqlite3* const handle = connection->getHandle();
    // After a commit there is nothing to undo, and after some failures, as of memory, SQLite has undone it itself:
    // only whether the connection is back in autocommit tells.
    if (sqlite3_get_autocommit(handle))
        return;
    sqlite3_step(rollback.get());
    sqlite3_reset(rollback.get());
    if (!sqlite3_get_autocommit(handle))
        engine::log::Error("The backend could not roll back ({}); its next transaction undoes it first",
                           sqlite3_errmsg(handle));
}

int Database::LastId() const {
    return static_cast<int>(connection->getLastInsertRowid());
}

Database::Transaction::Transaction(Database& database) : database(database) {
    database.RollBack();
    database.RunScript("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    database.RollBack();
}

void Database::Transaction::Commit() {
    database.RunScript("COMMIT");
}

} // namespace server
