/*
 * Exercises the database-backed providers through their public calls: a data set name or an SQL
 * text goes into CreateQueryProcessor, and the tests examine the processor that comes back. The
 * first tests use in-memory tables, which the test either lends through DataSets or hands over
 * from OnCreateDataSet. The SQLiteDataProvider fixture then runs queries against a small in-memory
 * database, while tests that need a second connection or a damaged file work on a scratch
 * database. Errors in the SQL or the file show up when a processor is executed, not when it is
 * created.
 */
#include "quillmark/engine/providers/db_provider.h"

#include <gmock/gmock.h>

#include "quillmark/engine/providers/sqlite_provider.h"
#include "quillmark/platform/data/memory_data_set.h"
#include "quillmark/platform/runtime/files.h"
#include "tests/support/scratch_database.h"

namespace quillmark {
namespace {

using testing::StrEq;
using testing::ThrowsMessage;

// Gives a table of one integer column and one row. The component name matters to tests that let an
// item take its name from the data set; the others leave it empty.
std::unique_ptr<TMemoryDataSet> NewTable(std::u16string_view component_name = {}) {
  auto table = std::make_unique<TMemoryDataSet>(std::vector<TFieldDef>{{u"Id", ftInteger}});
  table->Name = component_name;
  table->Append({1});
  return table;
}

// Expects a processor, as the pointer is dereferenced at once. The cast is to a reference, so a
// processor of another class ends the test with std::bad_cast.
TKXReportRecordCountMode ModeOf(const std::unique_ptr<TKXReportQueryProcessor>& processor) {
  return dynamic_cast<const TKXReportDBQueryProcessor&>(*processor).UseRecordCount();
}

TEST(DBDataProvider, LendsItsDataSetsByNameUntilTheyAreDestroyed) {
  auto orders = NewTable(u"Orders");
  int opens = 0;
  orders->AfterOpen = [&opens](TDataSet&) { ++opens; };
  TKXReportDBDataProvider provider;
  // A lent data set was not created by the provider, so this event must stay silent for it.
  provider.OnDataSetCreated = [](auto&, TDataSet&) { ADD_FAILURE(); };
  TKXDataSetItem& item = provider.DataSets.Add();
  item.SetDataSet(orders.get());
  // The item was never given a name: it took Orders from the component when the data set was
  // assigned.
  EXPECT_EQ(item.GetDisplayName(), u"Orders (Orders)");

  EXPECT_TRUE(provider.CreateQueryProcessor(u"ORDERS")->Execute());
  EXPECT_TRUE(orders->Active());
  EXPECT_EQ(opens, 1);
  // Names match without regard to case but as a whole, so a mere prefix finds nothing.
  EXPECT_EQ(provider.CreateQueryProcessor(u"Order"), nullptr);

  // The provider's mode applies as long as the item has none of its own; once the item sets one,
  // the item's mode wins.
  provider.UseRecordCount = kxrrcmDoNotUse;
  EXPECT_EQ(ModeOf(provider.CreateQueryProcessor(u"Orders")), kxrrcmDoNotUse);
  item.UseRecordCount = kxrrcmUseAlways;
  EXPECT_EQ(ModeOf(provider.CreateQueryProcessor(u"Orders")), kxrrcmUseAlways);

  // The item notices the destruction and drops its reference. The lookup then returns null instead
  // of a processor on a dead data set.
  orders.reset();
  EXPECT_EQ(provider.CreateQueryProcessor(u"Orders"), nullptr);
  EXPECT_EQ(item.GetDisplayName(), u"(undefined)");
}

TEST(DBDataProvider, NamesAreUnique) {
  const auto table = NewTable(u"Orders");
  TKXReportDBDataProvider provider;
  // Renaming Orders to ORDERS is no clash, because an item is not a duplicate of itself.
  provider.DataSets.Add(u"Orders", *table).SetName(u"ORDERS");
  EXPECT_THAT([&] { provider.DataSets.Add(u"orders", *table); },
              ThrowsMessage<EKanthexError>(StrEq("Duplicate dataset name orders")));
  // The component's name Orders is already taken by ORDERS, so the new item stays nameless instead
  // of throwing as Add does above.
  provider.DataSets.Add().SetDataSet(table.get());
  EXPECT_EQ(provider.GetTableList(), TStringList({u"ORDERS", u""}));
}

TEST(DBDataProvider, CopiedItemsAreOfTheProvidersClass) {
  // Records what DataSet() returns just before and just after a change, so an assignment from
  // nothing to a table leaves null and then the table.
  struct TWatchingItem : TKXDataSetItem {
    void BeforeChangeDataSet() override { Seen.push_back(DataSet()); }
    void AfterChangeDataSet() override { Seen.push_back(DataSet()); }
    std::vector<TDataSet*> Seen;
  };
  struct TWatchingProvider : TKXReportDBDataProvider {
    // The collection creates its items through this factory. If Assign copied the source's item
    // class instead, the cast to TWatchingItem below would throw.
    TKXDataSetItemClass GetDataSetItemClass() const override {
      return [] { return std::make_unique<TWatchingItem>(); };
    }
  } copy;
  const auto table = NewTable();
  TKXReportDBDataProvider original;
  original.DataSets.Add(u"Orders", *table).UseRecordCount = kxrrcmUseAlways;

  copy.DataSets.Assign(original.DataSets);
  EXPECT_THAT(dynamic_cast<TWatchingItem&>(copy.DataSets[0]).Seen,
              testing::ElementsAre(nullptr, table.get()));
  EXPECT_EQ(SaveProperties(copy.DataSets[0]), SaveProperties(original.DataSets[0]));

  TKXReportDBDataProvider loaded;
  LoadProperties(loaded, SaveProperties(original));
  EXPECT_EQ(loaded.DataSets[0].Name(), u"Orders");
  EXPECT_EQ(loaded.DataSets[0].UseRecordCount, kxrrcmUseAlways);
}

TEST(DBDataProvider, OwnsWhatTheEventHandsOver) {
  std::string log;
  const auto note = [&log](char c) { return [&log, c](TDataSet&) { log += c; }; };
  // Turns false when the component it refers to is destroyed, which lets the test observe the data
  // set's lifetime without owning it.
  TComponentRef<TDataSet> created;
  TKXReportDBDataProvider provider;
  // The mode is passed by reference and what the event writes there reaches the processor: the
  // count is reported as unknown although the table has a row.
  provider.OnCreateDataSet = [&](auto&, std::u16string_view, TKXReportRecordCountMode& mode) {
    mode = kxrrcmDoNotUse;
    auto table = NewTable();
    // The provider's handlers take the place of those the table brings along, even where the
    // provider has none: no '!' may appear in the log.
    table->AfterScroll = note('!');
    return table;
  };
  provider.OnDataSetCreated = [&](auto&, TDataSet& data_set) { created = &data_set; };
  provider.BeforeQueryOpen = note('o');
  provider.AfterQueryOpen = note('O');
  provider.BeforeQueryScroll = note('s');
  provider.BeforeQueryClose = note('c');
  provider.AfterQueryClose = note('C');

  auto processor = provider.CreateQueryProcessor(u"anything");
  ASSERT_TRUE(processor->Execute());
  EXPECT_EQ(processor->GetRecordCount(), kUnknownRecordCount);
  EXPECT_TRUE(created);
  processor.reset();
  EXPECT_FALSE(created);
  // Opening gives oO and closing cC, the latter when the processor is destroyed. The two scrolls
  // happen although the test itself never moves the cursor.
  EXPECT_EQ(log, "oOsscC");

  // The reference is set before the throw, so its turning false proves that the refused data set
  // was destroyed and not leaked. The exception itself does not leave CreateQueryProcessor.
  provider.OnDataSetCreated = [&](auto&, TDataSet& data_set) {
    created = &data_set;
    throw std::runtime_error("refused");
  };
  EXPECT_EQ(provider.CreateQueryProcessor(u"anything"), nullptr);
  EXPECT_FALSE(created);
}

TEST(DBDataProvider, AnEventThatSuppliesNothingChangesNothing) {
  const auto table = NewTable();
  TKXReportDBDataProvider provider;
  provider.DataSets.Add(u"Orders", *table);
  // Returning null passes the request on to DataSets. The mode written before that is discarded,
  // or the last line would find kxrrcmDoNotUse.
  provider.OnCreateDataSet = [](auto&, std::u16string_view, TKXReportRecordCountMode& mode) {
    mode = kxrrcmDoNotUse;
    return nullptr;
  };
  EXPECT_EQ(ModeOf(provider.CreateQueryProcessor(u"Orders")), kxrrcmUseIfAvailable);
}

TEST(DBDataProvider, KnowsMastersAndDetailsAmongItsItems) {
  const auto customers = NewTable(), orders = NewTable(), notes = NewTable(), outsider = NewTable();
  TDataSource customer_source(customers.get()), outside_source(outsider.get());
  orders->MasterSource = &customer_source;
  // The master of Notes is not among the provider's items, so Notes does not count as a detail.
  notes->MasterSource = &outside_source;
  TKXReportDBDataProvider provider;
  provider.DataSets.Add(u"Customers", *customers);
  provider.DataSets.Add(u"Orders", *orders);
  provider.DataSets.Add(u"Notes", *notes);
  // An item without a data set has no master to ask for, and must answer false to both questions.
  provider.DataSets.Add().SetName(u"Unset");

  for (const std::u16string_view name : {u"customers", u"orders", u"notes", u"unset", u"nobody"}) {
    EXPECT_EQ(provider.IsMasterTableName(name), name == u"customers");
    EXPECT_EQ(provider.IsDetailTableName(name), name == u"orders");
  }
  EXPECT_EQ(provider.GetDetailTableList(u"Customers"), TStringList{u"Orders"});
}

TEST(DBDataProvider, ListsSubFieldsButNotNestedRecords) {
  // Structured fields are expanded to dotted paths, parent before children and at any depth shown
  // here. Orders holds nested records, so it is listed without its field No.
  TMemoryDataSet people({{u"Address", ftADT, {{u"Street"}, {u"Area", ftADT, {{u"City"}}}}},
                         {u"Orders", ftDataSet, {{u"No"}}}});
  TKXReportDBDataProvider provider;
  provider.DataSets.Add(u"People", people);
  EXPECT_EQ(provider.GetFieldList(u"People"),
            TStringList(
                {u"Address", u"Address.Street", u"Address.Area", u"Address.Area.City", u"Orders"}));
  EXPECT_TRUE(provider.GetFieldList(u"Nobody").IsEmpty());
}

TEST(DBDataProvider, QuotesByDoubling) {
  TKXReportDBDataProvider provider;
  // Only the apostrophe is doubled. Backslash, line break, double quote and percent sign pass
  // through unchanged.
  EXPECT_EQ(provider.GetSQLString(u"O'Brien a/b\\\n\"%"), u"'O''Brien a/b\\\n\"%'");
  // Letters, also non-ASCII ones, digits, underscores and the dot between the parts of a name need
  // no quotes.
  EXPECT_EQ(provider.GetSQLIdentifier(u"main.Größe_2"), u"main.Größe_2");
  EXPECT_EQ(provider.GetSQLIdentifier(u"a\";--"), u"\"a\"\";--\"");
  provider.SQLIdentifierOpenQuote = u'[';
  provider.SQLIdentifierCloseQuote = u']';
  // With different opening and closing quotes only the closing one is doubled: [1] becomes [1]],
  // and one more bracket ends the identifier.
  EXPECT_EQ(provider.GetSQLIdentifier(u"Order [1]"), u"[Order [1]]]");
}

// Every test gets a fresh database, since the fixture is constructed anew for each. The column
// name with a blank, the view named like a keyword and the apostrophe in the data are there to
// make missing quoting fail.
class SQLiteDataProvider : public testing::Test {
 protected:
  SQLiteDataProvider() {
    provider_.Connection.ExecuteScript(
        u"CREATE TABLE Orders (Id INTEGER PRIMARY KEY AUTOINCREMENT, \"Sold To\" TEXT);"
        u"INSERT INTO Orders VALUES (1, 'O''Brien'), (2, 'a/b');"
        u"CREATE VIEW \"Group\" AS SELECT Id FROM Orders");
  }

  TKXReportSQLiteDataProvider provider_{kInMemoryDatabase};
};

TEST_F(SQLiteDataProvider, BuildsDetailQueries) {
  // Pairs of conditions and the expected WHERE text. Sold To is a text column, so its value goes
  // into quotes around the placeholder, while the integer Id takes it bare. Names in braces that
  // are not plain words are quoted inside the braces. Apostrophes outside a placeholder are
  // doubled, which keeps {a}' OR '{b} a single value. One column that the table lacks, as Unknown
  // in the last case, leaves the values of the whole list without quotes.
  const std::pair<TStringList, std::string> cases[] = {
      {{u"Id={C.ID}", u"Sold To={C.Name}"}, R"(Id={C.ID} AND "Sold To"='{C.Name}')"},
      {{u"Id={Bob's ID}"}, "Id={'Bob''s ID'}"},
      {{u"Sold To={Order ID}"}, R"("Sold To"='{'Order ID'}')"},
      {{u"Sold To={'Order ID'}"}, R"("Sold To"='{'Order ID'}')"},
      {{u"Sold To={a}' OR '{b}"}, R"("Sold To"='{a}'' OR ''{b}')"},
      {{u"Sold To={a b}", u"Unknown=1"}, R"("Sold To"={'a b'} AND Unknown=1)"},
  };
  for (const auto& [conditions, where] : cases) {
    EXPECT_EQ(ToUtf8(provider_.GetDataQueryForDetail(u"Orders", conditions)),
              "SELECT * FROM Orders WHERE " + where);
  }
  EXPECT_EQ(provider_.GetDataQueryForDetail(u"No Table", {u"a=b"}),
            u"SELECT * FROM \"No Table\" WHERE a=b");
  // Without conditions there is no WHERE, and the table name is quoted even though it is a plain
  // word.
  EXPECT_EQ(provider_.GetDataQueryForDetail(u"Orders", {}), u"SELECT * FROM \"Orders\"");

  // The finished text also has to run: each condition matches exactly one row of the fixture.
  for (const std::u16string_view condition : {u"Sold To=O'Brien", u"Sold To=a/b"}) {
    const auto detail =
        provider_.CreateQueryProcessor(provider_.GetDataQueryForDetail(u"Orders", {condition}));
    ASSERT_TRUE(detail->Execute());
    EXPECT_EQ(detail->GetRecordCount(), 1);
  }
}

TEST_F(SQLiteDataProvider, DescribesItsTables) {
  // The view is listed beside the table. AUTOINCREMENT makes SQLite keep an internal table,
  // sqlite_sequence, which must not appear.
  EXPECT_EQ(provider_.GetTableList(), TStringList({u"Group", u"Orders"}));
  EXPECT_EQ(provider_.GetFieldList(u"Group"), TStringList{u"Id"});
  // A file that cannot be opened gives an empty list, not an exception.
  EXPECT_TRUE(TKXReportSQLiteDataProvider("no/such/file.db").GetTableList().IsEmpty());
}

TEST_F(SQLiteDataProvider, RunsAStatementOnceForCountingAndAllPasses) {
  int opens = 0;
  // Counts the opens, so that a query run again for the count or for a second pass would be
  // noticed.
  provider_.BeforeQueryOpen = [&opens](TDataSet&) { ++opens; };
  const auto processor = provider_.CreateQueryProcessor(u"SELECT * FROM Orders");
  ASSERT_TRUE(processor->Execute());
  EXPECT_EQ(processor->GetRecordCount(), 2);
  EXPECT_TRUE(processor->MoveToNextRecord() && processor->MoveToFirstRecord() &&
              processor->MoveBy(1));
  EXPECT_EQ(opens, 1);
}

TEST_F(SQLiteDataProvider, NestedQueriesSeeTheSameDataUntilTheOutermostEnds) {
  // In WAL mode the writer can commit while the provider's connection is still reading; with a
  // rollback journal the reader would block it.
  const TScratchDatabase database(u"PRAGMA journal_mode = WAL; CREATE TABLE t (a)");
  TSQLiteConnection writer(database.File(), TSQLiteAccess::kReadWrite);
  auto provider = std::make_unique<TKXReportSQLiteDataProvider>(database.File());
  const auto insert_and_query = [&] {
    writer.ExecuteScript(u"INSERT INTO t VALUES (1)");
    auto processor = provider->CreateQueryProcessor(u"SELECT a FROM t");
    EXPECT_TRUE(processor->Execute());
    return processor;
  };

  // The outer query runs with one row in the table. The first nested query sees two rows, and the
  // second still sees two although the table then holds three: the data stays fixed from the first
  // nested query on.
  auto outer = insert_and_query();
  EXPECT_EQ(insert_and_query()->GetRecordCount(), 2);
  EXPECT_EQ(insert_and_query()->GetRecordCount(), 2);
  // Must come before the next query. Assigning directly would run that query while the old outer
  // one still lives, and it would count as nested again.
  outer.reset();
  outer = insert_and_query();
  EXPECT_EQ(outer->GetRecordCount(), 4);

  insert_and_query();
  // The processor must keep what it needs alive by itself: it still reaches the last of its four
  // records without the provider.
  provider.reset();
  EXPECT_TRUE(outer->MoveBy(3));
}

TEST_F(SQLiteDataProvider, TheApplicationCanWriteBetweenNestedQueries) {
  const auto outer = provider_.CreateQueryProcessor(u"SELECT * FROM Orders");
  ASSERT_TRUE(outer->Execute() && provider_.CreateQueryProcessor(u"SELECT 1")->Execute());
  // SQLite refuses BEGIN inside a transaction and DROP TABLE while a statement is still reading.
  // The script can succeed only if the ended nested query left neither behind, although the outer
  // one is still open.
  provider_.Connection.ExecuteScript(u"BEGIN; DROP TABLE Orders; COMMIT");
  EXPECT_FALSE(provider_.CreateQueryProcessor(u"SELECT * FROM Orders")->Execute());
}

TEST_F(SQLiteDataProvider, BadSQLFailsToExecuteAndSaysWhy) {
  // Creating the processor succeeds even for bad SQL; Execute returns false and the connection
  // keeps the message.
  EXPECT_FALSE(provider_.CreateQueryProcessor(u"SELECT * FROM Nowhere")->Execute());
  EXPECT_EQ(provider_.Connection.LastError(), u"no such table: Nowhere");
}

TEST(SQLiteDataProviderFile, AMissingOrDamagedDatabaseFailsToExecuteAndSaysWhy) {
  const TScratchDatabase database(u"CREATE TABLE t (a)");
  const std::filesystem::path missing = database.Folder() / "missing.db";
  const auto failure = [](const std::filesystem::path& file) {
    TKXReportSQLiteDataProvider provider(file);
    const auto processor = provider.CreateQueryProcessor(u"SELECT * FROM t");
    EXPECT_FALSE(processor->Execute());
    // A second attempt must fail like the first, not succeed on a half-opened connection.
    EXPECT_FALSE(processor->Execute());
    return ToUtf8(provider.Connection.LastError());
  };
  EXPECT_THAT(failure(missing), testing::HasSubstr("unable to open"));
  // SQLite can create a missing file on opening; a provider that reads must not leave an empty
  // database behind.
  EXPECT_FALSE(std::filesystem::exists(missing));
  ReplaceFile(database.File(), [](TStream& file) { file.Write(std::string(5000, 'x')); });
  EXPECT_THAT(failure(database.File()), testing::HasSubstr("not a database"));
}

}  // namespace
}  // namespace quillmark
