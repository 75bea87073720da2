#include "server/Database.h"

#include "engine/storage/Files.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

namespace server {

namespace {

constexpr int BUSY_TIMEOUT_MS = 2000;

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

Database::Database(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    try {
        Open(file);
    } catch (const SQLite::Exception& error) {
        if (error.getErrorCode() != SQLITE_NOTADB && error.getErrorCode() != SQLITE_CORRUPT)
            throw;
        connection.reset();
        engine::SetFileAside(file, error.what());
        engine::RemoveFile(file.string() + "-wal");
        engine::RemoveFile(file.string() + "-shm");
        Open(file);
    }
}

Database::~Database() = default;

void Database::Open(const std::filesystem::path& file) {
    connection = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE,
                                                    BUSY_TIMEOUT_MS);
    RunScript("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    if (First("PRAGMA quick_check(1)").Text("quick_check") != "ok")
        throw SQLite::Exception("its pages do not add up", SQLITE_CORRUPT);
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
