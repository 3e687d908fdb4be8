#pragma once

#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace tembarol::server {

using Number = std::int64_t;

struct DatabaseError : std::runtime_error {
    using std::runtime_error::runtime_error;
    /// The file is not a sound database, as against busy, full or out of reach.
    bool damaged = false;
};

/// A statement's text. It can only be made from a constant, so values have no way in but as bound parameters.
struct Sql {
    consteval Sql(const char* statement) : text(statement) {}
    const char* text;
};

/// One row of a result. NULL reads as 0 or as the empty text.
struct Row {
    std::vector<std::string> columns;

    const std::string& text(int column) const { return columns.at(column); }
    Number number(int column) const { return text(column).empty() ? 0 : std::stoll(text(column)); }
};

/// An SQLite file, for one thread at a time. Everything here throws `DatabaseError` when it fails.
class Database {
public:
    using Value = std::variant<Number, std::string_view>;
    using Values = std::initializer_list<Value>;

    /// An empty path gives a database in memory.
    explicit Database(const std::filesystem::path& file);

    /// Runs several statements that take no values.
    void script(Sql statements);
    /// Returns the number of rows changed.
    int run(Sql statement, Values values = {});
    std::vector<Row> rows(Sql query, Values values = {});
    std::optional<Row> row(Sql query, Values values = {});
    /// The first column of the first row; 0 when there is no row.
    Number number(Sql query, Values values = {});

    /// Undoes everything done during its life, unless it is committed.
    class Transaction {
    public:
        explicit Transaction(Database& database);
        Transaction(const Transaction&) = delete;
        ~Transaction();
        void commit();

    private:
        Database& database_;
    };

private:
    struct Release {
        void operator()(sqlite3* connection) const;
        void operator()(sqlite3_stmt* statement) const;
    };

    void check(int result) const;
    sqlite3_stmt* prepared(Sql statement);

    std::unique_ptr<sqlite3, Release> connection_;
    std::map<const char*, std::unique_ptr<sqlite3_stmt, Release>> statements_;
};

}  // namespace tembarol::server
