#pragma once
// SQLite databases (on SQLiteCpp). Values always travel as bound parameters, so a
// name like "'); DROP TABLE tw;--" is stored as it is and never read as SQL.
// Errors are logged and reported as false or nothing; nothing throws at the caller.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace SQLite {
class Database;
class Statement;
}  // namespace SQLite

namespace tovik::engine {

using SqlValue = std::variant<std::nullptr_t, std::int64_t, double, std::string>;

// One result row, with the column names of its statement.
struct SqlRow {
  std::vector<std::string> names;
  std::vector<SqlValue> values;

  // Nothing for an unknown column.
  const SqlValue* find(std::string_view column) const;
  // Conversions like SQLite's own: null reads as "" and 0.
  std::string text(std::string_view column) const;
  std::int64_t integer(std::string_view column) const;
  double real(std::string_view column) const;
  bool isNull(std::string_view column) const;
};

class SqlStatement {
 public:
  SqlStatement(SqlStatement&&) noexcept;
  SqlStatement& operator=(SqlStatement&&) noexcept;
  ~SqlStatement();

  // Parameters count from 1, as in SQL's "?1".
  bool bind(int index, const SqlValue& value);
  bool bindAll(std::initializer_list<SqlValue> values);
  // Advances to the next row; false when done or on an error (see failed()).
  bool step();
  SqlRow row() const;
  // Ready to run again with new bindings.
  void reset();
  bool failed() const { return failed_; }

 private:
  friend class SqlDatabase;
  explicit SqlStatement(std::unique_ptr<SQLite::Statement> statement);
  std::unique_ptr<SQLite::Statement> statement_;
  bool failed_ = false;
};

class SqlDatabase {
 public:
  SqlDatabase();
  SqlDatabase(SqlDatabase&&) noexcept;
  SqlDatabase& operator=(SqlDatabase&&) noexcept;
  ~SqlDatabase();

  // Opens or creates the file; closes an earlier one first. Files are kept in write-ahead
  // mode: a commit does not wait for the disk, and a crash loses at most the last commits,
  // never the file.
  bool open(const std::filesystem::path& file);
  // Safe to call any number of times.
  void close();
  bool isOpen() const { return db_ != nullptr; }

  // SQL text with no values in it (schema changes, fixed statements); may hold several statements.
  bool exec(std::string_view sql);
  // One statement with its values bound in order.
  bool run(std::string_view sql, std::initializer_list<SqlValue> values);
  // Every row of a query with its values bound in order; nothing on an error.
  std::optional<std::vector<SqlRow>> query(std::string_view sql, std::initializer_list<SqlValue> values = {});
  std::optional<SqlStatement> prepare(std::string_view sql);

  // Rolls back on destruction unless committed.
  class Transaction {
   public:
    Transaction(Transaction&&) noexcept;
    Transaction& operator=(Transaction&&) = delete;
    ~Transaction();
    bool commit();
    bool active() const { return db_ != nullptr; }

   private:
    friend class SqlDatabase;
    explicit Transaction(SqlDatabase* db) : db_(db) {}
    SqlDatabase* db_;
  };
  // An inactive transaction when the database is closed or BEGIN fails.
  Transaction transaction();

 private:
  std::unique_ptr<SQLite::Database> db_;
};

}  // namespace tovik::engine
