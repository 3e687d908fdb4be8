#include "local_server/database.h"

#include <sqlite3.h>

namespace tembarol::server {
namespace {

/// How long to wait for another server that uses the same file.
constexpr int busyMilliseconds = 5000;

int bindValue(sqlite3_stmt* statement, int index, const Database::Value& value) {
    if (const auto* number = std::get_if<Number>(&value)) return sqlite3_bind_int64(statement, index, *number);
    const auto text = std::get<std::string_view>(value);
    // A null pointer would be bound as NULL.
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                               SQLITE_UTF8);
}

Row readRow(sqlite3_stmt* statement) {
    Row row;
    for (int i = 0; i < sqlite3_column_count(statement); ++i) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, i));
        row.columns.emplace_back(text ? text : "");
    }
    return row;
}

}  // namespace

Database::Database(const std::filesystem::path& file) {
    sqlite3* connection = nullptr;
    const int result = sqlite3_open(file.empty() ? ":memory:" : file.c_str(), &connection);
    connection_.reset(connection);
    check(result);
    sqlite3_busy_timeout(connection, busyMilliseconds);
    // The log keeps the file whole when the program dies; waiting for the disk as well would stall every request.
    script("PRAGMA synchronous = OFF; PRAGMA journal_mode = WAL; PRAGMA foreign_keys = ON");
}

void Database::script(Sql statements) {
    check(sqlite3_exec(connection_.get(), statements.text, nullptr, nullptr, nullptr));
}

int Database::run(Sql statement, Values values) {
    rows(statement, values);
    return sqlite3_changes(connection_.get());
}

std::vector<Row> Database::rows(Sql query, Values values) {
    sqlite3_stmt* statement = prepared(query);
    int index = 0;
    for (const Value& value : values) check(bindValue(statement, ++index, value));
    std::vector<Row> result;
    while (sqlite3_step(statement) == SQLITE_ROW) result.push_back(readRow(statement));
    check(sqlite3_reset(statement));  // Repeats the last step's error.
    return result;
}

std::optional<Row> Database::row(Sql query, Values values) {
    auto all = rows(query, values);
    if (all.empty()) return std::nullopt;
    return std::move(all.front());
}

Number Database::number(Sql query, Values values) {
    const auto first = row(query, values);
    return first ? first->number(0) : 0;
}

sqlite3_stmt* Database::prepared(Sql statement) {
    auto& kept = statements_[statement.text];
    if (!kept) {
        sqlite3_stmt* fresh = nullptr;
        check(sqlite3_prepare_v2(connection_.get(), statement.text, -1, &fresh, nullptr));
        kept.reset(fresh);
    }
    return kept.get();
}

void Database::check(int result) const {
    if (result == SQLITE_OK) return;
    DatabaseError error(sqlite3_errmsg(connection_.get()));
    error.damaged = result == SQLITE_NOTADB || result == SQLITE_CORRUPT;
    throw error;
}

void Database::Release::operator()(sqlite3* connection) const {
    sqlite3_close(connection);
}

void Database::Release::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}

Database::Transaction::Transaction(Database& database) : database_(database) {
    database_.run("BEGIN IMMEDIATE");
}

Database::Transaction::~Transaction() {
    sqlite3* connection = database_.connection_.get();
    if (!sqlite3_get_autocommit(connection)) sqlite3_exec(connection, "ROLLBACK", nullptr, nullptr, nullptr);
}

void Database::Transaction::commit() {
    database_.run("COMMIT");
}

}  // namespace tembarol::server
