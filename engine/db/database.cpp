/*
 * Wraps SQLiteCpp so that SQL failures come back as false or an empty optional, with a warning in
 * the log. A SqlDatabase owns the connection; run() and query() are the short path through
 * prepare(), bindAll() and step(). A failed bind or step sets failed_, which blocks further steps
 * until a reset and is how callers tell an error from the end of the rows. Statements and
 * transactions depend on the database that made them and must end before it does.
 */
#include "engine/db/database.hpp"

#include <SQLiteCpp/SQLiteCpp.h>
#include <sqlite3.h>

#include <cstdlib>

#include "engine/log.hpp"

namespace tovik::engine {
namespace {

void logFailure(std::string_view what, const std::exception& error) {
  tovik::log::warn("sqlite: " + std::string(what) + ": " + error.what());
}

// SQLite types each value, not each column, so one column can give different alternatives from row
// to row. Text and blobs both reach the last line and become strings.
SqlValue columnValue(const SQLite::Column& column) {
  if (column.isNull()) return nullptr;
  if (column.isInteger()) return std::int64_t(column.getInt64());
  if (column.isFloat()) return column.getDouble();
  return column.getString();
}

// A commit in write-ahead mode appends to the log and does not wait for the disk, so a
// commit costs no sync inside a frame; a crash or power cut still never leaves a damaged
// file, it can only lose the last commits. A file made in rollback mode switches here.
// Closing leaves the log for the next open rather than copying it into the file, which
// would sync twice in the frame that leaves a screen; the log is copied once it has grown
// to SQLite's usual 1,000 pages. A file that cannot switch (not a database, say) keeps
// rollback mode with its full syncs, and opens as before: its statements report what is wrong.
void useWriteAheadLog(SQLite::Database& db, const std::filesystem::path& file) {
  try {
    std::string mode = db.execAndGet("PRAGMA journal_mode=WAL").getString();
    if (mode == "wal") {
      // The file remembers write-ahead mode, but this setting and the next belong to the
      // connection and are needed on each open.
      db.exec("PRAGMA synchronous=NORMAL");
      sqlite3_db_config(db.getHandle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
      return;
    }
    tovik::log::once("sqlite-journal:" + file.string(), "sqlite: " + file.string() + " stays in journal mode " + mode);
  } catch (const std::exception& error) {
    logFailure("journal mode of " + file.string(), error);
  }
}

}  // namespace

// Names must match exactly, case included. When a join returns two columns called "id", the first
// is found. The pointer leads into this row's own values.
const SqlValue* SqlRow::find(std::string_view column) const {
  for (std::size_t i = 0; i < names.size() && i < values.size(); ++i) {
    if (names[i] == column) return &values[i];
  }
  return nullptr;
}

std::string SqlRow::text(std::string_view column) const {
  const SqlValue* value = find(column);
  if (!value) return {};
  if (auto* s = std::get_if<std::string>(value)) return *s;
  if (auto* i = std::get_if<std::int64_t>(value)) return std::to_string(*i);
  if (auto* d = std::get_if<double>(value)) return std::to_string(*d);
  return {};
}

// Reals lose their fraction (2.9 gives 2, -2.9 gives -2), and text is read as far as it is a
// number, so "12abc" gives 12 and "abc" gives 0.
std::int64_t SqlRow::integer(std::string_view column) const {
  const SqlValue* value = find(column);
  if (!value) return 0;
  if (auto* i = std::get_if<std::int64_t>(value)) return *i;
  if (auto* d = std::get_if<double>(value)) return std::int64_t(*d);
  if (auto* s = std::get_if<std::string>(value)) return std::strtoll(s->c_str(), nullptr, 10);
  return 0;
}

double SqlRow::real(std::string_view column) const {
  const SqlValue* value = find(column);
  if (!value) return 0;
  if (auto* d = std::get_if<double>(value)) return *d;
  if (auto* i = std::get_if<std::int64_t>(value)) return double(*i);
  if (auto* s = std::get_if<std::string>(value)) return std::strtod(s->c_str(), nullptr);
  return 0;
}

bool SqlRow::isNull(std::string_view column) const {
  const SqlValue* value = find(column);
  return !value || std::holds_alternative<std::nullptr_t>(*value);
}

SqlStatement::SqlStatement(std::unique_ptr<SQLite::Statement> statement) : statement_(std::move(statement)) {}
SqlStatement::SqlStatement(SqlStatement&&) noexcept = default;
SqlStatement& SqlStatement::operator=(SqlStatement&&) noexcept = default;
SqlStatement::~SqlStatement() = default;

bool SqlStatement::bind(int index, const SqlValue& value) {
  try {
    std::visit(
        [&](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::nullptr_t>) {
            statement_->bind(index);
          } else if constexpr (std::is_same_v<T, std::int64_t>) {
            statement_->bind(index, static_cast<int64_t>(v));
          } else {
            statement_->bind(index, v);
          }
        },
        value);
    return true;
  } catch (const std::exception& error) {
    failed_ = true;
    logFailure("bind", error);
    return false;
  }
}

// Stops at the first failure, such as more values than the SQL has parameters. With fewer values
// on a fresh statement, the rest stay null and it still runs.
bool SqlStatement::bindAll(std::initializer_list<SqlValue> values) {
  int index = 1;
  for (const auto& value : values) {
    if (!bind(index++, value)) return false;
  }
  return true;
}

bool SqlStatement::step() {
  if (failed_) return false;
  try {
    return statement_->executeStep();
  } catch (const std::exception& error) {
    failed_ = true;
    logFailure("step", error);
    return false;
  }
}

// Call only after step() returned true, while there is a current row. Names and values are copied,
// so the result outlives the next step and the statement.
SqlRow SqlStatement::row() const {
  SqlRow row;
  int count = statement_->getColumnCount();
  for (int i = 0; i < count; ++i) {
    row.names.emplace_back(statement_->getColumnName(i));
    row.values.push_back(columnValue(statement_->getColumn(i)));
  }
  return row;
}

void SqlStatement::reset() {
  try {
    statement_->reset();
    // SQLite keeps bindings across a reset; without this, a parameter not bound again would run
    // with its old value instead of null.
    statement_->clearBindings();
    failed_ = false;
  } catch (const std::exception& error) {
    failed_ = true;
    logFailure("reset", error);
  }
}

SqlDatabase::SqlDatabase() = default;
SqlDatabase::SqlDatabase(SqlDatabase&&) noexcept = default;
SqlDatabase& SqlDatabase::operator=(SqlDatabase&&) noexcept = default;
SqlDatabase::~SqlDatabase() { close(); }

bool SqlDatabase::open(const std::filesystem::path& file) {
  close();
  try {
    db_ = std::make_unique<SQLite::Database>(file.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    useWriteAheadLog(*db_, file);
    return true;
  } catch (const std::exception& error) {
    logFailure("open " + file.string(), error);
    return false;
  }
}

void SqlDatabase::close() { db_.reset(); }

bool SqlDatabase::exec(std::string_view sql) {
  if (!db_) return false;
  try {
    db_->exec(std::string(sql));
    return true;
  } catch (const std::exception& error) {
    logFailure("exec", error);
    return false;
  }
}

std::optional<SqlStatement> SqlDatabase::prepare(std::string_view sql) {
  if (!db_) return std::nullopt;
  try {
    return SqlStatement(std::make_unique<SQLite::Statement>(*db_, std::string(sql)));
  } catch (const std::exception& error) {
    logFailure("prepare", error);
    return std::nullopt;
  }
}

bool SqlDatabase::run(std::string_view sql, std::initializer_list<SqlValue> values) {
  auto statement = prepare(sql);
  if (!statement || !statement->bindAll(values)) return false;
  while (statement->step()) {
  }
  return !statement->failed();
}

std::optional<std::vector<SqlRow>> SqlDatabase::query(std::string_view sql, std::initializer_list<SqlValue> values) {
  auto statement = prepare(sql);
  if (!statement || !statement->bindAll(values)) return std::nullopt;
  std::vector<SqlRow> rows;
  while (statement->step()) rows.push_back(statement->row());
  // An error part way drops the rows read so far, so an empty vector means the query ran and
  // matched nothing.
  if (statement->failed()) return std::nullopt;
  return rows;
}

SqlDatabase::Transaction::Transaction(Transaction&& other) noexcept : db_(other.db_) { other.db_ = nullptr; }

SqlDatabase::Transaction::~Transaction() {
  if (db_) db_->exec("ROLLBACK");
}

bool SqlDatabase::Transaction::commit() {
  if (!db_) return false;
  bool ok = db_->exec("COMMIT");
  // A COMMIT that fails, on a busy database for instance, can leave the transaction open, and the
  // next BEGIN would then fail. db_ is cleared either way, so the destructor does nothing more.
  if (!ok) db_->exec("ROLLBACK");
  db_ = nullptr;
  return ok;
}

// The result points to this object, so the SqlDatabase must not be moved or destroyed while the
// transaction lives. SQLite has no nested BEGIN: a call inside an open transaction gives an
// inactive one, whose commit() returns false and whose end leaves the outer one untouched.
SqlDatabase::Transaction SqlDatabase::transaction() {
  if (!exec("BEGIN")) return Transaction(nullptr);
  return Transaction(this);
}

}  // namespace tovik::engine
