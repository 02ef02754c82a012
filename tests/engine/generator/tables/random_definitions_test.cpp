// Whatever a table's definition holds, a run ends normally and leaves a sound grid.

#include <random>

#include "tests/support/table_report.h"

namespace quillmark {
namespace {

// Builds a table report from a seed, with sensible values for the most part and wild ones now and
// then. The order in the constructor matters: the cross tab and the rules take their ranges from
// the grid, and the rules start below the cross tab's levels. The draws use mt19937 with a
// remainder and no standard distribution, so the numbers for a seed do not depend on the standard
// library.
class TRandomReport : public TTableReport {
 public:
  explicit TRandomReport(unsigned seed) : TTableReport({""}), random_(seed) {
    AddQueries();
    MakeGrid();
    const bool has_cross_tab = OneIn(2);
    if (has_cross_tab) MakeCrossTab();
    for (int count = 1 + Below(3); count > 0; --count) {
      MakeRule(has_cross_tab ? Table.CrossTabulation.Levels.Count() : 0);
    }
  }

 private:
  // A limit of zero or less gives 0 instead of a division by zero: with three levels in a grid of
  // three rows, MakeRule calls Below(0) and starts its rule just past the last row.
  int Below(int limit) { return static_cast<int>(random_() % std::max(limit, 1)); }
  bool OneIn(int chances) { return Below(chances) == 0; }

  template <typename T>
  T AnyOf(std::initializer_list<T> values) {
    return values.begin()[Below(static_cast<int>(values.size()))];
  }

  /// Mostly the sensible value.
  int OrWild(int value) {
    using Limits = std::numeric_limits<int>;
    // The values next to int's maximum make a sum such as first row plus row count overflow,
    // unless the code checks before it adds.
    return OneIn(15) ? AnyOf({Limits::min(), -1, 0, 7, Limits::max() - 1, Limits::max()}) : value;
  }

  const char16_t* AnyQuery() {
    // 'unknown' is not among the queries that AddQueries makes, so no processor is found for it.
    if (OneIn(8)) return AnyOf({u"failing", u"unknown", u"uncountable", u""});
    return AnyOf({u"many", u"many", u"few", u"uncounted", u"short", u"none"});
  }

  void AddQueries() {
    for (const char16_t* name : {u"many", u"few", u"uncounted", u"uncountable", u"short"}) {
      std::vector<std::vector<Variant>> rows(1 + Below(name[0] == u'm' ? 5 : 2));
      // The narrow ranges make records share their values of k, a and b, so that keys repeat.
      for (auto& row : rows) row = {Below(3), Below(3), Below(2), Below(100)};
      Queries[name] = Records({u"k", u"a", u"b", u"v"}, rows);
    }
    Queries[u"uncounted"].CountIsUnknown = Queries[u"uncountable"].CountIsUnknown = true;
    Queries[u"uncountable"].ForceRecordCountFails = true;
    Queries[u"short"].MissingRecords = 3;
    Queries[u"none"] = Numbers(0);
    Queries[u"failing"].ExecuteFails = true;
  }

  void MakeGrid() {
    Table.InsertRows(0, 2 + Below(5));
    Table.InsertCols(0, Below(6));
    for (int count = Below(5); count > 0; --count) {
      const int row_count = OneIn(3) ? 2 + Below(2) : 1;
      const int row = OneIn(2) ? 0 : Below(Table.GetRowCount());
      // The range may reach past the last row or column and may meet an earlier one. Inside the
      // braces the draws run from left to right, which keeps the grid the same for a seed.
      Table.MergeCells({row, Below(Table.GetColCount()), row_count, 1 + Below(3)});
    }
    Table.ForEachCell([this](TKXTableCellData& cell, int row, int col) {
      cell.SetText(AnyOf({u"{v}", u"{#}", u"{sum(v)}", u"{=1+1}", u""}));
      if (OneIn(20)) Table.Cell(row, col).SetDataQuery(AnyQuery());
    });
  }

  void MakeCrossTab() {
    TKXCrossTab& cross_tab = Table.CrossTabulation;
    // Below leaves its limit out, hence the 1 added. A type placed after kxcgtRange would not be
    // drawn.
    cross_tab.ColumnGenerationType = static_cast<TKXColGenerationType>(Below(kxcgtRange + 1));
    cross_tab.FirstRow = OrWild(OneIn(4));
    cross_tab.Column = OrWild(Below(Table.GetColCount()));
    cross_tab.MaxColCount = OrWild(100);
    for (int count = 1 + Below(3); count > 0; --count) {
      TKXCrossTabLevel& level = Level(OneIn(20) ? u"missing" : AnyOf({u"a", u"b"}));
      level.DataQuery = AnyQuery();
      level.MinValue = OrWild(0);
      level.MaxValue = OneIn(20) ? std::numeric_limits<int>::max() : 2;
      level.Step = OrWild(1);
      level.MaxColCount = OrWild(3);
      level.SortType = static_cast<TKXReportSortType>(Below(kxrstCaptionsDescending + 1));
      level.ClearEmptySummaryCols = OneIn(2);
    }
  }

  void MakeRule(int header_rows) {
    const int first_row = header_rows + Below(Table.GetRowCount() - header_rows);
    auto& rule = Table.RowGenerationRules.Add();
    rule.DataQuery = AnyQuery();
    rule.FirstRow = OrWild(first_row);
    rule.RowCount = OrWild(1 + Below(std::min(3, Table.GetRowCount() - first_row)));
    // None of the queries has a field x, and the middle name in 'a;;x' is empty.
    rule.KeyFieldNames = AnyOf({u"k", u"k;v", u"", u"a;;x"});
    rule.AllowSummaryRows = !OneIn(4);
    rule.Essential = OneIn(10);
    if (OneIn(5)) {
      rule.CopyFirstCol = OrWild(Below(2));
      rule.CopyColCount = OrWild(1 + Below(2));
      rule.CopySpacingColCount = OrWild(Below(2));
      rule.CopyMaxCount = OrWild(0);
    }
    if (header_rows == 0 || OneIn(10)) MakeSubRules(rule, 3);
  }

  void MakeSubRules(TKXRowGenerationCustomRule& parent, int depth) {
    // The parent's RowCount can be wild, even int's maximum, so the loop is held to three rows; a
    // negative one gives no sub-rules. The row counts from the parent's first row.
    for (int row = 0; depth > 0 && row < std::min(parent.RowCount, 3); ++row) {
      if (OneIn(2)) continue;
      auto& rule = parent.SubRules.Add();
      rule.DataQuery = AnyQuery();
      rule.FirstRow = OrWild(row);
      rule.RowCount = OrWild(1);
      rule.SkipLeftColCount = OrWild(Below(2));
      rule.SkipRightColCount = OrWild(OneIn(3));
      rule.MergeWithPrevious = OneIn(2);
      MakeSubRules(rule, depth - 1);
    }
  }

  std::mt19937 random_;
};

TEST(RandomDefinitions, KeepTheGridConsistent) {
  int longer = 0;
  int wider = 0;
  for (unsigned seed = 0; seed < 4000; ++seed) {
    SCOPED_TRACE(seed);
    TRandomReport report(seed);
    const TKXCellRange before = report.Table.AllCells();
    // A faulty definition may add errors, but the run itself must succeed, as StopOnError is not
    // set.
    ASSERT_TRUE(report.Generate()) << testing::PrintToString(report.Errors.back());
    // An essential rule without records removes the whole table, so report.Table must not be read
    // once the document is empty.
    if (report.Data().GetItemCount() == 0) continue;
    ASSERT_TRUE(IsConsistent(report.Table));
    longer += report.Table.GetRowCount() > before.RowCount;
    wider += report.Table.GetColCount() > before.ColCount;
  }
  // Enough of the definitions must be valid for the above to mean something.
  EXPECT_GT(longer, 400);
  EXPECT_GT(wider, 150);
}

TEST(RandomDefinitions, GiveTheSameReportAfterATripThroughTheNativeFormat) {
  for (unsigned seed = 0; seed < 500; ++seed) {
    SCOPED_TRACE(seed);
    TRandomReport original(seed);
    TKXMemoryStream stream;
    // This has to come before the original is generated, since generating replaces the definition
    // with the filled table.
    original.Document.SaveToStream(stream, kxdfKXF);
    TTestReport loaded;
    loaded.Queries = original.Queries;
    loaded.Document.LoadFromBytes(stream.Bytes(), kxdfKXF);

    ASSERT_EQ(loaded.Generate(), original.Generate());
    ASSERT_EQ(loaded.Errors, original.Errors);
    ASSERT_EQ(loaded.Grid(), original.Grid());
  }
}

}  // namespace
}  // namespace quillmark
