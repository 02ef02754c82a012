/*
 * Lays out small tables in the fixture's document, where a character is 10 pixels wide and the
 * page 400, and compares the edges of columns and rows with values worked out by hand. Tables are
 * built first and formatted after, by a formatter made for the document rather than for one table.
 * Widths come from the text, the best widths of cells and table, and the room that a page or an
 * outer cell leaves.
 */
#include "quillmark/platform/layout/table_formatter.h"

#include "tests/platform/layout/layout_fixture.h"

namespace quillmark {
namespace {

using testing::FloatNear;
using testing::Pointwise;

class TableFormatterTest : public LayoutTest {
 protected:
  // The result has one entry more than the table has columns: the last is the right edge of the
  // table.
  std::vector<float> ColLefts(const TKXTableItemInfo& table) {
    return TKXTableFormatter(document_).Formatting(table).ColLefts;
  }
};

// Pointwise also fails when the numbers of edges differ, so a missing or extra column shows.
auto AreNear(const std::vector<float>& expected) { return Pointwise(FloatNear(0.1F), expected); }

// Each word takes 50 pixels with its space, so nine of them are 450, wider than the page, while
// the longest unbreakable piece is only 40.
TKXUnicodeString Words(int count) {
  TKXUnicodeString text;
  for (int word = 0; word < count; ++word) text += u"word ";
  return text;
}

TEST_F(TableFormatterTest, SharesTheWidthAmongColumns) {
  struct Column {
    TKXUnicodeString text;
    TKXBestWidth best;
  };
  struct Case {
    const char* name;
    TKXBestWidth table;
    Column first;
    Column second;
    std::vector<float> lefts;
  };
  const auto percent = TKXBestWidth::Percent;
  // Surplus by content: the texts need 10 and 30, and the 160 left of 200 are shared 1 to 3, which
  // gives 50 and 150. Squeezed: 600 and 200 keep their ratio within 400, as 300 and 100. A share
  // widens the table: 30 pixels must be 25 percent, so the whole is 120.
  const Case kCases[] = {
      {"as wide as the text", {}, {u"ab"}, {u"ab cd"}, {0, 20, 70}},
      {"surplus by content", {200}, {u"a"}, {u"abc"}, {0, 50, 200}},
      {"given widths", {}, {u"a", {100}}, {Words(9), {60}}, {0, 100, 160}},
      {"surplus to the automatic", percent(100), {u"a", {100}}, {u"a"}, {0, 100, 400}},
      {"given widths stretched", percent(50), {u"a", {10}}, {u"a", {30}}, {0, 50, 200}},
      {"given widths squeezed", {}, {u"", {600}}, {u"", {200}}, {0, 300, 400}},
      {"a share", {300}, {u"a", percent(20)}, {u"a"}, {0, 60, 300}},
      {"a share widens the table", {}, {u"abc", percent(25)}, {u"a"}, {0, 30, 120}},
      {"a word widens its column", {}, {u"abcde", {10}}, {u"a"}, {0, 50, 60}},
      {"a long word breaks instead",
       {},
       {TKXUnicodeString(30, u'x'), {150}},
       {u"a"},
       {0, 150, 160}},
      {"short lines stay whole", {}, {u"New York"}, {Words(90)}, {0, 80, 400}},
      {"never wider than the page", {9'000}, {u"a"}, {u"a"}, {0, 200, 400}},
  };
  for (const Case& test : kCases) {
    TKXTableItemInfo& table = AddBareTable(document_, 1, 2);
    table.BestWidth = test.table;
    // The column advances in the second statement of the body, so both statements reach the same
    // cell and their order matters.
    for (int col = 0; const Column& column : {test.first, test.second}) {
      table.Cell(0, col).SetText(column.text);
      table.Cell(0, col++).Format.Edit().BestWidth = column.best;
    }
    EXPECT_THAT(ColLefts(table), AreNear(test.lefts)) << test.name;
  }
}

// The probe needs 120 by 100. The columns below it need 10 and 30, and the missing 80 are shared 1
// to 3, giving 30 and 90; the empty third column stays at 0. In height, the first row keeps one
// line and the second takes the rest up to 100.
TEST_F(TableFormatterTest, MergedCellsWidenTheirColumnsAndTheirLastRow) {
  TKXTableItemInfo& table = AddBareTable(document_, 3, 3);
  table.MergeCells({0, 0, 2, 2});
  table.Cell(0, 0).Clear();
  AddProbe(table.Cell(0, 0), {120, 100});
  table.Cell(2, 0).SetText(u"a");
  table.Cell(2, 1).SetText(u"abc");
  table.Cell(2, 2).Format.Edit().BestHeight = 50;
  TKXTableFormatter formatter(document_);
  EXPECT_THAT(formatter.Formatting(table).ColLefts, AreNear({0, 30, 120, 120}));
  EXPECT_THAT(formatter.Formatting(table).Whole.RowTops, AreNear({0, kLineHeight, 100, 150}));
}

TEST_F(TableFormatterTest, ANestedTableGetsWhatPaddingAndBordersLeave) {
  TKXTableItemInfo& outer = AddBareTable(document_, 1, 1);
  outer.BestWidth = TKXBestWidth::Percent(100);
  outer.CellHPadding = 8;
  outer.CellVPadding = 3;
  outer.CellBorder.Width = 2;
  TKXTableItemInfo& inner = AddBareTable(outer.Cell(0, 0), 1, 1);
  inner.BestWidth = TKXBestWidth::Percent(50);
  // The outer cell leaves 400 - 2 * 8 - 2 * 2 = 380 pixels, and the inner table takes half.
  EXPECT_THAT(ColLefts(inner), AreNear({0, 190}));

  // The size here leaves out the borders, 400 - 4 = 396, but includes the padding, 3 above and 3
  // below the line.
  const TSizeF inside = TKXTableFormatter(document_).Formatting(outer).BlockSize({});
  EXPECT_THAT((std::vector{inside.Width, inside.Height}), AreNear({396, kLineHeight + 6}));
}

TEST_F(TableFormatterTest, FormatsTablesThatDoNotShow) {
  TKXTableItemInfo& outer = AddBareTable(document_, 1, 1);
  TKXTableItemInfo& hidden = AddBareTable(outer.Cell(0, 0), 1, 1);
  hidden.Hidden = true;
  hidden.Cell(0, 0).SetText(u"abc");
  EXPECT_THAT(ColLefts(hidden), AreNear({0, 30}));
  // With no columns there is still one edge, at 0.
  EXPECT_THAT(ColLefts(AddBareTable(document_, 0, 0)), AreNear({0}));
}

}  // namespace
}  // namespace quillmark
