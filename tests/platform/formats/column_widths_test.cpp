#include "quillmark/platform/formats/column_widths.h"

#include <gmock/gmock.h>

namespace quillmark {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::Gt;
using testing::Lt;

constexpr int kRoom = 9'000;

std::vector<int> Widths(const TKXTableItemInfo& table) {
  return EstimateColumnWidths(table, TKXStyle(kxsuTwips), kRoom);
}

TEST(ColumnWidths, GivenWidthsHoldAndAutomaticColumnsTakeTheRest) {
  TKXTableItemInfo table(1, 3);
  table.BestWidth = TKXBestWidth::Percent(100);
  table.Cell(0, 0).Format.Edit().BestWidth = {1'000};
  table.Cell(0, 1).Format.Edit().BestWidth = TKXBestWidth::Percent(50);
  // Half of the table's line of one twip lies beyond either end column.
  EXPECT_THAT(Widths(table), ElementsAre(1'000, 4'500, 3'499));
}

TEST(ColumnWidths, AGivenWidthGrowsRatherThanBreakAWord) {
  constexpr int kWordInArial = 900;
  TKXTableItemInfo table(1, 1);
  table.Cell(0, 0).SetText(u"Quantities");
  table.Cell(0, 0).Format.Edit().BestWidth = {500};
  EXPECT_THAT(Widths(table), ElementsAre(Gt(kWordInArial)));
}

TEST(ColumnWidths, AMergedCellAddsWhatItsColumnsLack) {
  TKXTableItemInfo table(2, 2);
  table.MergeCells({0, 0, 1, 2});
  table.Cell(0, 0).Format.Edit().BestWidth = {3'000};
  table.Cell(1, 0).Format.Edit().BestWidth = {1'000};
  EXPECT_THAT(Widths(table), ElementsAre(1'000, 2'000));
}

TEST(ColumnWidths, ProseWrapsBeforeADateInTheLastRowDoes) {
  constexpr int kDateInArial = 1'023;
  TKXTableItemInfo table(5'000, 2);
  table.Cell(4'999, 0).SetText(u"2024-12-28");
  TKXUnicodeString prose;
  while (prose.size() < 500) prose += u"some words ";
  table.Cell(0, 1).SetText(prose);
  const std::vector<int> widths = Widths(table);
  EXPECT_THAT(widths[0], AllOf(Gt(kDateInArial), Lt(kDateInArial * 3 / 2)));
  EXPECT_EQ(widths[0] + widths[1] + table.CellBorder.Width, kRoom);
}

}  // namespace
}  // namespace quillmark
