/*
 * Runs queries through TSQLiteDataSet against databases in memory or in a scratch folder and
 * compares the records, field types and error messages. Read and ErrorOf each make a data set for
 * one query on a connection that the test keeps, so whatever the connection holds from one query
 * to the next is tested too. The tests cover how field types are chosen, what a failure leaves
 * behind, which statements are refused, how compared values are handled and how threads share a
 * connection.
 */
#include "quillmark/platform/data/sqlite_data_set.h"

#include <thread>

#include <gmock/gmock.h>

#include "quillmark/platform/runtime/files.h"
#include "tests/support/data_set_text.h"
#include "tests/support/scratch_database.h"

namespace quillmark {
namespace {

using testing::HasSubstr;

// Column a has no declared type, so SQLite stores each value with the type it is given.
constexpr std::u16string_view kThreeRows =
    u"CREATE TABLE t (a); INSERT INTO t VALUES (1), (2), (3)";

std::string Read(const TSQLiteConnection& connection, std::u16string_view sql) {
  TSQLiteDataSet data(connection, sql);
  return TextOf(data);
}

// Expects Open to fail and to leave the set closed. The message comes from the connection, not
// from the exception, so it is the connection's latest error.
std::string ErrorOf(const TSQLiteConnection& connection, std::u16string_view sql) {
  TSQLiteDataSet data(connection, sql);
  EXPECT_THROW(data.Open(), EDatabaseError) << ToUtf8(sql);
  EXPECT_FALSE(data.Active());
  return ToUtf8(connection.LastError());
}

// The empty braces make a default directory iterator, which is the end of the range. Subfolders
// count as one entry and are not entered.
int CountFiles(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), {});
}

TEST(SQLiteDataSet, AColumnHasItsDeclaredTypeUnlessAValueWouldSuffer) {
  // The declared type holds only if each value survives it. 9007199254740993 is 2^53 + 1, which a
  // double can't hold, so beside 0.5 the column turns to text, while 1 and 2.5 make it a float. An
  // empty text reads as null in a column of integers, but stays an empty text once 'n/a' has made
  // the column text. A date with a time of midnight is still a date; 06:30 makes it a date and
  // time, and 2023-02-29, which doesn't exist, makes it text.
  const struct {
    std::string declared, values;
    TFieldType type;
    std::string text;
  } cases[] = {
      {"BIGINT", "(9007199254740993), (NULL)", ftLargeint, "9007199254740993;null"},
      {"INTEGER", "(1), (2.5)", ftFloat, "1;2.5"},
      {"INTEGER", "(1), ('n/a'), ('')", ftWideString, "1;n/a;"},
      {"INTEGER", "(1), ('')", ftLargeint, "1;null"},
      {"INTEGER", "(9007199254740993), (0.5)", ftWideString, "9007199254740993;0.5"},
      {"DECIMAL(10,2)", "(3)", ftFloat, "3"},
      {"numeric", "(9007199254740993)", ftLargeint, "9007199254740993"},
      {"BOOLEAN", "(0), (1)", ftBoolean, "False;True"},
      {"BOOLEAN", "(0), (2)", ftLargeint, "0;2"},
      {"DATE", "('2024-02-29'), ('1850-01-02 00:00:00')", ftDate, "2024-02-29;1850-01-02"},
      {"DATE", "('2024-02-29'), ('1850-01-02T06:30')", ftDateTime,
       "2024-02-29;1850-01-02 06:30:00"},
      {"DATE", "('2024-02-29'), ('2023-02-29')", ftWideString, "2024-02-29;2023-02-29"},
      {"DATE", "(1700000000)", ftLargeint, "1700000000"},
      {"TIME", "('13:05'), ('23:59:59.999999')", ftTime, "13:05:00;23:59:59"},
      {"TIME", "('13:05'), ('2024-02-29')", ftWideString, "13:05;2024-02-29"},
      {"TIMESTAMP", "('2024-02-29T10:00:01Z')", ftDateTime, "2024-02-29 10:00:01"},
      {"DATETIME", "('2024-02-29 10:00+02:00')", ftWideString, "2024-02-29 10:00+02:00"},
      {"VARCHAR(5)", "('Søn & 😀'), (7)", ftWideString, "Søn & 😀;7"},
      {"TEXT", "('a'), (x'62')", ftBlob, "a;b"},
      {"BLOB", "('a'), (x''), (NULL)", ftBlob, "a;;null"},
      {"", "(NULL), (1)", ftLargeint, "null;1"},
      {"", "(1), (0.5)", ftFloat, "1;0.5"},
      {"", "(NULL), ('')", ftWideString, "null;"},
      {"", "('2024-02-29')", ftWideString, "2024-02-29"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.declared + ' ' + c.values);
    // A new database for each case lets each one create its own table t.
    TSQLiteConnection connection(kInMemoryDatabase);
    connection.ExecuteScript(
        FromUtf8("CREATE TABLE t (a " + c.declared + "); INSERT INTO t VALUES " + c.values));
    TSQLiteDataSet data(connection, u"SELECT a FROM t");
    EXPECT_EQ(TextOf(data), c.text);
    // Read after TextOf has opened the set, since the type depends on the values found.
    EXPECT_EQ(data.FieldByName(u"a").DataType(), c.type);
  }
}

TEST(SQLiteDataSet, ReopeningRunsTheQueryAgainAndKeepsTheFields) {
  const TScratchDatabase database(kThreeRows);
  const TSQLiteConnection connection(database.File());
  // A comment and further semicolons after the statement don't count as a second statement.
  TSQLiteDataSet data(connection, u"SELECT a FROM t; -- all of them\n;");
  data.Open();
  const TField& field = data.FieldByName(u"a");

  // A second connection can write although the set is still open, and a new query on the first
  // connection sees the change.
  TSQLiteConnection(database.File(), TSQLiteAccess::kReadWrite)
      .ExecuteScript(u"UPDATE t SET a=a/2.0");
  EXPECT_EQ(Read(connection, u"SELECT max(a) FROM t"), "1.5");
  // The open set keeps the records it read when it was opened.
  EXPECT_EQ(TextOf(data), "1;2;3");
  data.Close();
  data.Open();
  // The field object from the first opening now gives 1 / 2.0.
  EXPECT_EQ(field.AsFloat(), 0.5);
}

TEST(SQLiteDataSet, FailuresKeepTheirMessage) {
  TSQLiteConnection connection(kInMemoryDatabase);
  connection.ExecuteScript(kThreeRows);
  connection.MaxResultBytes = 10'000;
  // The abs query fails only at its third row: -9223372036854775805 - 3 is the lowest 64-bit
  // integer, which has no positive counterpart. The lengths 24 and 33 keep the text after the zero
  // character in the string. The recursive query never ends by itself, so MaxResultBytes has to
  // stop it.
  const std::pair<std::u16string, const char*> cases[] = {
      {u"SELECT b FROM t", "no such column: b"},
      {u"SELECT abs(-9223372036854775805 - a) FROM t", "integer overflow"},
      {u" -- nothing", "empty"},
      {u"SELECT 1; SELECT 2", "single statement"},
      {std::u16string(u"SELECT a FROM t\0 WHERE 0", 24), "zero character"},
      {std::u16string(u"SELECT a FROM t WHERE a = 1\0 OR 1", 33), "zero character"},
      {u"WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i FROM n) SELECT i FROM n", "too large"},
  };
  for (const auto& [sql, message] : cases) {
    EXPECT_THAT(ErrorOf(connection, sql), HasSubstr(message));
    EXPECT_EQ(Read(connection, u"SELECT count(*) FROM t"), "3");
    // The successful query in between doesn't clear the last error.
    EXPECT_THAT(ToUtf8(connection.LastError()), HasSubstr(message));
  }
}

TEST(SQLiteDataSet, AMissingOrDamagedDatabaseFailsAndCreatesNothing) {
  const TScratchDatabase database(kThreeRows);
  const std::filesystem::path missing = database.Folder() / "missing.db";
  EXPECT_THAT(ErrorOf(TSQLiteConnection(missing), u"SELECT 1"), HasSubstr("unable to open"));
  EXPECT_THROW(TSQLiteConnection(missing, TSQLiteAccess::kReadWrite).Open(), EDatabaseError);
  // SQLite itself would open a temporary database for an empty name and one in memory for
  // ":memory:"; here only kInMemoryDatabase asks for that.
  EXPECT_THROW(TSQLiteConnection("").Open(), EDatabaseError);
  EXPECT_THROW(TSQLiteConnection(":memory:").Open(), EDatabaseError);
  EXPECT_EQ(CountFiles(database.Folder()), 1);

  ReplaceFile(database.File(), [](TStream& file) { file.Write(std::string(5000, 'x')); });
  EXPECT_THAT(ErrorOf(TSQLiteConnection(database.File()), u"SELECT * FROM t"),
              HasSubstr("not a database"));

  auto connection = std::make_unique<TSQLiteConnection>(kInMemoryDatabase);
  TSQLiteDataSet orphan(*connection, u"SELECT 1");
  connection.reset();
  // The set outlives its connection, and opening it must throw instead of using the destroyed
  // object.
  EXPECT_THROW(orphan.Open(), EDatabaseError);
}

TEST(SQLiteDataSet, AQueryCanOnlyRead) {
  const TScratchDatabase database(kThreeRows);
  const std::string bytes = ReadFile(database.File());
  const std::u16string other = u"'" + (database.Folder() / "other.db").u16string() + u"'";
  const std::u16string attacks[] = {
      u"DELETE FROM t",
      u"WITH x AS (SELECT 1) DELETE FROM t RETURNING a",
      u"SELECT 1; DROP TABLE t",
      u"CREATE TEMP TABLE t (a)",
      u"ATTACH " + other + u" AS other",
      u"VACUUM INTO " + other,
      u"BEGIN EXCLUSIVE",
      u"PRAGMA journal_mode = WAL",
      u"PRAGMA hard_heap_limit = 1",
      u"SELECT 1; PRAGMA case_sensitive_like = 1",
      u"SELECT * FROM pragma_optimize(-1)",
      u"SELECT load_extension('libm.so.6')",
      u"SELECT fts3_tokenizer('mine', x'4141414141414141')",
  };
  // The statements must fail through a data set even when the connection's own access allows
  // writing.
  for (const TSQLiteAccess access : {TSQLiteAccess::kReadOnly, TSQLiteAccess::kCreate}) {
    const TSQLiteConnection connection(database.File(), access);
    for (const std::u16string& sql : attacks) ErrorOf(connection, sql);
    EXPECT_EQ(Read(connection, u"SELECT a FROM t WHERE 'a' LIKE 'A'"), "1;2;3");
  }
  EXPECT_THROW(TSQLiteConnection(database.File()).ExecuteScript(u"VACUUM INTO " + other),
               EDatabaseError);
  // The one file is the database itself, so neither other.db nor a journal was left behind.
  EXPECT_EQ(CountFiles(database.Folder()), 1);
  EXPECT_TRUE(ReadFile(database.File()) == bytes);
}

TEST(SQLiteDataSet, AQueryThatDiffersInItsComparedValuesReadsAsWritten) {
  const TScratchDatabase database(
      u"CREATE TABLE t (a, b TEXT); INSERT INTO t VALUES (1, 'x'), (2, 'it''s'), ('2', '2')");
  const TSQLiteConnection connection(database.File());
  // Column a holds the integers 1 and 2 and the text '2', so a = 2 and a = '2' must find different
  // rows: a compared value has to keep its type. Column b is TEXT, so there the number 2 does
  // match '2'. In a > 1 the text counts too, since SQLite sorts text after numbers. The last case
  // repeats the first, after others of the same form have run with other values.
  const std::pair<std::u16string_view, std::string_view> cases[] = {
      {u"SELECT b FROM t WHERE a = 1", "x"},   {u"SELECT b FROM t WHERE a = 2", "it's"},
      {u"SELECT b FROM t WHERE a = '2'", "2"}, {u"SELECT a FROM t WHERE b = 'it''s'", "2"},
      {u"SELECT a FROM t WHERE b = 2", "2"},   {u"SELECT a FROM t WHERE a > 1 ORDER BY 1", "2;2"},
      {u"SELECT b FROM t WHERE a = 3", ""},    {u"SELECT b FROM t WHERE a = 1", "x"},
  };
  for (const auto& [sql, text] : cases) EXPECT_EQ(Read(connection, sql), text) << ToUtf8(sql);

  // A field keeps the name of its expression.
  TSQLiteDataSet named(connection, u"SELECT a = 1, b <> 'x' AS other FROM t WHERE a = 1");
  EXPECT_EQ(TextOf(named), "1,0");
  // SQLite names such a column after its text, so a parameter in place of the 1 would show up in
  // the field's name.
  EXPECT_EQ(named.Fields()[0]->FieldName(), u"a = 1");

  EXPECT_EQ(Read(connection, u"SELECT * FROM t WHERE a = 2"), "2,it's");
  TSQLiteConnection(database.File(), TSQLiteAccess::kReadWrite)
      .ExecuteScript(u"ALTER TABLE t ADD COLUMN c DEFAULT 7");
  // The same query ran before the column was added, and must now return three fields instead of
  // two.
  EXPECT_EQ(Read(connection, u"SELECT * FROM t WHERE a = 2"), "2,it's,7");

  TSQLiteConnection small(database.File());
  small.MaxResultBytes = 10;
  // The query fails partway, when the 99-byte blob passes the limit of 10. The second round shows
  // that it fails the same way again, and the query after the loop that the connection still
  // works.
  for (int i = 0; i < 2; ++i) {
    TSQLiteDataSet large(small, u"SELECT b FROM t WHERE a > 0 UNION ALL SELECT zeroblob(99)");
    EXPECT_THROW(large.Open(), EDatabaseError);
  }
  EXPECT_EQ(Read(small, u"SELECT b FROM t WHERE a = 1"), "x");
}

// SQLite's full-text and r-tree modules run queries of their own on hidden tables, which must get
// through the limits on what a query may do.
TEST(SQLiteDataSet, VirtualTablesAndTheSchemaCanBeRead) {
  const TScratchDatabase database(
      u"CREATE VIRTUAL TABLE notes USING fts5(body); INSERT INTO notes VALUES ('green tea');"
      u"CREATE VIRTUAL TABLE boxes USING rtree(id, x0, x1); INSERT INTO boxes VALUES (7, 0, 1)");
  const TSQLiteConnection connection(database.File());
  EXPECT_EQ(Read(connection, u"SELECT body FROM notes('tea')"), "green tea");
  EXPECT_EQ(Read(connection, u"SELECT id FROM boxes"), "7");
  EXPECT_EQ(Read(connection, u"SELECT value FROM json_each('[4,5]')"), "4;5");
  EXPECT_EQ(Read(connection, u"SELECT name FROM pragma_table_info('notes')"), "body");
}

TEST(SQLiteDataSet, ThreadsShareAConnection) {
  const TScratchDatabase database(kThreeRows);
  const TSQLiteConnection connection(database.File());
  const auto work = [&connection](int factor, const char* expected, const char* from_factor) {
    for (int i = 0; i < 100; ++i) {
      // The factor follows no comparison here, so each thread has a query text of its own.
      EXPECT_EQ(Read(connection, u"SELECT a * " + IntToStr(factor) + u" FROM t"), expected);
      // One compiled statement, with each thread's value.
      EXPECT_EQ(Read(connection, u"SELECT a FROM t WHERE a >= " + IntToStr(factor)), from_factor);
      // Both threads cause the same error, so the message is right whichever of them set it last.
      EXPECT_THAT(ErrorOf(connection, u"SELECT b"), HasSubstr("no such column"));
    }
  };
  // Each jthread joins in its destructor, and both are destroyed before the connection and the
  // database, which were declared earlier.
  const std::jthread first(work, 2, "2;4;6", "2;3");
  const std::jthread second(work, 3, "3;6;9", "3");
}

}  // namespace
}  // namespace quillmark
