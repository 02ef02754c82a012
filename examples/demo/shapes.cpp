// Every kind of shape, as an item that stands in the text like a picture.

#include "examples/demo/reports.h"
#include "examples/demo/theme.h"

namespace quillmark::examples {
namespace {

// Must divide 100 evenly for the integer widths to fill the table: 5 columns take 20 percent each.
constexpr int kColCount = 5;

/// In the order of `TKXReportShape`.
constexpr std::array<std::u16string_view, kShapeCount> kNames = {u"Circle",
                                                                 u"Polygon",
                                                                 u"Star",
                                                                 u"Rough gear",
                                                                 u"Blunt-point star",
                                                                 u"Arrow 1",
                                                                 u"Arrow 2",
                                                                 u"Ring",
                                                                 u"Polygon in circle",
                                                                 u"Star in circle",
                                                                 u"Star in polygon",
                                                                 u"Square",
                                                                 u"Stop",
                                                                 u"No",
                                                                 u"Check",
                                                                 u"Smile",
                                                                 u"Laugh",
                                                                 u"Straight",
                                                                 u"Sad",
                                                                 u"Shout",
                                                                 u"Wink",
                                                                 u"Flag",
                                                                 u"Man 1",
                                                                 u"Woman 1",
                                                                 u"Man 2",
                                                                 u"Woman 2"};

}  // namespace

// The page has no fields and no queries, so a run finds nothing to fill in. The number in the
// title is plain text and doesn't follow kShapeCount.
void BuildShapes(TCustomKanthex& document) {
  TCustomKXData& page = document.KXData();
  AddLetterhead(page);
  AddTitle(page, u"The 26 shapes", u"Each can take any size, color, gradient and angle.");

  // The division rounds up, so a last row that is only partly used still exists: 26 shapes give
  // (26 + 4) / 5 = 6 rows, and the last 4 of the 30 cells stay empty. The rows passed in hold no
  // texts.
  auto& table = AddGrid(page, std::vector<TColumn>(kColCount, {100 / kColCount}),
                        std::vector<TRow>((kShapeCount + kColCount - 1) / kColCount));
  table.CellVPadding = 14;
  // Shared by the shape and its name, so that both are centered on the same axis.
  const TParaInfo centered{.Alignment = kxaCenter, .SpaceAfter = 6};
  for (int kind = 0; kind < kShapeCount; ++kind) {
    // Fills the grid row by row: kind 7 lands in row 1, column 2.
    TCustomKXData& cell = table.Cell(kind / kColCount, kind % kColCount);
    // Removes the empty text that AddGrid put there, which would otherwise leave a blank line
    // above the shape.
    cell.Clear();
    auto& shape = cell.AddItem(std::make_unique<TKXShapeItemInfo>(),
                               document.Style().ParaStyles.FindOrAdd(centered));
    // The cast needs shape values that run from 0 without gaps. The names are looked up by the
    // same number, so a new shape needs its name at the same position; a name missing at the end
    // of the list would show as an empty caption.
    shape.ShapeProperties.SetShape(static_cast<TKXReportShape>(kind));
    shape.Width = shape.Height = 64;
    shape.Color = kPaleSky;
    shape.LineColor = kNavy;
    shape.Alt = kNames[kind];
    AddText(cell, kNames[kind], kNoteFont, centered);
  }
}

}  // namespace quillmark::examples
