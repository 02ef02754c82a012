/*
 * Checks which row rules, column copies and cross tabs a table accepts, mostly through tables of
 * cases with the expected verdict. Each case builds a small report from a text grid and asks the
 * rule or cross tab whether it is valid. In a grid '|' parts the columns, '<' joins a cell to its
 * left neighbour and '^' to the one above. A rule inside another counts its rows and skipped
 * columns from its parent.
 */
#include <cmath>

#include "tests/support/table_report.h"

namespace quillmark {
namespace {

// The extreme values show that sums of positions and counts do not overflow into a valid range.
constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST(RuleValidity, ABandLiesInTheTableAndCutsNoMergedCell) {
  const struct {
    int first_row, row_count;
    bool valid;
  } kCases[] = {{0, 1, true},  {1, 2, true},  {0, 4, true},   {1, 1, false},      {2, 2, false},
                {3, 2, false}, {0, 0, false}, {-1, 2, false}, {kMax, kMax, false}};
  // Column 1 has a cell over rows 1 and 2. A band may hold both rows, as {1, 2} does, but {1, 1}
  // and {2, 2} would cut it.
  TTableReport report({"|", "|", "|^", "|"});
  for (const auto& [first_row, row_count, valid] : kCases) {
    EXPECT_EQ(report.Rule(u"q", first_row, row_count).IsValid(), valid)
        << first_row << ' ' << row_count;
  }
  // Without a table there is no place to be valid in.
  EXPECT_FALSE(TKXRowGenerationRule().IsValidPosition());
  EXPECT_FALSE(TKXRowGenerationNestedRule().IsValidPosition());
}

TEST(RuleValidity, ASubRuleLiesInItsParentAndMayPassMergedCellsAtItsSides) {
  const struct {
    int first_row, row_count, left, right;
    bool valid;
  } kCases[] = {{0, 2, 0, 0, true},     {0, 1, 1, 0, true},       {0, 1, 1, 2, true},
                {0, 1, 0, 0, false},    {0, 1, 1, 1, false},      {1, 2, 1, 0, false},
                {0, 2, 2, 2, false},    {0, 2, -1, 0, false},     {0, 2, kMax, kMax, false},
                {0, 2, kMin, 0, false}, {kMax, kMax, 0, 0, false}};
  for (const auto& [first_row, row_count, left, right, valid] : kCases) {
    // The parent covers rows 1 and 2. Row 1 joins columns 2 and 3, and column 0 joins both rows.
    // So row 1 alone is valid once column 0 is skipped, but skipping one column on the right as
    // well cuts the joined pair.
    TTableReport report({"|||", "|||<", "^|||", "|||"});
    auto& parent = report.Rule(u"q", 1, 2);
    auto& rule = AddRule(parent.SubRules, u"q", first_row, row_count);
    rule.SkipLeftColCount = left;
    rule.SkipRightColCount = right;
    EXPECT_EQ(parent.AreSubRulesValid(), valid) << first_row << row_count << left << right;
  }
}

TEST(RuleValidity, SubRulesAreCheckedAtEveryDepth) {
  TTableReport report({"||", "||", "||", "||"});
  auto& top = report.Rule(u"q", 1, 3);
  auto& middle = AddRule(top.SubRules, u"q", 1, 2);
  AddRule(middle.SubRules, u"q", 0);
  auto& last = AddRule(middle.SubRules, u"q", 1);
  // Skipped columns add up: one from middle and one from last make the 2 expected below, just as
  // first rows 1 + 1 + 1 make row 3.
  middle.SkipLeftColCount = last.SkipLeftColCount = 1;
  EXPECT_EQ(last.GetPositionInTable(), (TKXRulePosition{3, 2, 0}));
  EXPECT_TRUE(top.AreSubRulesValid());
  // Now both rules inside middle start on the same row. The check starts at top, so it has to
  // descend two levels to notice.
  last.FirstRow = 0;
  EXPECT_FALSE(top.AreSubRulesValid());
}

TEST(RuleValidity, ColumnCopiesComeAtLeastTwiceAndAreMergedAlike) {
  const struct {
    const char* row;
    int first, count, spacing, most;
    int copies;
    bool valid;
  } kCases[] = {
      {"||||||", 1, 2, 1, 0, 2, true},     {"|||||", 1, 2, 1, 0, 0, false},
      {"||||", 0, 1, 0, 3, 3, true},       {"||||", 0, 1, 0, 1, 0, false},
      {"|<||<", 0, 2, 0, 0, 2, true},      {"|<||", 0, 2, 0, 0, 2, false},
      {"|<||<", 0, 1, 1, 0, 2, false},     {"|||", 0, 2, -1, 0, 4, false},
      {"|||", kMin, 1, 0, 0, kMax, false}, {"|||", 0, kMax, kMax, 0, 0, false},
  };
  for (const auto& [row, first, count, spacing, most, copies, valid] : kCases) {
    TTableReport report({row});
    auto& rule = report.Rule(u"q", 0);
    rule.CopyFirstCol = first;
    rule.CopyColCount = count;
    rule.CopySpacingColCount = spacing;
    rule.CopyMaxCount = most;
    // The copies are the columns from the first one on, divided by count plus spacing, the last
    // spacing included. Seven columns from 1 give 6 / 3 = 2, while six give 5 / 3 = 1, and fewer
    // than two count as 0. The huge quotient for kMin is held at kMax.
    EXPECT_EQ(rule.GetCopyCount(), copies) << row;
    // Enough copies are not sufficient: in "|<||" the first pair of columns is joined and the
    // second is not, so the copies differ.
    EXPECT_EQ(rule.IsValid(), valid) << row;
  }
}

TEST(CrossTabValidity, ARangeHasAStepOfItsTypeThatLeadsToItsEnd) {
  const TDateTime day{45000};
  const TDateTime later{45010};
  // Equal ends and booleans need no step. Otherwise the ends share a type and the step fits it, a
  // float for dates. It must point towards the end and not take too many steps, as 1e-9 from 0 to
  // 1 would.
  const struct {
    Variant min, max, step;
    bool valid;
  } kCases[] = {
      {1, 10, 1, true},          {10, 1, -1, true},           {1, 1, Null, true},
      {false, true, Null, true}, {day, later, 1.0, true},     {1, 10, -1, false},
      {1, 10, 0, false},         {1, 10.0, 1, false},         {1, 10, 1.0, false},
      {day, later, 1, false},    {u"a", u"b", 1, false},      {Null, Null, 1, false},
      {0.0, 1.0, 1e-9, false},   {0.0, INFINITY, 1.0, false}, {1.0, 0.0, NAN, false},
  };
  for (const auto& [min, max, step, valid] : kCases) {
    // Stands outside any table, so IsValid judges the levels here and not the place.
    TKXCrossTab cross_tab;
    cross_tab.ColumnGenerationType = kxcgtRange;
    TKXCrossTabLevel& level = cross_tab.Levels.Add();
    level.FieldName = u"f";
    level.MinValue = min;
    level.MaxValue = max;
    level.Step = step;
    EXPECT_EQ(cross_tab.IsValid(), valid) << testing::PrintToString(std::tie(min, max, step));
  }
}

TEST(CrossTabValidity, TheHeadersColumnsCanBeRepeated) {
  // Two levels, from row 1 and column 1.
  const struct {
    TTextGrid rows;
    bool valid;
  } kCases[] = {
      {{"|<|<|<", "||<|", "|||", "|||", "|||"}, true},
      {{"|<||", "||<|", "|||", "|||", "|||"}, false},  // A title covers half of the header.
      {{"|||<", "||<|", "|||", "|||", "|||"}, false},
      {{"|||", "|||", "|^||", "|||", "|||"}, false},   // A level is two rows high.
      {{"|||", "|||", "||<|", "|||", "|||"}, false},   // The lower level is wider.
      {{"|||", "||<|", "|||<", "|||", "|||"}, false},  // A summary heading reaches out.
      {{"|||", "||<|", "|||", "||^|", "|||"}, false},
      {{"|||", "||<|", "|||", "|<||", "|||"}, false},  // A cell further down crosses a side.
      {{"|||", "||<|", "|||", "|||<", "|||"}, false},
      {{"|||", "||<|", "|||", "|||", "|<||"}, false},
      {{"|||", "||<|", "|||", "|||", "|||<"}, false},
      {{"|||", "|<||", "|||", "|||", "|||"}, false},  // There is no first cell.
      {{"|||", "|||"}, false},
  };
  for (const auto& [rows, valid] : kCases) {
    TTableReport report(rows);
    report.Level(u"a");
    report.Level(u"b");
    TKXCrossTab& cross_tab = report.Table.CrossTabulation;
    cross_tab.FirstRow = cross_tab.Column = 1;
    // The data rule starts right below the two header rows 1 and 2.
    report.Rule(u"q", 3);
    EXPECT_EQ(cross_tab.IsValidPosition(), valid) << testing::PrintToString(rows);
    // A rule on row 2 lies in the header, which spoils even the valid grid.
    report.Rule(u"q", 2);
    EXPECT_FALSE(cross_tab.IsValidPosition());
  }
}

}  // namespace
}  // namespace quillmark
