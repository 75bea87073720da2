#pragma once

#include "engine/storage/Json.h"

#include <filesystem>
#include <memory>

struct sqlite3_stmt;

namespace SQLite {
class Database;
}

namespace server {

using engine::Json;

/// One row of a result, by column name; NULL reads as 0 or empty. False when the query found nothing.
struct Row {
    Json columns;

    explicit operator bool() const { return columns.IsObject(); }
    std::int64_t Int64(std::string_view column) const { return columns[column].AsInteger().value_or(0); }
    int Int(std::string_view column) const { return static_cast<int>(Int64(column)); }
    bool Bool(std::string_view column) const { return Int64(column) != 0; }
    std::string Text(std::string_view column) const { return columns[column].AsText().value_or(""); }
};

/// The backend's SQLite file. Values only ever reach a statement bound to its `?` marks.
class Database {
public:
    /// Makes the tables of the script that are missing. A damaged file, or one whose tables are of another layout,
    /// whatever else it may be, is set aside and a new one begun. Its place is readied as `PlaceDatabase` says, and a
    /// hard link in it is taken for the file only when it is this user's and holds tables of the script.
    explicit Database(const std::filesystem::path& file, const std::string& tables = "");
    ~Database();

    /// Returns how many rows it changed.
    template <class... Values>
    int Run(const std::string& sql, const Values&... values) {
        Query(sql, {engine::ToJson(values)...});
        return Changes();
    }
    template <class... Values>
    std::vector<Row> All(const std::string& sql, const Values&... values) {
        return Query(sql, {engine::ToJson(values)...});
    }
    template <class... Values>
    Row First(const std::string& sql, const Values&... values) {
        const std::vector<Row> rows = All(sql, values...);
        return rows.empty() ? Row() : rows.front();
    }
    int LastId() const;
    /// Several statements without values.
    void RunScript(const std::string& sql);

    /// Whatever is not committed is undone when this ends, by a statement prepared with the connection, which needs no
    /// memory. Should even that fail, the next transaction undoes it before it begins.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void Commit();

    private:
        Database& database;
    };

private:
    struct Finalize {
        void operator()(sqlite3_stmt* statement) const;
    };

    /// Connects and checks the file's pages.
    void Open();
    void Connect();
    void Close();
    void RollBack() noexcept;
    void StartAfresh(std::string_view reason);
    void TakeLayout(const std::string& tables);
    std::vector<Row> Query(const std::string& sql, const std::vector<Json>& values);
    int Changes() const;

    std::filesystem::path file;
    std::unique_ptr<SQLite::Database> connection;
    /// Goes before the connection, which SQLite closes only once its statements are finalized.
    std::unique_ptr<sqlite3_stmt, Finalize> rollback;
};

} // namespace server
