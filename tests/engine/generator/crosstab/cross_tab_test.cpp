/*
 * Runs small cross-tab reports from template to finished table and compares the result with text
 * grids. A shared fixture holds the template, one rule and four records; a test adjusts levels,
 * queries or limits and then runs the report with the error codes it expects. Column values come
 * from the records, from a query per level or from a range, and the records are then placed in
 * rows by their keys. The last test replaces the fake queries with an in-memory SQLite database
 * and checks cells and sums against SQL.
 */
#include <random>

#include <gmock/gmock.h>

#include "quillmark/engine/providers/sqlite_provider.h"
#include "tests/support/table_report.h"

namespace quillmark {
namespace {

using testing::ElementsAre;

/// A cross-tab from column 1 on, over one rule for the query "sales" with the key "who".
class TSalesReport : public TTableReport {
 public:
  // The base has to be built first, because the initializers reach into its table and add a rule
  // to it. Each level takes one header row, so two levels from row 1 put the rule at template row
  // 3.
  TSalesReport(const TTextGrid& rows, const std::vector<std::u16string_view>& levels,
               int first_row = 0)
      : TTableReport(rows),
        CrossTab(Table.CrossTabulation),
        Sales(Rule(u"sales", first_row + static_cast<int>(levels.size()))) {
    for (const std::u16string_view level : levels) Level(level);
    CrossTab.FirstRow = first_row;
    CrossTab.Column = 1;
    CrossTab.TextForEmptyCells = u"-";
    Sales.KeyFieldNames = u"who";
    // The records arrive unsorted, Bo before Al and 3 before 2 and 1, which lets tests tell
    // arrival order from sorted order. Bo and bo are one key unless the rule is case sensitive.
    Queries[u"sales"] = Records(
        {u"who", u"year", u"q", u"v"},
        {{u"Bo", 2021, 3, 1}, {u"Al", 2020, 2, 2}, {u"bo", 2020, 1, 4}, {u"Al", 2020, 1, 8}});
  }

  TKXCrossTab& CrossTab;
  TKXRowGenerationRule& Sales;
};

const TTextGrid kOneLevel = {"|{#}", "{who}|{v}"};
// In a grid, < continues the cell on its left and ^ the cell above. {#} is the value of the
// header's own level, {#year} that of a named one.
const TTextGrid kWithSummaries = {"|{#}|<|all", "^|{#}|S{#year}|^", "{who}|{v}|{sum(v)}|{sum(v)}",
                                  "max|{max(v)}|{max(v)}|{count(v)}"};

TEST(CrossTab, GroupsHaveTheirOwnColumnsAndSummaries) {
  TSalesReport report(kWithSummaries, {u"year", u"q"});
  report.CrossTab.ColumnGenerationType = kxcgtAutoGroup;
  // Al has no record in 2021, so with this flag that year's summary shows the empty text in Al's
  // row. Grouping gives a year just the quarters it has, which is why 2021 has column 3 alone.
  report.CrossTab.Levels[1].ClearEmptySummaryCols = true;
  EXPECT_THAT(report.Run(), ElementsAre("|2020|<|<|2021|<|all",   //
                                        "^|1|2|S2020|3|S2021|^",  //
                                        "Bo|4|-|4|1|1|5",         //
                                        "Al|8|2|10|-|-|10",       //
                                        "max|8|2|8|1|1|4"));
}

TEST(CrossTab, SeparateLevelsGiveEveryGroupAllColumnsAndATitleSpansThem) {
  // Two years times three quarters make six columns, though only three of these pairs have
  // records. The title sits above the first header row and is stretched over all six.
  TSalesReport report({"|title", "|{#}", "|{#}", "{who}|{v}"}, {u"year", u"q"}, 1);
  EXPECT_THAT(report.Run(), ElementsAre("|title|<|<|<|<|<", "|2020|<|<|2021|<|<", "|1|2|3|1|2|3",
                                        "Bo|4|-|-|-|-|1", "Al|8|2|-|-|-|-"));
}

TEST(CrossTab, HeadersOfSharedColumnsNameTheValuesAboveThem) {
  // Two values of a, two of b and one of c make four columns; Ay1 and Bx1 have no record and stay
  // empty.
  TSalesReport report({"|{#}", "|{#}", "|{#a}{#b}{#}", "|{v}"}, {u"a", u"b", u"c"});
  report.Queries[u"sales"] =
      Records({u"who", u"a", u"b", u"c", u"v"}, {{1, u"A", u"x", 1, 5}, {1, u"B", u"y", 1, 6}});
  EXPECT_THAT(report.Run(), ElementsAre("|A|<|B|<", "|x|y|x|y", "|Ax1|Ay1|Bx1|By1", "|5|-|-|6"));
}

TEST(CrossTab, CellsOfSeveralRowsAndColumnsAreRepeatedWhole) {
  TSalesReport report({"|{#}|<", "{who}|{v}|<", "^|a{v}|b{v}"}, {u"year"});
  // The repeated block is two rows by two columns. Where it has no record, the merged cell gets
  // one dash and the two cells below get one each, which also replaces their fixed letters a and
  // b.
  report.Sales.RowCount = 2;
  report.Queries[u"sales"].Rows.resize(2);
  EXPECT_THAT(report.Run(), ElementsAre("|2020|<|2021|<", "Bo|-|<|1|<", "^|-|-|a1|b1",  //
                                        "Al|2|<|-|<", "^|a2|b2|-|-"));
}

TEST(CrossTab, SortsAutomaticColumns) {
  // Null sorts below every number, so it comes first ascending and last descending. Captions are
  // compared without regard to case: a, B, C, d gives 3, 1, Null, 2, whereas plain character codes
  // would put B and C before a. If the caption field doesn't exist, the values themselves are
  // sorted, in the same direction.
  const struct {
    TKXReportSortType sort;
    const char16_t* caption;
    const char* header;
  } kCases[] = {
      {kxrstNoSort, u"", "|2||3|1"},
      {kxrstAscending, u"c", "||1|2|3"},
      {kxrstDescending, u"", "|3|2|1|"},
      {kxrstCaptionsAscending, u"c", "|3|1||2"},
      {kxrstCaptionsDescending, u"c", "|2||1|3"},
      {kxrstCaptionsDescending, u"missing", "|3|2|1|"},
  };
  for (const auto& [sort, caption, header] : kCases) {
    // The condition prints nothing for Null, so an empty header cell marks its column.
    TSalesReport report({"|{$ifdef #q}{#}{$endif}", "|{v}"}, {u"q"});
    report.Queries[u"sales"] = Records(
        {u"who", u"q", u"c", u"v"},
        {{1, 2, u"d", 1}, {1, Null, u"C", 1}, {1, 3, u"a", 1}, {1, 1, u"B", 1}, {2, 2, u"x", 1}});
    report.CrossTab.Levels[0].SortType = sort;
    report.CrossTab.Levels[0].CaptionFieldName = caption;
    EXPECT_EQ(report.Run().at(0), header);
  }
}

TEST(CrossTab, LevelQueriesKeepTheirOrderAndCaptionsButNoDuplicates) {
  TSalesReport report({"|{#name}", "|{#}", "{who}|{v}"}, {u"year", u"q"});
  report.CrossTab.ColumnGenerationType = kxcgtDataQuerySeparate;
  // 2021 comes twice; it gets one group of columns and keeps b, the caption of its first record.
  report.Queries[u"years"] = Records({u"y", u"name"}, {{2021, u"b"}, {2020, u"a"}, {2021, u"c"}});
  // Text matches the integers in the records, so "3" takes the record with 3. Al's record for
  // quarter 2 finds no column, so it is reported and left out, while "none" keeps its empty
  // columns.
  report.Queries[u"quarters"] = Records({u"q"}, {{u"3"}, {u"1"}, {u"none"}});
  report.CrossTab.Levels[0].DataQuery = u"years";
  report.CrossTab.Levels[0].DataQueryFieldName = u"y";
  report.CrossTab.Levels[0].CaptionFieldName = u"name";
  report.CrossTab.Levels[1].DataQuery = u"quarters";

  EXPECT_THAT(
      report.Run({kxrgeCrossTabRecordDoesNotMatch}),
      ElementsAre("|b|<|<|a|<|<", "|3|1|none|3|1|none", "Bo|1|-|-|-|4|-", "Al|-|-|-|-|8|-"));
  EXPECT_THAT(report.AskedQueries, ElementsAre(u"years", u"quarters", u"sales"));
}

TEST(CrossTab, ACascadeDropsValuesWithNothingBelowThem) {
  TSalesReport report({"|{#}", "|{#}", "{who}|{v}"}, {u"year", u"q"});
  report.CrossTab.ColumnGenerationType = kxcgtDataQueryCascade;
  report.CrossTab.Levels[0].DataQuery = u"years";
  report.CrossTab.Levels[1].DataQuery = u"in {#year}";
  // The lower query is asked anew for each year, with {#year} filled in. 2019 has no quarters and
  // 2018 has no query at all, which is the one error expected; both years vanish from the header,
  // and the other two keep their order.
  report.Queries[u"years"] = Records({u"year"}, {{2019}, {2020}, {2018}, {2021}});
  report.Queries[u"in 2019"] = Records({u"q"}, {});
  report.Queries[u"in 2020"] = Records({u"q"}, {{1}, {2}});
  report.Queries[u"in 2021"] = Records({u"q"}, {{3}});
  EXPECT_THAT(report.Run({kxrgeNoQueryProcessor}),
              ElementsAre("|2020|<|2021", "|1|2|3", "Bo|4|-|1", "Al|8|2|-"));
}

TEST(CrossTab, RangesStepFromEndToEnd) {
  using Limits = std::numeric_limits<std::int64_t>;
  // The end is included if a step lands on it, and a missing step moves toward it, as from true to
  // false. Adding up 0.1 three times gives slightly more than 0.3 in doubles, yet 0.3 must appear.
  // From the lowest integer, steps of the highest one reach -1 and 9223372036854775806, and
  // another would overflow. From 0 to 1e308 by 0.25 takes more steps than a double can express, so
  // the limit of four columns has to end it.
  const struct {
    Variant min, max, step;
    const char* header;
    TErrorCodes errors = {};
    const char* field = "|{#}";
  } kCases[] = {
      {1, 10, 3, "|1|4|7|10"},
      {10, 1, -4, "|10|6|2"},
      {5, 5, Null, "|5"},
      {true, false, Null, "|true|false"},
      {0.1, 0.3, 0.1, "|0.1|0.2|0.3"},
      {EncodeDate(2024, 2, 28), EncodeDate(2024, 3, 1), 1.0, "|28|29|1", {}, "|{#v \"d\"}"},
      {Limits::min(), Limits::max(), Limits::max(), "|-9223372036854775808|-1|9223372036854775806"},
      {0.0, 1e308, 0.25, "|0|0.25|0.5|0.75", {kxrgeCrossTabTooManyColumns}},
  };
  for (const auto& [min, max, step, header, errors, field] : kCases) {
    TSalesReport report({field, "|"}, {u"v"});
    // A range makes its columns without any records. The rule's row then disappears and the header
    // is all that is left.
    report.Queries[u"sales"].Rows.clear();
    report.CrossTab.ColumnGenerationType = kxcgtRange;
    TKXCrossTabLevel& level = report.CrossTab.Levels[0];
    level.MinValue = min;
    level.MaxValue = max;
    level.Step = step;
    level.MaxColCount = 4;
    EXPECT_THAT(report.Run(errors), ElementsAre(header));
  }
}

TEST(CrossTab, KeepsTheFirstValuesToArriveWhenThereAreTooMany) {
  TSalesReport report(kOneLevel, {u"q"});
  // The values arrive as 3, 2, 1, 1, so 3 and 2 are kept and then sorted. Both records with 1 are
  // reported twice, once when their column is refused and once when they find no place.
  report.CrossTab.Levels[0].MaxColCount = 2;
  EXPECT_THAT(report.Run({kxrgeCrossTabTooManyColumns, kxrgeCrossTabTooManyColumns,
                          kxrgeCrossTabRecordDoesNotMatch, kxrgeCrossTabRecordDoesNotMatch}),
              ElementsAre("|2|3", "Bo|-|1", "Al|2|-"));
}

TEST(CrossTab, KeyFieldsDecideTheRows) {
  // Field names ignore case even if the values don't. With who;year, bo of 2020 is apart from Bo
  // of 2021. Without keys all records share one row, where 4 and 8 compete for column 1; the first
  // stays and the other is reported. In the last case q is refused because it makes the columns,
  // and " year" is unknown because of its blank, so who alone decides.
  const struct {
    const char16_t* keys;
    bool case_sensitive;
    TErrorCodes errors;
    TTextGrid rows;
  } kCases[] = {
      {u"WHO", true, {}, {"|1|2|3", "Bo|-|-|1", "Al|8|2|-", "bo|4|-|-"}},
      {u"who;year", false, {}, {"|1|2|3", "Bo|-|-|1", "Al|8|2|-", "bo|4|-|-"}},
      {u"", false, {kxrgeCrossTabDuplicateRecords}, {"|1|2|3", "Bo|4|2|1"}},
      {u"q;who; year",
       false,
       {kxrgeCrossTabKeyFieldInCrossTabColumn, kxrgeFieldUnknown},
       {"|1|2|3", "Bo|4|-|1", "Al|8|2|-"}},
  };
  for (const auto& [keys, case_sensitive, errors, rows] : kCases) {
    TSalesReport report(kOneLevel, {u"q"});
    report.Sales.KeyFieldNames = keys;
    report.Sales.CaseSensitive = case_sensitive;
    EXPECT_EQ(report.Run(errors), rows);
  }
}

TEST(CrossTab, LaterRulesFillTheSameColumnsAndSummariesUseTheLastThatAllowsThem) {
  TSalesReport report({"|{#}", "{who}|{v}", "more|{v}", "unmatched|{v}", "sum|{sum(v)}"}, {u"q"});
  report.Queries[u"more"] = Records({u"q", u"v"}, {{3.0, 100}});
  report.Queries[u"other"] = Records({u"v"}, {{1}});
  // With summaries turned off for both later rules, the last row adds up the sales records: 4+8 is
  // 12, and the 100 from the second rule is left out. That rule's 3.0 still finds the column of
  // the integer 3. The third rule's records lack q, so its row goes.
  report.Rule(u"more", 2).AllowSummaryRows = false;
  report.Rule(u"other", 3).AllowSummaryRows = false;
  EXPECT_THAT(report.Run({kxrgeCrossTabUnknownField, kxrgeCrossTabRecordDoesNotMatch}),
              ElementsAre("|1|2|3", "Bo|4|-|1", "Al|8|2|-", "more|-|-|100", "sum|12|2|1"));
}

TEST(CrossTab, EmptyCellsCountAsZeroOnAColorScale) {
  TSalesReport report(kOneLevel, {u"q"});
  auto& scale = report.Table.BackgroundColorChangers.Add();
  // The dash in Bo's row has to count as 0. The scale then runs from 0 to 8 and puts 4 exactly in
  // the middle; with the lowest shown value, 1, as its start, it would not.
  scale.ValueString = u"v";
  report.Table.Cell(1, 1).SetColorChangerId(scale.GetId());
  report.Run();
  EXPECT_EQ(report.Table.Cell(1, 2).Color, scale.AlphaColorBegin);
  EXPECT_EQ(report.Table.Cell(1, 1).Color, scale.AlphaColorMiddle);
  EXPECT_EQ(report.Table.Cell(2, 1).Color, scale.AlphaColorEnd);
}

TEST(CrossTab, TellsOfEachRecordThenOfEachRowAndOfItsEndEvenWhenStoppedThere) {
  TSalesReport report(kOneLevel, {u"q"});
  std::string log;
  report.Generator.OnDataQueryProgress = [&](auto&, auto* rule, auto*, auto step, int, int percent,
                                             bool& proceed) {
    // Capitals mark calls that come with a rule. Four records and two rows make six steps, and
    // sixths of 100 rounded down give 16, 33, 50, 66 and 83. The second #0 and #1 number rows, not
    // records.
    log += (rule ? "EAF" : "eaf")[step] + std::to_string(percent) + ' ';
    // Refusing at the finish makes Generate return false, yet OnRuleFinished is still called: the
    // closing 1+2 is its first row and row count.
    proceed = step != kxrpsFinished;
  };
  report.Generator.OnProcessRecord = [&](auto&, auto, auto*, auto*, auto&, int rec_no, auto&) {
    log += '#' + std::to_string(rec_no) + ' ';
  };
  report.Generator.OnRuleFinished = [&](auto&, auto, auto&, auto&, int first, int count, auto&) {
    log += std::to_string(first) + '+' + std::to_string(count);
  };
  EXPECT_FALSE(report.Generate());
  EXPECT_EQ(log, "E0 A0 #0 #1 a0 #2 a16 #3 a33 #0 a50 #1 a66 A100 F83 1+2");
}

TEST(CrossTab, ThatFailsLosesTheRowsOfItsRules) {
  const auto use_range = [](TSalesReport& report, int max) {
    report.CrossTab.ColumnGenerationType = kxcgtRange;
    for (TKXCrossTabLevel& level : report.CrossTab.Levels) {
      level.MinValue = level.Step = 1;
      level.MaxValue = level.MaxColCount = max;
    }
  };
  const TTextGrid header = {"a|b", "c|d"};
  const TTextGrid first_rule_stays = {"a|b", "c|d", "first|"};
  // With header, the rows of both rules are gone but the columns stay. {"a", "c"} has lost the
  // cross-tab column too, after a level field that is missing or of an unusable type. FirstRow 1
  // would lay the two header rows over the first rule's row 2. The total limit applies to the
  // product of the levels, so ranges of 3 and 3 ask for 9 columns against 2.
  const struct {
    std::function<void(TSalesReport&)> spoil;
    TErrorCodes errors;
    TTextGrid rows;
  } kCases[] = {
      {[](auto& r) { r.CrossTab.Levels[0].FieldName = u""; }, {kxrgeCrossTabInvalid}, header},
      {[](auto& r) { r.CrossTab.FirstRow = 1; }, {kxrgeCrossTabInvalidPosition}, header},
      {[](auto& r) { r.Queries[u"sales"].Rows.clear(); }, {}, header},
      {[](auto& r) { r.CrossTab.Levels[1].FieldName = u"x"; },
       {kxrgeCrossTabUnknownField},
       {"a", "c"}},
      {[](auto& r) { r.Queries[u"sales"].Columns[1].Type = kxrftBlob; },
       {kxrgeFieldUnsupportedType},
       {"a", "c"}},
      {[](auto& r) { r.Sales.SubRules.Add(); },
       {kxrgeRuleInvalidRange, kxrgeCrossTabNoRules},
       first_rule_stays},
      {[&](auto& r) { use_range(r, 2), r.Queries[u"sales"].ExecuteFails = true; },
       {kxrgeQueryExecution},
       first_rule_stays},
      {[&](auto& r) { use_range(r, 3), r.CrossTab.MaxColCount = 2; },
       {kxrgeCrossTabTooManyTotalColumns},
       header},
      {[&](auto& r) { use_range(r, 1000); }, {kxrgeCrossTabTooManyTotalColumns}, header},
      {[&](auto& r) { use_range(r, 2), r.CrossTab.Levels[1].MaxColCount = 0; },
       {kxrgeCrossTabTooManyColumns, kxrgeCrossTabNoCrossTabColumns},
       header},
  };
  for (const auto& [spoil, errors, rows] : kCases) {
    TSalesReport report({"a|b", "c|d", "first|", "second|"}, {u"year", u"q"});
    // Copying before the spoiling keeps the second rule's records intact, so the loss of its row
    // comes from the failed cross-tab and not from its own query.
    report.Queries[u"more"] = report.Queries[u"sales"];
    report.Rule(u"more", 3);
    spoil(report);
    EXPECT_EQ(report.Run(errors), rows);
  }
}

TEST(CrossTab, AnEssentialFirstRuleWithoutRecordsRemovesTheTable) {
  TSalesReport report(kOneLevel, {u"q"});
  report.Queries[u"sales"].Rows.clear();
  // Without this flag an empty result leaves the header rows standing. With it the whole table
  // goes, and Generate still reports success.
  report.Sales.Essential = true;
  EXPECT_TRUE(report.Generate());
  EXPECT_EQ(report.Data().GetItemCount(), 0);
}

TEST(CrossTab, RecordsThatCannotBeCountedLeaveTheTemplateRows) {
  TSalesReport report({"|{#}", "{who}|{v}", "{=1+1}|"}, {u"year"});
  // The columns are already made when the missing count stops the rule, so its row shows the
  // template text once per column. Rows outside the rule are still evaluated, as {=1+1} shows.
  report.Queries[u"sales"].CountIsUnknown = report.Queries[u"sales"].ForceRecordCountFails = true;
  EXPECT_THAT(report.Run({kxrgeRecordCountIsRequired}),
              ElementsAre("|2020|2021", "{who}|{v}|{v}", "2||"));
}

TEST(CrossTab, AFailedMoveIsReportedRatherThanShowingAnotherRecord) {
  struct TStuckProcessor final : TFakeQueryProcessor {
    using TFakeQueryProcessor::TFakeQueryProcessor;
    bool MoveToFirstRecord() override {
      // Uses up one permitted rewind per call and then fails, whatever the records hold.
      return RewindsLeft-- > 0 && TFakeQueryProcessor::MoveToFirstRecord();
    }
    int RewindsLeft = 0;
  };
  // Indexed by the number of rewinds allowed. With none, no columns are found and the cross-tab
  // column is removed. With one, the columns and collected values appear, but {who} and the cells
  // without a value keep their template text.
  const TTextGrid kExpected[] = {{""}, {"|1|2|3", "{who}|4|{v}|1", "{who}|8|2|{v}"}};
  for (const int rewinds : {0, 1}) {
    TSalesReport report(kOneLevel, {u"q"});
    report.Generator.OnCreateQueryProcessor = [&](auto&, auto) {
      auto processor = std::make_unique<TStuckProcessor>(report.Queries[u"sales"]);
      processor->RewindsLeft = rewinds;
      return processor;
    };
    EXPECT_EQ(report.Run({kxrgeQueryExecution}), kExpected[rewinds]);
  }
}

/// The first field of each record of a query.
std::vector<std::string> Ask(TKXReportSQLiteDataProvider& database, const std::string& sql) {
  const auto processor = database.CreateQueryProcessor(FromUtf8(sql));
  std::vector<std::string> answers;
  // If Execute returns false the list stays empty, so a query that fails shows up as a mismatch in
  // the comparison.
  for (bool more = processor->Execute(); more; more = processor->MoveToNextRecord()) {
    answers.push_back(ToUtf8(processor->GetAsString(processor->GetField(0))));
  }
  return answers;
}

void FillWithRandomSales(TKXReportSQLiteDataProvider& database, unsigned seed) {
  // The standard fixes the output of this generator for a given seed, and the plain remainder adds
  // nothing that depends on the library, so a failing seed can be repeated elsewhere.
  std::mt19937 random(seed);
  const auto below = [&](unsigned limit) { return std::to_string(random() % limit); };
  // The unique constraint, together with "or ignore" below, leaves at most one record per person,
  // year and quarter, so no cell gets duplicates.
  std::string script = "create table s(who text, year int, q int, v int, unique(who, year, q));";
  for (int i = 0; i < 70; ++i) {
    script += "insert or ignore into s values('p" + below(12);
    script += "', 202" + below(4);
    script += ", " + below(5);
    // SQL does the subtraction, so values run from -1000 to 999 and sums may be negative or zero.
    script += ", " + below(2000) + "-1000);";
  }
  database.Connection.ExecuteScript(FromUtf8(script));
}

TEST(CrossTab, AgreesWithSQLiteOnRandomData) {
  for (unsigned seed = 0; seed < 8; ++seed) {
    SCOPED_TRACE(seed);
    TKXReportSQLiteDataProvider database(kInMemoryDatabase);
    FillWithRandomSales(database, seed);
    TSalesReport report({"|{#}|<|", "|{#year} and q={#}|{#year}|", "{who}|{v}|{sum(v)}|{sum(v)}",
                         "|{sum(v)}|{sum(v)}|{sum(v)}"},
                        {u"year", u"q"});
    // With this hook cleared, queries go to the SQLite provider set on the next line.
    report.Generator.OnCreateQueryProcessor = nullptr;
    report.Generator.DataProvider = &database;
    report.Sales.DataQuery = u"select * from s order by v";
    const std::array kTypes = {kxcgtAutoSeparate, kxcgtAutoGroup, kxcgtDataQuerySeparate,
                               kxcgtDataQueryCascade};
    // Eight seeds use each of the four kinds twice. Even seeds land on the separate kinds, whose
    // quarters can't depend on a year; odd ones include the cascade, which fills in {#year}.
    report.CrossTab.ColumnGenerationType = kTypes[seed % kTypes.size()];
    report.CrossTab.Levels[0].DataQuery = u"select distinct year from s";
    report.CrossTab.Levels[1].DataQuery =
        seed % 2 == 0 ? u"select distinct q from s" : u"select q from s where year={#year}";
    report.CrossTab.Levels[1].ClearEmptySummaryCols = true;
    report.Run();

    // The second header row says, in SQL, which records each column is about.
    const auto text = [&](int row, int col) {
      return ToUtf8(report.Table.Cell(row, col).GetAllText());
    };
    const int total_row = report.Table.GetRowCount() - 1;
    // Two header rows and the total row surround one row per person. This has to hold before the
    // loops below read rows by number.
    ASSERT_EQ(total_row - 2, Ask(database, "select who from s group by who").size());
    for (int col = 1; col < report.Table.GetColCount(); ++col) {
      // A header such as "2021 and q=3" completes the condition to year=2021 and q=3. A year's
      // summary has just the year, and the grand total has an empty header and so no condition.
      const std::string records =
          " from s" + (text(1, col).empty() ? "" : " where year=" + text(1, col));
      std::vector<std::string> shown;
      for (int row = 2; row < total_row; ++row) {
        if (text(row, col) != "-") shown.push_back(text(row, 0) + '=' + text(row, col));
      }
      const std::string by_row = "select who || '=' || sum(v)" + records + " group by who";
      // SQL's sum over no records is null and has no text to compare, so a column without values
      // is checked by its record count instead.
      if (shown.empty()) {
        EXPECT_THAT(Ask(database, "select count(*)" + records), ElementsAre("0"));
        continue;
      }
      // Report rows follow the arrival of the records, while the SQL names no order, so the pairs
      // are compared as a set.
      EXPECT_THAT(shown, testing::UnorderedElementsAreArray(Ask(database, by_row)));
      EXPECT_THAT(Ask(database, "select sum(v)" + records), ElementsAre(text(total_row, col)));
    }
  }
}

}  // namespace
}  // namespace quillmark
