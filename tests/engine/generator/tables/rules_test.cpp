/*
 * Fills tables by rules, cell queries, column copies and sub-rules, and compares the grids that
 * come out. Each test writes its template as rows of text, where '<' is a cell joined to the one
 * on its left and '^' to the one above, and then adds queries and rules, which name their rows by
 * number. Run generates, expects the errors it is given and returns the grid. Queries made by
 * Numbers count their field n from 1, so the cells show which record filled them.
 */
#include <gmock/gmock.h>

#include "quillmark/engine/visualizers/bar_visualizer.h"
#include "quillmark/platform/runtime/limits.h"
#include "tests/support/table_report.h"

namespace quillmark {
namespace {

using testing::ElementsAre;

TEST(Rules, RepeatTheirRowsInAnyOrderWhetherOrNotRecordsAreCounted) {
  for (const bool unknown : {false, true}) {
    TTableReport report(
        {"{%title}|<", "a{n}|x", "b{n}|^", "gone|{n}", "-|-", "c{n}|y", "end|{=1+1}"});
    report.Generator.Variables = {u"title=T"};
    report.Queries = {{u"two", Numbers(2)}, {u"three", Numbers(3)}, {u"none", Numbers(0)}};
    for (auto& [text, query] : report.Queries) query.CountIsUnknown = unknown;
    // Row numbers are those of the template, whatever order the rules are added in: 'three' on row
    // 5 still finds 'c{n}' though the rows above it are repeated or removed.
    report.Rule(u"three", 5);
    report.Rule(u"none", 3);
    report.Rule(u"two", 1, 2);

    EXPECT_THAT(report.Run(), ElementsAre("T|<", "a1|x", "b1|^", "a2|x", "b2|^", "-|-", "c1|y",
                                          "c2|y", "c3|y", "end|2"));
    EXPECT_TRUE(report.Table.Processed);
  }
}

TEST(Rules, MissingRecordsAreReportedAndLeaveNoRows) {
  TTableReport report({"a{n}", "b{n}"});
  report.Queries = {{u"short", Numbers(2)}, {u"whole", Numbers(2)}};
  // With the two real records this comes to kUnknownRecordCount - 1, one short of the value for an
  // unknown count. Rows cannot be made in advance for so many, and the next rule must still find
  // its row.
  report.Queries[u"short"].MissingRecords = kUnknownRecordCount - 3;
  report.Rule(u"short", 0);
  report.Rule(u"whole", 1);
  EXPECT_THAT(report.Run({kxrgeQueryExecution}), ElementsAre("a1", "a2", "b1", "b2"));
}

TEST(Rules, ThatCannotBeAppliedLeaveOrdinaryRows) {
  // The first case reaches past the two rows of the grid, the second has no query, and the third
  // takes row 0, which the good rule already holds.
  const struct {
    const char16_t* query;
    int first_row;
    int row_count;
    TKXReportGeneratorError error;
  } kCases[] = {
      {u"q", 1, 5, kxrgeRuleInvalidRange},     {u"", 1, 1, kxrgeRuleInvalidRange},
      {u"q", 0, 2, kxrgeRuleOverlaps},         {u"unknown", 1, 1, kxrgeNoQueryProcessor},
      {u"failing", 1, 1, kxrgeQueryExecution},
  };
  for (const auto& [query, first_row, row_count, error] : kCases) {
    for (const bool stop : {false, true}) {
      TTableReport report({"{n}", "{=2*3}"});
      report.Queries = {{u"q", Numbers(2)}, {u"failing", {.ExecuteFails = true}}};
      report.Rule(u"q", 0);
      report.Rule(query, first_row, row_count);
      report.StopOnError = stop;
      if (stop) {
        EXPECT_FALSE(report.Generate());
        EXPECT_FALSE(report.Table.Processed);
      } else {
        EXPECT_THAT(report.Run({error}), ElementsAre("1", "2", "6"));
      }
    }
  }
}

TEST(Rules, WithoutRecordsRemoveATableThatNeedsThem) {
  for (const bool essential : {false, true}) {
    TTableReport report(essential ? TTextGrid{"{n}", "{m}"} : TTextGrid{"{n}"});
    report.AddText(u"after {%ended}");
    report.Generator.Variables = {u"ended=no"};
    report.Queries[u"none"] = Numbers(0);
    auto& rule = report.Rule(u"none", 0);
    rule.Essential = essential;
    rule.Script_OnEnd = {u"set %ended = \"yes\""};
    // This rule comes after the one whose lack of records removes the table, so its query must not
    // be asked for.
    if (essential) report.Rule(u"never", 1);

    EXPECT_TRUE(report.Generate());
    // The end script runs even without records, and the text after the removed table sees the
    // value it set.
    EXPECT_EQ(report.Text(), "after yes");
    EXPECT_THAT(report.AskedQueries, ElementsAre(u"none"));
  }
}

TEST(Rules, RunTheirScriptsAroundTheRecordsAndSeeTheTablesVariables) {
  TTableReport report({"{%log}|{%unit}", "{%log}|{%unit}"});
  report.Generator.Variables = {u"log=", u"unit=outer"};
  report.Table.Variables = {u"unit=inner"};
  report.Queries[u"q"] = Numbers(2);
  auto& rule = report.Rule(u"q", 0);
  rule.Script_OnStart = {u"set %log = \"s\""};
  rule.Script_BeforeRecord = {u"set %log = %log + \"b\""};
  rule.Script_AfterRecord = {u"set %log = %log + \"a\""};
  rule.Script_OnEnd = {u"set %log = %log + \"e\""};
  // Each record adds 'b' before its row is filled and 'a' after it, so the second row shows 's',
  // 'b', 'a', 'b'. The last row belongs to no rule: by then the end script has added 'e', and the
  // table's unit no longer hides the generator's.
  EXPECT_THAT(report.Run(), ElementsAre("sb|inner", "sbab|inner", "sbabae|outer"));
}

TEST(Rules, TellTheApplicationOfProgressRecordsAndRows) {
  TTableReport report({"head", "{n}", "{n}"});
  report.Queries[u"q"] = Numbers(3);
  report.Rule(u"q", 1, 2);
  std::string log;
  report.Generator.OnDataQueryProgress = [&](auto&, auto* rule, auto*, auto step, int level,
                                             int percent, bool&) {
    EXPECT_EQ(level, 1);
    // Capitals mean that the callback got a rule, small letters that it got none.
    log += (rule ? "EAF" : "eaf")[step] + std::to_string(percent) + ' ';
  };
  report.Generator.OnProcessRecord = [&](auto&, auto, auto*, auto*, auto&, int rec_no, auto&) {
    log += '#' + std::to_string(rec_no) + ' ';
  };
  report.Generator.OnRuleFinished = [&](auto&, auto, auto&, auto&, int first, int count, auto&) {
    log += std::to_string(first) + '+' + std::to_string(count) + ' ';
  };
  report.Run();
  // Records count from 0. The three of them take two rows each below the heading, hence '1+6'.
  EXPECT_EQ(log, "E0 A0 #0 #1 a0 #2 a33 A100 1+6 F100 ");
}

TEST(Rules, AReportTableInARepeatedCellIsFilledForEachRecord) {
  TTableReport report({""});
  report.Queries = {{u"outer", Numbers(2)}, {u"in 1", Numbers(1)}, {u"in 2", Numbers(2)}};
  report.Rule(u"outer", 0).Name = u"o";
  report.Table.Cell(0, 0).Clear();
  auto& inner = report.Table.Cell(0, 0).AddItem(std::make_unique<TKXReportTableItemInfo>());
  FillGrid(inner, {"{o:n}.{n}"});
  // The query's name comes from the outer record: an n of 2 asks for 'in 2', whose two records
  // give two rows inside one cell.
  AddRule(inner.RowGenerationRules, u"in {n}", 0);
  EXPECT_THAT(report.Run(), ElementsAre("1.1", "2.1\n2.2"));
}

TEST(Rules, ColorScalesAndVisualizersGetTheValuesOfAllRows) {
  TTableReport report({"{n}|plain"});
  report.Queries[u"q"] = Numbers(3);
  report.Rule(u"q", 0);
  auto& scale = report.Table.BackgroundColorChangers.Add();
  auto& bar = report.Table.BackgroundVisualizers.Add<TKXReportBarVisualizer>();
  scale.ValueString = u"n";
  bar.ValueString = u"=n*10";
  report.Table.Cell(0, 0).SetColorChangerId(scale.GetId());
  report.Table.Cell(0, 0).SetVisualizerId(bar.GetId());
  report.Run();

  // The first row gets the color of the scale's beginning, so 1, 2 and 3 must all be known before
  // any row can be colored.
  EXPECT_EQ(report.Table.Cell(0, 0).Color, scale.AlphaColorBegin);
  EXPECT_EQ(report.Table.Cell(1, 0).Color, scale.AlphaColorMiddle);
  EXPECT_EQ(report.Table.Cell(2, 0).Color, scale.AlphaColorEnd);
  EXPECT_EQ(report.Table.Cell(2, 1).Color, kNoColor);
  EXPECT_EQ(report.Table.Cell(1, 0).Value().ToInteger(), 20);
  EXPECT_EQ(bar.MaxValue.ToInteger(), 30);
}

TEST(CellQueries, RepeatTheContentOfTheirCell) {
  TTableReport report({"{c:n}{t}|{n}|{=1+1}|{n}"});
  report.Queries = {{u"q", Records({u"n", u"t"}, {{1, u"{n}"}, {2, u"{{"}})},
                    {u"none", Numbers(0)},
                    {u"short", Numbers(2)}};
  report.Queries[u"short"].MissingRecords = 1;
  report.Table.Cell(0, 0).SetName(u"c");
  for (int col = 0; const char16_t* query : {u"q", u"none", u"unknown", u"short"}) {
    report.Table.Cell(0, col++).SetDataQuery(query);
  }
  // In order: two records repeat the cell, and braces in their values stay as they are; no records
  // empty it; an unknown query leaves the content to be filled once; and a query that falls one
  // record short keeps the two that came.
  EXPECT_THAT(report.Run({kxrgeNoQueryProcessor, kxrgeQueryExecution}),
              ElementsAre("1{n}\n2{{||2|1\n2"));
}

TEST(Rules, ValuesInTheQueriesOfRulesCellsAndLevelsAreQuoted) {
  TTableReport report({"", ""});
  report.Generator.Variables = {u"name=O'Neil"};
  report.Table.CrossTabulation.ColumnGenerationType = kxcgtDataQuerySeparate;
  report.Level(u"n").DataQuery = u"level '{%name}'";
  report.Rule(u"rule '{%name}'", 1);
  report.Table.Cell(0, 0).SetDataQuery(u"cell '{%name}'");
  // None of these queries exists. What counts is the text that was asked for, with levels before
  // rules and rules before cells.
  report.Generate();
  EXPECT_THAT(report.AskedQueries,
              ElementsAre(u"level 'O''Neil'", u"rule 'O''Neil'", u"cell 'O''Neil'"));
}

// A data query is read back by the database: a real keeps all its digits, and Null outside
// quotes is a word of its own.
TEST(Rules, TheQueriesOfSubRulesHaveExactRealsAndNullForNull) {
  TTableReport report({"{k}", ""});
  report.Queries[u"masters"] = Records({u"k", u"r"}, {{1, 0.1 + 0.2}, {Null, Null}});
  // Where k stands decides how it is written: Null is NULL outside quotes and nothing inside them.
  // The format '0.0' gives 0.3, while the plain field keeps every digit.
  AddRule(report.Rule(u"masters", 0, 2).SubRules, u"k={k} '{k}' \"{k}\" r={r} {r \"0.0\"}", 1);
  report.Generate();
  EXPECT_THAT(report.AskedQueries,
              ElementsAre(u"masters", u"k=1 '1' \"1\" r=0.30000000000000004 0.3",
                          u"k=NULL '' \"\" r=NULL NULL"));
}

TEST(ColumnCopies, FillRowsFromLeftToRight) {
  const struct {
    int count;
    TTextGrid rows;
  } kCases[] = {
      {1, {"L1|1|s1|x|s1|y|s1|R1"}},
      {3, {"L1|1|s1|2|s2|3|s3|R3"}},
      {7, {"L1|1|s1|2|s2|3|s3|R3", "L4|4|s4|5|s5|6|s6|R6", "L7|7|s7|x|s7|y|s7|R7"}},
  };
  for (const auto& [count, rows] : kCases) {
    TTableReport report({"L{n}|{n}|s{n}|x|s{n}|y|s{n}|R{n}"});
    report.Queries[u"q"] = Numbers(count);
    report.Queries[u"q"].CountIsUnknown = true;
    auto& rule = report.Rule(u"q", 0);
    // One column is copied and one follows it as spacing, so copies start at columns 1, 3 and 5
    // and a row takes three records. Seven records thus need three rows, with two copies left
    // unfilled in the last. The cell on the left shows the first record of its row, the one on the
    // right the last: 'L4' and 'R6'.
    rule.CopyFirstCol = rule.CopyColCount = rule.CopySpacingColCount = 1;
    EXPECT_EQ(report.Run(), rows);
  }
}

TEST(ColumnCopies, KeepLaterRulesInPlaceWhenTheCountIsWrongOrMissing) {
  for (const bool countable : {true, false}) {
    TTableReport report({"{n}|{=0}", "z{n}|<"});
    report.Queries = {{u"q", Numbers(3)}, {u"z", Numbers(2)}};
    report.Queries[u"q"].MissingRecords = 100;
    // Column copies need the count beforehand. If it cannot be had, the rule fails and its row
    // keeps even '{=0}' as text. If it is too high, the three records that come still fill two
    // rows of two.
    report.Queries[u"q"].CountIsUnknown = report.Queries[u"q"].ForceRecordCountFails = !countable;
    report.Rule(u"q", 0).CopyColCount = 1;
    report.Rule(u"z", 1);
    if (countable) {
      EXPECT_THAT(report.Run({kxrgeQueryExecution}), ElementsAre("1|2", "3|0", "z1|<", "z2|<"));
    } else {
      EXPECT_THAT(report.Run({kxrgeRecordCountIsRequired}),
                  ElementsAre("{n}|{=0}", "z1|<", "z2|<"));
    }
  }
}

/// The query "k" has k records; "parents" has the values 2, 0 and 1.
class TNestedReport : public TTableReport {
 public:
  explicit TNestedReport(const TTextGrid& rows) : TTableReport(rows) {
    Queries[u"parents"] = Records({u"n"}, {{2}, {0}, {1}});
    for (int k = 0; k <= 3; ++k) Queries[IntToStr(k)] = Numbers(k);
  }
};

TEST(SubRules, RunTheirQueryForEachParentRecord) {
  TNestedReport report({"P{n}|<", "{^:n}.{n}|{p:n}", "end{n}|<"});
  auto& parent = report.Rule(u"parents", 0, 3);
  parent.Name = u"p";
  AddRule(parent.SubRules, u"{n}", 1);
  // The sub-rule's row 1 counts from the parent's first row. The parent with 0 keeps its first and
  // last rows with nothing between them.
  EXPECT_THAT(report.Run(), ElementsAre("P2|<", "2.1|2", "2.2|2", "end2|<", "P0|<", "end0|<",
                                        "P1|<", "1.1|1", "end1|<"));
}

TEST(SubRules, SideCellsSpanTheirRowsAndShowTheParent) {
  TNestedReport report({"L{n}|<|{n}|R{n}"});
  auto& rule = AddRule(report.Rule(u"parents", 0).SubRules, u"{n}", 0);
  rule.SkipLeftColCount = 2;
  rule.SkipRightColCount = 1;
  // The sub-rule takes up its parent's one row, so the parent with 0 leaves no row at all.
  EXPECT_THAT(report.Run(), ElementsAre("L2|<|1|R2", "^|^|2|^", "L1|<|1|R1"));
}

TEST(SubRules, MergeWithPreviousGoesThroughAChainWithEmptyLinks) {
  TNestedReport report({"A{n}|a{n}", "|b{n}", "C{n}|c{n}"});
  auto& parent = report.Rule(u"parents", 0, 3);
  for (int row = 0; const char16_t* query : {u"{n}", u"second {n}", u"2"}) {
    auto& rule = AddRule(parent.SubRules, query, row++);
    rule.SkipLeftColCount = 1;
    rule.MergeWithPrevious = true;
  }
  report.Queries[u"second 2"] = report.Queries[u"second 0"] = Numbers(0);
  report.Queries[u"second 1"] = Numbers(1);
  // The left cells of merged rules become one, with their texts joined. For parent 2 the second
  // query is empty, so the third rule merges with the first. For parent 1 the second rule has a
  // row, but its left cell is empty and adds no line between 'A1' and 'C1'.
  EXPECT_THAT(report.Run(), ElementsAre("A2\nC2|a1", "^|a2", "^|c1", "^|c2",  //
                                        "C0|c1", "^|c2",                      //
                                        "A1\nC1|a1", "^|b1", "^|c1", "^|c2"));
}

TEST(SubRules, ASideCellSurvivesAFirstRecordThatMakesNoRow) {
  TNestedReport report({"top{n}|mid{n}|{n}"});
  auto& middle = AddRule(report.Rule(u"1", 0).SubRules, u"3", 0);
  middle.SkipLeftColCount = 1;
  // The middle records 1, 2 and 3 ask for 0, 1 and 2 records. The first makes no row, so 'top1'
  // has to pass to the row of the second.
  AddRule(middle.SubRules, u"{=n-1}", 0).SkipLeftColCount = 1;
  EXPECT_THAT(report.Run(), ElementsAre("top1|mid2|1", "^|mid3|1", "^|^|2"));
}

TEST(SubRules, ThatFailLeaveRowsOfTheParent) {
  TNestedReport report({"{n}"});
  AddRule(report.Rule(u"2", 0).SubRules, u"unknown", 0);
  // The query is looked for again with each parent record, hence two errors.
  EXPECT_THAT(report.Run({kxrgeNoQueryProcessor, kxrgeNoQueryProcessor}), ElementsAre("1", "2"));
}

TEST(SubRules, NestAsDeeplyAsTheyCanBeBuiltAndStored) {
  TNestedReport report({"{n}"});
  TKXRowGenerationCustomRule* rule = &report.Rule(u"1", 0);
  // The outermost rule counts as depth 1, so the loop ends with kMaxRuleDepth rules in the chain,
  // and one more is refused.
  for (int depth = 1; depth < kMaxRuleDepth; ++depth) rule = &AddRule(rule->SubRules, u"1", 0);
  EXPECT_THROW(rule->SubRules.Add(), EKanthexError);
  // Two records in the innermost rule, against one in the others, show that the run still reaches
  // it after saving and loading.
  rule->DataQuery = u"2";

  TKXMemoryStream stream;
  report.Document.SaveToStream(stream, kxdfKXF);
  report.Document.LoadFromBytes(stream.Bytes(), kxdfKXF);
  EXPECT_TRUE(report.Generate());
  EXPECT_THAT(report.Grid(), ElementsAre("1", "2"));
}

}  // namespace
}  // namespace quillmark
