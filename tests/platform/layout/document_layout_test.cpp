/*
 * Paints whole documents onto a bitmap and compares single pixels or the places that probes
 * report. The expected numbers follow from the fixture's page, 400 pixels wide, and its
 * characters, 10 pixels wide. Scan turns a line of pixels into a string, which lets one comparison
 * cover borders, fills and strokes together with their exact positions.
 */
#include <map>

#include "tests/platform/layout/layout_fixture.h"

namespace quillmark {
namespace {

constexpr TAlphaColor kRed = 0xFFFF0000;
constexpr TAlphaColor kBlue = 0xFF0000FF;

using DocumentLayoutTest = LayoutTest;

/// A row or a column of pixels: '#' is black, '.' white, 'r' red, 'b' blue and '?' anything else.
std::string Scan(const TBitmap& bitmap, int x, int y, int dx, int dy, int count) {
  const std::map<TAlphaColor, char> kSigns = {
      {kBlack, '#'}, {kWhite, '.'}, {kRed, 'r'}, {kBlue, 'b'}};
  std::string signs;
  for (int step = 0; step < count; ++step) {
    const auto found = kSigns.find(bitmap.Pixel(x + step * dx, y + step * dy));
    signs += found == kSigns.end() ? '?' : found->second;
  }
  return signs;
}

TEST_F(DocumentLayoutTest, NeighboursShareOneCrispBorder) {
  TKXTableItemInfo& table = AddBareTable(document_, 2, 3);
  table.CellBorder = {1, kBlack};
  table.ForEachCell([&](TKXTableCellData& cell, int /*row*/, int /*col*/) {
    AddProbe(cell, {3, 2});
  });
  // Columns of 3 pixels put the borders at x = 0, 4, 8 and 12. The merged cell keeps the probes of
  // both cells, and these stack up to 4 pixels, so the bottom border lies at y = 3 + 1 + 4 = 8.
  table.MergeCells({1, 0, 1, 2});
  table.Cell(0, 1).Color = kBlue;
  table.Cell(0, 2).Format.Edit().Borders[kxsdRight] = kNoBorder;
  // This wins over the black border that the cell above has on the same edge, hence the 'r' in the
  // last scan.
  table.Cell(1, 2).Format.Edit().Borders[kxsdTop] = TKXBorder{1, kRed};
  const TBitmap bitmap = Paint();
  EXPECT_EQ(Scan(bitmap, 0, 0, 1, 0, 14), "#############.");
  EXPECT_EQ(Scan(bitmap, 0, 1, 1, 0, 14), "#...#bbb#.....");
  EXPECT_EQ(Scan(bitmap, 0, 5, 1, 0, 14), "#.......#...#.");
  EXPECT_EQ(Scan(bitmap, 10, 0, 0, 1, 10), "#..r....#.");
}

TEST_F(DocumentLayoutTest, ColorsFollowOpacityAndMode) {
  TKXTableCellData& cell = AddBareTable(document_, 1, 1).Cell(0, 0);
  cell.Format.Edit().BestWidth = {20};
  cell.Color = kRed;
  EXPECT_EQ(Paint({.ColorMode = kxcmGrayScale}).Pixel(5, 5), KX_GetColor(kRed, kxcmGrayScale));
  cell.Opacity = kOpaque / 2;
  // Half-opaque red over white leaves about half of the white's green: 255 / 2.
  EXPECT_NEAR(GreenOf(Paint().Pixel(5, 5)), 127, 1);
}

TEST_F(DocumentLayoutTest, TextShowsInItsColorsAndWithItsStrokes) {
  const int style = document_.Style.TextStyles.Add({.FontName = u"Liberation Mono",
                                                    .Size = 60,
                                                    .Underline = true,
                                                    .StrikeOut = true,
                                                    .Color = kRed,
                                                    .BackColor = kBlue});
  document_.AddNL(u" I", style);
  const TBitmap bitmap = Paint();
  // The column at x = 20 runs through the space, so it meets the two strokes but no letter. The
  // row crosses the stem of the I, whose edges may blend into '?'.
  EXPECT_THAT(Scan(bitmap, 20, 0, 0, 1, 100), testing::MatchesRegex("b+r+b+r+b+\\.+"));
  EXPECT_THAT(Scan(bitmap, 0, 30, 1, 0, 100), testing::MatchesRegex("b+\\??r+\\??b+\\.+"));
}

TEST_F(DocumentLayoutTest, TablesAndTheirContentAreAligned) {
  TKXTableItemInfo& table = AddBareTable(document_, 1, 2, Para({.Alignment = kxaRight}));
  table.Cell(0, 0).Format.Edit() = {.BestHeight = 50, .VAlign = kxcvMiddle};
  table.Cell(0, 1).Format.Edit().VAlign = kxcvBottom;
  const TProbe& middle = AddProbe(table.Cell(0, 0), {10, 10});
  const TProbe& bottom = AddProbe(table.Cell(0, 1), {10, 10});
  const TProbe& indented =
      AddProbe(AddBareTable(document_, 1, 1, Para({.LeftIndent = 25})).Cell(0, 0), {10, 10});
  Paint();
  // Two columns of 10 end at the page's right edge, 400. In a row of 50, the middle box starts at
  // (50 - 10) / 2 = 20.
  EXPECT_THAT(middle.Seen().Rect, IsNear(TRectF{380, 20, 390, 30}));
  EXPECT_THAT(bottom.Seen().Rect, IsNear(TRectF{390, 40, 400, 50}));
  EXPECT_THAT(indented.Seen().Rect, IsNear(TRectF{25, 50, 35, 60}));
}

TEST_F(DocumentLayoutTest, ATableThatCannotBeSqueezedIsScaled) {
  TKXTableItemInfo& table = AddBareTable(document_, 1, 8);
  for (int col = 0; col < 7; ++col) table.Cell(0, col).SetText(u"123,456.78");
  const TProbe& last = AddProbe(table.Cell(0, 7), {100, 60});
  const TProbe& below = AddProbe(document_, {10, 10});
  Paint();
  // Eight columns of 100 need 800 pixels on a page of 400, so the table shrinks by half, in height
  // too: 60 becomes 30.
  EXPECT_THAT(last.Seen().Rect, IsNear(TRectF{350, 0, 400, 30}));
  EXPECT_NEAR(below.Seen().Rect.Top, 30, 0.1);
}

TEST_F(DocumentLayoutTest, PaintsOnlyWhatTheCanvasShows) {
  TKXTableItemInfo& table = AddBareTable(document_, 100, 2);
  std::vector<TProbe*> rows(100);
  for (int row = 0; row < 100; ++row) rows[row] = &AddProbe(table.Cell(row, 0), {10, 50});
  table.MergeCells({0, 1, 100, 1});
  table.Cell(0, 1).Format.Edit().BestWidth = {10};
  table.Cell(0, 1).Color = kBlue;
  TBitmap bitmap(100, 100, kWhite);
  bitmap.Paint([&](TCanvas& canvas) {
    // Rows are 50 high, so row 50 starts at 2500 - 2525 = -25. The merged cell begins far above
    // the canvas and must show nonetheless.
    TKXDocumentLayout(document_, 100).Paint(canvas, {0, -2525});
  });
  EXPECT_EQ(rows[50]->Seen().Rect.Top, -25);
  EXPECT_EQ(rows[52]->Seen().Rect.Top, 75);
  EXPECT_TRUE(rows[40]->Sightings.empty() && rows[60]->Sightings.empty());
  EXPECT_EQ(bitmap.Pixel(15, 50), kBlue);
}

}  // namespace
}  // namespace quillmark
