// Reports that read an SQLite file through its provider.

#include <set>
#include <thread>

#include <gmock/gmock.h>

#include "quillmark/engine/providers/sqlite_provider.h"
#include "quillmark/platform/data/memory_data_set.h"
#include "quillmark/platform/runtime/format_settings.h"
#include "quillmark/platform/runtime/scope_exit.h"
#include "tests/support/scratch_database.h"
#include "tests/support/table_report.h"

namespace quillmark {
namespace {

using testing::ElementsAre;

TEST(ProviderReport, RunsTheDetailQueriesThatItBuilds) {
  TKXReportSQLiteDataProvider provider(kInMemoryDatabase);
  // O'Brien needs its apostrophe doubled when the value is put into the detail query; otherwise
  // the SQL would be broken.
  provider.Connection.ExecuteScript(
      u"CREATE TABLE Orders (Id INTEGER, \"Sold To\" TEXT);"
      u"INSERT INTO Orders VALUES (1, 'O''Brien'), (2, 'a/b'), (3, 'a/b')");
  TTableReport report({"{'Buyer No'}", "{Id}"});
  // With the event cleared, the generator gets its queries from DataProvider.
  report.Generator.OnCreateQueryProcessor = nullptr;
  report.Generator.DataProvider = &provider;
  // The alias Buyer No contains a blank, so the template and the built condition both have to
  // quote it inside the braces.
  TKXRowGenerationRule& buyers =
      report.Rule(u"SELECT DISTINCT \"Sold To\" AS \"Buyer No\" FROM Orders ORDER BY 1", 0, 2);
  AddRule(buyers.SubRules, provider.GetDataQueryForDetail(u"Orders", {u"Sold To={Buyer No}"}), 1);
  // Each buyer is followed by the orders found for it: O'Brien has order 1, a/b has 2 and 3.
  EXPECT_THAT(report.Run(), ElementsAre("O'Brien", "1", "a/b", "2", "3"));
}

TEST(ProviderReport, DetailQueriesFindDatesTimesAndRealsInEveryLocale) {
  const TScopeExit restore([saved = FormatSettings()] { SetFormatSettings(saved); });
  TKXReportSQLiteDataProvider provider(kInMemoryDatabase);
  provider.Connection.ExecuteScript(
      u"CREATE TABLE Visits (Day DATE, At TIME, Since DATETIME, Weight REAL, Note TEXT);"
      u"INSERT INTO Visits VALUES ('2024-03-09', '14:05:30', '2024-03-09 14:05:30', 1.5, 'a'),"
      u"  ('2024-03-10', '09:00:00', '2024-03-10 09:00:00', 2.25, 'b')");
  // A German display form of the values would be 09.03.2024 and 1,5, and Finnish writes times with
  // points. None of these equals what the table stores, so the values must enter the SQL
  // independently of the locale.
  for (const char* locale : {"C", "de_DE", "fi_FI"}) {
    SetFormatSettings(TFormatSettings::ForLocale(locale));
    for (const std::u16string_view key : {u"Day", u"At", u"Since", u"Weight"}) {
      TTableReport report({"{Note}", "{Note}"});
      report.Generator.OnCreateQueryProcessor = nullptr;
      report.Generator.DataProvider = &provider;
      TKXRowGenerationRule& visits = report.Rule(u"SELECT * FROM Visits ORDER BY Note", 0, 2);
      // Gives for example Day={Day}: the visits are both master and detail, so each record has to
      // find itself, and a lost match would drop the second a or b.
      const TKXUnicodeString condition =
          TKXUnicodeString(key) + u"={" + TKXUnicodeString(key) + u'}';
      AddRule(visits.SubRules, provider.GetDataQueryForDetail(u"Visits", {condition}), 1);
      EXPECT_THAT(report.Run(), ElementsAre("a", "a", "b", "b")) << locale << ' ' << ToUtf8(key);
    }
  }
}

// A Null key matches no record, not even one whose key is an empty text, as in a join.
TEST(ProviderReport, DetailQueriesFindExactRealsAndNothingForNull) {
  TKXReportSQLiteDataProvider provider(kInMemoryDatabase);
  // 0.1 + 0.2 is stored as 0.30000000000000004, so a key rounded to 0.3 would find z instead of y.
  // Row z also holds empty texts and a 0, which would match the Null master if Null were turned
  // into either of them.
  provider.Connection.ExecuteScript(
      u"CREATE TABLE Masters (Name TEXT, Real REAL, Day DATE, At TIME, No INTEGER);"
      u"INSERT INTO Masters VALUES ('a', 1.0 / 3, '2024-03-09', '14:05:30', 1),"
      u"  ('b', 0.1 + 0.2, '2024-03-10', '09:00:00', 2), ('n', NULL, NULL, NULL, NULL);"
      u"CREATE TABLE Details (Real REAL, Day DATE, At TIME, No INTEGER, Note TEXT);"
      u"INSERT INTO Details VALUES (1.0 / 3, '2024-03-09', '14:05:30', 1, 'x'),"
      u"  (0.1 + 0.2, '2024-03-10', '09:00:00', 2, 'y'), (0.3, '', '', 0, 'z')");
  for (const std::u16string_view key : {u"Real", u"Day", u"At", u"No"}) {
    TTableReport report({"{Name}", "{Note}"});
    report.Generator.OnCreateQueryProcessor = nullptr;
    report.Generator.DataProvider = &provider;
    TKXRowGenerationRule& masters = report.Rule(u"SELECT * FROM Masters ORDER BY Name", 0, 2);
    const TKXUnicodeString condition = TKXUnicodeString(key) + u"={" + TKXUnicodeString(key) + u'}';
    AddRule(masters.SubRules, provider.GetDataQueryForDetail(u"Details", {condition}), 1);
    // Master n appears without a detail below it.
    EXPECT_THAT(report.Run(), ElementsAre("a", "x", "b", "y", "n")) << ToUtf8(key);
  }
}

TEST(ProviderReport, ACrossTabGoesOnWhenItsDataSetCannotJump) {
  /// Moves from record to record, and fails to skip any.
  class TSteppingDataSet final : public TMemoryDataSet {
   public:
    using TMemoryDataSet::TMemoryDataSet;

   private:
    int Seek(int index) override {
      // A step from record 0 to 1 or any move back works; a jump from 0 to 2 throws.
      if (index > RecordIndex() + 1) throw EDatabaseError("cannot skip records");
      return TMemoryDataSet::Seek(index);
    }
  };
  TSteppingDataSet sales({{u"who", ftWideString}, {u"year", ftInteger}, {u"v", ftInteger}});
  // The record of Al has index 2, so it can be reached by stepping through both records of Bo but
  // not by jumping from the first one.
  for (const auto& [who, year, v] : {std::tuple{"Bo", 2020, 1}, {"Bo", 2021, 2}, {"Al", 2020, 4}}) {
    sales.Append({who, year, v});
  }
  TTableReport report({"|{#}|total", "{who}|{v}|{sum(v)}"});
  // The text of the query is ignored, and the processor borrows sales. The table is declared
  // before the report and therefore outlives it.
  report.Generator.OnCreateQueryProcessor = [&](auto&, auto) {
    auto processor = std::make_unique<TKXReportDBQueryProcessor>(sales);
    processor->SupportsRecordCountByDefault = true;
    return processor;
  };
  report.Table.CrossTabulation.Column = 1;
  report.Level(u"year");
  report.Rule(u"sales", 1).KeyFieldNames = u"who";
  // The row whose first record is out of reach stays as the template left it.
  EXPECT_THAT(report.Run({kxrgeQueryExecution}),
              ElementsAre("|2020|2021|total", "Bo|1|2|3", "{who}|4|{v}|{sum(v)}"));
}

// Runs each test once per record count mode. The expected tables are the same for every mode, as
// the mode may change how records are counted but not what the report shows.
class RecordCountModeReport : public testing::TestWithParam<TKXReportRecordCountMode> {
 protected:
  RecordCountModeReport() { sales_.UseRecordCount = GetParam(); }

  /// A report whose queries all go to the file.
  TTableReport& Report(const TTextGrid& rows) {
    // Ends the previous report, so a reference returned by an earlier call must not be used after
    // this.
    report_.reset();
    report_.emplace(rows);
    report_->Generator.OnCreateQueryProcessor = nullptr;
    report_->Generator.DataProvider = &sales_;
    return *report_;
  }

  // Members are destroyed in reverse order: first the report, then the provider that it points to,
  // and last the database file.
  TScratchDatabase database_{
      u"CREATE TABLE s (who TEXT, year INT, v INT);"
      u"INSERT INTO s VALUES ('Al', 2020, 1), ('Bo', 2020, 2), ('Al', 2021, 4), ('Al', 2021, 8)"};
  TKXReportSQLiteDataProvider sales_{database_.File()};

 private:
  std::optional<TTableReport> report_;
};

TEST_P(RecordCountModeReport, FillsNestedRulesAlsoInAWorkerThread) {
  for (const bool use_thread : {false, true}) {
    TTableReport& report = Report({"{who}|{v}", "|{v}"});
    TKXRowGenerationRule& people = report.Rule(u"SELECT who, sum(v) AS v FROM s GROUP BY 1", 0, 2);
    // The placeholder stands inside the SQL quotes and is filled from the current record of the
    // master query.
    AddRule(people.SubRules, u"SELECT v FROM s WHERE who = '{who}' ORDER BY v", 1);
    std::set<std::thread::id> threads;
    // The set belongs to one pass of the loop, so the handler is assigned anew in each. It notes
    // the thread in which every query is opened.
    sales_.BeforeQueryOpen = [&threads](TDataSet&) { threads.insert(std::this_thread::get_id()); };

    EXPECT_TRUE(report.Generator.Execute(report.Document, use_thread));
    // The worker may still be filling the document and the set of threads; neither may be read
    // before this returns.
    report.Generator.Wait();
    EXPECT_EQ(report.Errors, TReportedErrors());
    // Al has 1 + 4 + 8 = 13 and three detail rows, Bo has 2 and one.
    EXPECT_THAT(TextGrid(report.Table), ElementsAre("Al|13", "|1", "|4", "|8", "Bo|2", "|2"));
    // Master and detail queries must share one thread. The assertion also guards the next line,
    // which dereferences the first element.
    ASSERT_EQ(threads.size(), 1U);
    EXPECT_EQ(*threads.begin() != std::this_thread::get_id(), use_thread);
  }
}

TEST_P(RecordCountModeReport, BuildsACrossTab) {
  TTableReport& report = Report({"|{#}|total", "{who}|{v}|{sum(v)}"});
  TKXCrossTab& cross_tab = report.Table.CrossTabulation;
  cross_tab.Column = 1;
  cross_tab.TextForEmptyCells = u"-";
  report.Level(u"year");
  // Grouping yields Al 2020 with 1, Al 2021 with 4 + 8 = 12 and Bo 2020 with 2. Bo has no record
  // for 2021, so that cell shows the text for empty cells and his total stays 2.
  report.Rule(u"SELECT who, year, sum(v) AS v FROM s GROUP BY 1, 2", 1).KeyFieldNames = u"who";
  EXPECT_THAT(report.Run(), ElementsAre("|2020|2021|total", "Al|1|12|13", "Bo|2|-|2"));
}

INSTANTIATE_TEST_SUITE_P(Modes, RecordCountModeReport,
                         testing::Values(kxrrcmDoNotUse, kxrrcmUseIfAvailable, kxrrcmUseAlways));

}  // namespace
}  // namespace quillmark
