/*
 * Exercises the SqlDatabase wrapper against real SQLite files in a scratch folder, from bound
 * values, typed columns and prepared statements to transactions, error returns and reopening. The
 * later tests look at what remains on disk after a close or a crash, so they close the fixture's
 * connection first and manage their own files. Crashes are staged in forked children that end
 * without running destructors, and the parent then opens what they left. Some results are read a
 * second time through plain SQLiteCpp, so that the wrapper is not the only witness to its own
 * writes.
 */
#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/db/database.hpp"
#include "engine/log.hpp"
#include "files_scratch_folder.hpp"

namespace {

using tovik::engine::SqlDatabase;
using tovik::engine::SqlValue;
using tovik::testing::ScratchFolder;

// GoogleTest builds a new fixture for each test, so no rows carry over between tests. `db` is
// declared after `scratch` and is therefore destroyed before it, while the folder object still
// exists. A failed ASSERT in SetUp keeps the test body from running.
struct SqliteTest : ::testing::Test {
  ScratchFolder scratch;
  SqlDatabase db;
  void SetUp() override {
    tovik::log::setSink([](std::string_view, std::string_view) {});
    ASSERT_TRUE(db.open(scratch / "twitter.sqlite"));
    // The column order matters: one test inserts without a column list and compares the names in
    // this order.
    ASSERT_TRUE(db.exec("CREATE TABLE tw (nombre TEXT, idtwitter TEXT, fortuna INTEGER, ratio REAL, extra TEXT)"));
  }
  void TearDown() override { tovik::log::setSink(nullptr); }
};

TEST_F(SqliteTest, BoundValuesAreStoredVerbatim) {
  // Quotes, comment marks, accented letters and the empty string would each come back changed, or
  // break the statement, if values were pasted into the SQL text.
  const std::string hostile[] = {"'); DROP TABLE tw;--", "Robert'); --", "a\"b", "Peña São Tomé", "",
                                 "x' OR '1'='1"};
  for (const auto& name : hostile) {
    ASSERT_TRUE(db.run("INSERT INTO tw (nombre, idtwitter, fortuna, ratio, extra) VALUES (?, ?, ?, ?, ?)",
                       {name, std::string("123"), std::int64_t(5), 0.5, nullptr}));
  }
  auto rows = db.query("SELECT nombre FROM tw ORDER BY rowid");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), std::size(hostile));
  for (std::size_t i = 0; i < rows->size(); ++i) EXPECT_EQ((*rows)[i].text("nombre"), hostile[i]);
  // Binding must hold in a WHERE clause too: the text matches as a plain value, so exactly one of
  // the six rows is counted.
  auto found = db.query("SELECT COUNT(*) AS n FROM tw WHERE nombre = ?", {hostile[0]});
  ASSERT_TRUE(found);
  EXPECT_EQ((*found)[0].integer("n"), 1);
}

TEST_F(SqliteTest, ColumnKindsComeBackAsStored) {
  // 9007199254740993 is 2^53 + 1, which a double cannot hold; a detour through floating point
  // would return 9007199254740992.
  ASSERT_TRUE(db.run("INSERT INTO tw VALUES (?, ?, ?, ?, ?)",
                     {"ana", nullptr, std::int64_t(9007199254740993), 2.25, "x"}));
  auto rows = db.query("SELECT * FROM tw");
  ASSERT_TRUE(rows && rows->size() == 1);
  const auto& row = rows->front();
  EXPECT_EQ(row.names, (std::vector<std::string>{"nombre", "idtwitter", "fortuna", "ratio", "extra"}));
  EXPECT_TRUE(row.isNull("idtwitter"));
  // A NULL reads as empty text, so only isNull tells it from a stored empty string.
  EXPECT_EQ(row.text("idtwitter"), "");
  EXPECT_EQ(row.integer("fortuna"), 9007199254740993);
  EXPECT_DOUBLE_EQ(row.real("ratio"), 2.25);
  EXPECT_EQ(row.text("nombre"), "ana");
  EXPECT_EQ(row.find("missing"), nullptr);
}

TEST_F(SqliteTest, PreparedStatementRunsAgainWithNewBindings) {
  auto insert = db.prepare("INSERT INTO tw (nombre, fortuna) VALUES (?1, ?2)");
  ASSERT_TRUE(insert);
  for (int i = 0; i < 3; ++i) {
    // SQLite refuses new bindings on a statement that has been stepped and not reset. On the first
    // pass the reset has nothing to undo.
    insert->reset();
    ASSERT_TRUE(insert->bindAll({"p" + std::to_string(i), std::int64_t(i * 100)}));
    // An INSERT yields no row, so the result of step says nothing about success here; failed()
    // does.
    insert->step();
    EXPECT_FALSE(insert->failed());
  }
  // The stored values are 0, 100 and 200. The bound limit of 100 drops p0, and the descending
  // order puts p2 before p1. Parameter positions count from 1.
  auto select = db.prepare("SELECT nombre, fortuna FROM tw WHERE fortuna >= ? ORDER BY fortuna DESC");
  ASSERT_TRUE(select && select->bind(1, std::int64_t(100)));
  std::vector<std::string> names;
  while (select->step()) names.push_back(select->row().text("nombre"));
  EXPECT_EQ(names, (std::vector<std::string>{"p2", "p1"}));
}

TEST_F(SqliteTest, TransactionsCommitOrRollBack) {
  {
    auto transaction = db.transaction();
    ASSERT_TRUE(transaction.active());
    db.run("INSERT INTO tw (nombre) VALUES (?)", {"kept"});
    EXPECT_TRUE(transaction.commit());
  }
  {
    // The guard leaves scope with no commit, and its end must undo the insert; only "kept" is then
    // left.
    auto transaction = db.transaction();
    db.run("INSERT INTO tw (nombre) VALUES (?)", {"dropped"});
  }  // left without commit
  auto rows = db.query("SELECT nombre FROM tw");
  ASSERT_TRUE(rows);
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().text("nombre"), "kept");
}

TEST_F(SqliteTest, ErrorsAreReportedNotThrown) {
  EXPECT_FALSE(db.exec("CREATE TABLE tw (x)"));  // exists
  EXPECT_FALSE(db.exec("SELEC nothing"));
  EXPECT_FALSE(db.query("SELECT * FROM missing"));
  EXPECT_FALSE(db.prepare("INSERT INTO"));
  // Two values for one placeholder must be refused rather than the extra one ignored.
  EXPECT_FALSE(db.run("INSERT INTO tw (nombre) VALUES (?)", {"a", "too many"}));
  db.close();
  db.close();  // closing twice is fine
  EXPECT_FALSE(db.isOpen());
  EXPECT_FALSE(db.exec("SELECT 1"));
  EXPECT_FALSE(db.query("SELECT 1"));
  EXPECT_FALSE(db.transaction().active());
  // SQLite can create a missing file but not the folders above it.
  EXPECT_FALSE(db.open(scratch / "no/such/folder/x.sqlite"));
}

TEST_F(SqliteTest, ReopenedFileKeepsItsRows) {
  db.run("INSERT INTO tw (nombre) VALUES (?)", {"persisted"});
  db.close();
  ASSERT_TRUE(db.open(scratch / "twitter.sqlite"));
  auto rows = db.query("SELECT nombre FROM tw");
  ASSERT_TRUE(rows && rows->size() == 1);
  EXPECT_EQ(rows->front().text("nombre"), "persisted");
}

// The file as another program sees it: every row of `tw` by name, and SQLite's own check.
std::vector<std::string> namesIn(const std::filesystem::path& file) {
  // Opened read-only, so the check itself cannot alter the rows. SQLiteCpp throws on errors, which
  // GoogleTest reports as a failure of the calling test.
  SQLite::Database raw(file.string(), SQLite::OPEN_READONLY);
  EXPECT_EQ(raw.execAndGet("PRAGMA integrity_check").getString(), "ok");
  std::vector<std::string> names;
  SQLite::Statement select(raw, "SELECT nombre FROM tw ORDER BY rowid");
  while (select.executeStep()) names.push_back(select.getColumn(0).getString());
  return names;
}

// A run that dies with the file open (no close, nothing flushed by hand) loses no commit
// and leaves the file whole; a transaction it had not committed is gone.
TEST_F(SqliteTest, ACrashKeepsEveryCommittedRowAndAWholeFile) {
  // An SQLite connection must not be carried across fork, so the parent closes its own before any
  // child starts.
  db.close();
  enum class End { Exit, KilledInsideATransaction };
  for (End end : {End::Exit, End::KilledInsideATransaction}) {
    SCOPED_TRACE(end == End::Exit ? "_exit" : "SIGKILL inside a transaction");
    auto file = scratch / (end == End::Exit ? "exit.sqlite" : "killed.sqlite");
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      SqlDatabase own;
      // The child leaves only through _exit or a signal: returning would run the rest of the test
      // suite a second time. Status 3 marks a failed step, which the parent's status check turns
      // into a test failure.
      if (!own.open(file) || !own.exec("CREATE TABLE tw (nombre TEXT)")) _exit(3);
      for (int i = 0; i < 50; ++i) {
        // The guard lives for one pass, so the 50 rows are 50 separate commits.
        auto t = own.transaction();
        if (!own.run("INSERT INTO tw (nombre) VALUES (?)", {"r" + std::to_string(i)}) || !t.commit()) _exit(3);
      }
      if (end == End::KilledInsideATransaction) {
        auto t = own.transaction();
        own.run("INSERT INTO tw (nombre) VALUES (?)", {std::string("never committed")});
        // SIGKILL cannot be caught, so the destructors of `t` and `own` never run and the rollback
        // is left to whoever opens the file next.
        raise(SIGKILL);
      }
      _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    if (end == End::Exit) {
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
      // A child that failed earlier would have exited with 3, so this also proves that it reached
      // the kill.
      ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    }
    // Left as the crash left it: the commits may still lie only in the log beside the file.
    std::vector<std::string> expected;
    for (int i = 0; i < 50; ++i) expected.push_back("r" + std::to_string(i));
    ASSERT_TRUE(db.open(file));
    auto rows = db.query("SELECT nombre FROM tw ORDER BY rowid");
    ASSERT_TRUE(rows);
    std::vector<std::string> names;
    for (const auto& row : *rows) names.push_back(row.text("nombre"));
    EXPECT_EQ(names, expected);
    db.close();
    EXPECT_EQ(namesIn(file), expected);
  }
}

// Commits go to a write-ahead log that is not synced at each commit nor copied into the file
// at close; a file written in rollback mode by an earlier version opens with its rows and switches.
TEST_F(SqliteTest, FilesOpenInWriteAheadModeIncludingOldRollbackFiles) {
  db.close();
  auto old = scratch / "old.sqlite";
  {
    // The block closes this connection before the wrapper opens the file; SQLite cannot switch to
    // write-ahead mode while another connection is using it.
    SQLite::Database raw(old.string(), SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    raw.exec("PRAGMA journal_mode=DELETE");
    raw.exec("CREATE TABLE tw (nombre TEXT); INSERT INTO tw VALUES ('antes1'); INSERT INTO tw VALUES ('antes2')");
  }
  for (auto file : {scratch / "twitter.sqlite", old}) {
    SCOPED_TRACE(file.filename().string());
    ASSERT_TRUE(db.open(file));
    auto mode = db.query("PRAGMA journal_mode");
    auto sync = db.query("PRAGMA synchronous");
    ASSERT_TRUE(mode && sync);
    EXPECT_EQ(mode->front().text("journal_mode"), "wal");
    EXPECT_EQ(sync->front().integer("synchronous"), 1);  // NORMAL: the log is synced at checkpoints only
    EXPECT_TRUE(db.run("INSERT INTO tw (nombre) VALUES (?)", {"nuevo"}));
    db.close();
    // Closing syncs nothing: the log stays beside the file for the next open to read.
    auto log = file;
    // += appends to the file name itself, giving "old.sqlite-wal", where / would name an entry
    // inside a folder.
    log += "-wal";
    EXPECT_GT(std::filesystem::file_size(log), 0u);
  }
  EXPECT_EQ(namesIn(old), (std::vector<std::string>{"antes1", "antes2", "nuevo"}));
  ASSERT_TRUE(db.open(old));
  auto rows = db.query("SELECT COUNT(*) AS n FROM tw");
  ASSERT_TRUE(rows);
  EXPECT_EQ(rows->front().integer("n"), 3);
}

// The boards delete their file and make it anew; the log a close or a crash left beside the
// old file must not bring its rows back into the new one.
TEST_F(SqliteTest, AFileMadeAnewHoldsNoneOfTheOldRows) {
  db.close();
  for (bool crash : {false, true}) {
    SCOPED_TRACE(crash ? "after a crash" : "after a close");
    auto file = scratch / (crash ? "crashed.sqlite" : "closed.sqlite");
    if (crash) {
      pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        SqlDatabase own;
        if (!own.open(file) || !own.exec("CREATE TABLE tw (nombre TEXT)")) _exit(3);
        if (!own.run("INSERT INTO tw (nombre) VALUES (?)", {"viejo"})) _exit(3);
        // Skips the destructor of `own`, so the file is never closed and its log stays behind.
        _exit(0);
      }
      int status = 0;
      ASSERT_EQ(waitpid(child, &status, 0), child);
      ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    } else {
      ASSERT_TRUE(db.open(file));
      ASSERT_TRUE(db.exec("CREATE TABLE tw (nombre TEXT)"));
      ASSERT_TRUE(db.run("INSERT INTO tw (nombre) VALUES (?)", {"viejo"}));
      db.close();
    }
    // Removes the main file only; a log beside it is left for the next open to deal with.
    std::filesystem::remove(file);
    ASSERT_TRUE(db.open(file));
    // IF NOT EXISTS lets the test go on even if the old table came back; the fault would then show
    // below as "viejo" listed before "nuevo".
    ASSERT_TRUE(db.exec("CREATE TABLE IF NOT EXISTS tw (nombre TEXT)"));
    ASSERT_TRUE(db.run("INSERT INTO tw (nombre) VALUES (?)", {"nuevo"}));
    db.close();
    EXPECT_EQ(namesIn(file), (std::vector<std::string>{"nuevo"}));
  }
}

}  // namespace
