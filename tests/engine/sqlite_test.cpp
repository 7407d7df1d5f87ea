#include <gtest/gtest.h>

#include "engine/db/database.hpp"
#include "engine/log.hpp"
#include "files_scratch_folder.hpp"

namespace {

using tovik::engine::SqlDatabase;
using tovik::engine::SqlValue;
using tovik::testing::ScratchFolder;

struct SqliteTest : ::testing::Test {
  ScratchFolder scratch;
  SqlDatabase db;
  void SetUp() override {
    tovik::log::setSink([](std::string_view, std::string_view) {});
    ASSERT_TRUE(db.open(scratch / "twitter.sqlite"));
    ASSERT_TRUE(db.exec("CREATE TABLE tw (nombre TEXT, idtwitter TEXT, fortuna INTEGER, ratio REAL, extra TEXT)"));
  }
  void TearDown() override { tovik::log::setSink(nullptr); }
};

TEST_F(SqliteTest, BoundValuesAreStoredVerbatim) {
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
  auto found = db.query("SELECT COUNT(*) AS n FROM tw WHERE nombre = ?", {hostile[0]});
  ASSERT_TRUE(found);
  EXPECT_EQ((*found)[0].integer("n"), 1);
}

TEST_F(SqliteTest, ColumnKindsComeBackAsStored) {
  ASSERT_TRUE(db.run("INSERT INTO tw VALUES (?, ?, ?, ?, ?)",
                     {"ana", nullptr, std::int64_t(9007199254740993), 2.25, "x"}));
  auto rows = db.query("SELECT * FROM tw");
  ASSERT_TRUE(rows && rows->size() == 1);
  const auto& row = rows->front();
  EXPECT_EQ(row.names, (std::vector<std::string>{"nombre", "idtwitter", "fortuna", "ratio", "extra"}));
  EXPECT_TRUE(row.isNull("idtwitter"));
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
    insert->reset();
    ASSERT_TRUE(insert->bindAll({"p" + std::to_string(i), std::int64_t(i * 100)}));
    insert->step();
    EXPECT_FALSE(insert->failed());
  }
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
  EXPECT_FALSE(db.run("INSERT INTO tw (nombre) VALUES (?)", {"a", "too many"}));
  db.close();
  db.close();  // closing twice is fine
  EXPECT_FALSE(db.isOpen());
  EXPECT_FALSE(db.exec("SELECT 1"));
  EXPECT_FALSE(db.query("SELECT 1"));
  EXPECT_FALSE(db.transaction().active());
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

}  // namespace
