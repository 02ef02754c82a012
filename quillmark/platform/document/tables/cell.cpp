/*
 * Copies, converts and files a table cell's attributes. Sizes, borders and the hint sit in the
 * shared `Format`, which is changed through a local copy and written back only if it differs,
 * while color and opacity belong to each cell. A cell reaches the rest of the document through its
 * table.
 */
#include "quillmark/platform/document/tables/cell.h"

#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {
namespace {

/// The stored width of a side that leaves its border to the table.
constexpr TKXStyleLength kBorderNotSet = -1;

}  // namespace

void TKXBestWidth::ConvertLengths(const TKXLengthConverter& convert) {
  // A percentage is no length and stays the same in any units.
  if (!IsPercent) Value = convert(Value);
}

void TKXBestWidth::DefineProperties(TFiler& filer) {
  filer.Property("BestWidth", Value, 0);
  filer.Property("BestWidthIsPercent", IsPercent, false);
}

void TKXBorder::DefineProperties(TFiler& filer) {
  filer.Property("Width", Width, kBorderNotSet);
  filer.Color("Color", Color, kBlack);
}

void TKXCellFormat::ConvertLengths(const TKXLengthConverter& convert) {
  BestWidth.ConvertLengths(convert);
  BestHeight = convert(BestHeight);
  for (std::optional<TKXBorder>& border : Borders) {
    if (border) border->Width = convert(border->Width);
  }
}

void TKXCellFormat::DefineProperties(TFiler& filer) {
  constexpr std::array kBorderNames = {"LeftBorder", "TopBorder", "RightBorder", "BottomBorder"};
  BestWidth.DefineProperties(filer);
  filer.Property("BestHeight", BestHeight, 0);
  filer.Enumeration("VAlign", VAlign, kxcvTop, kxcvBottom);
  for (const TKXSide side : kAllSides) {
    // An unset side is filed with width -1, because 0 is taken: it is the width of `kNoBorder`,
    // which hides the line.
    TKXBorder border = Borders[side].value_or(TKXBorder{kBorderNotSet});
    if (filer.Group(kBorderNames[side], [&](TFiler& group) { border.DefineProperties(group); })) {
      // A width of -1 after filing clears the side again, so the table's `CellBorder` applies.
      Borders[side] = border.Width == kBorderNotSet ? std::nullopt : std::optional(border);
    }
  }
  filer.Property("Hint", Hint);
}

// `table_` is not copied and stays null, so the copy belongs to no table until one takes it,
// although its spans are kept.
TKXTableCellData::TKXTableCellData(const TKXTableCellData& other)
    : TCustomKXData(other),
      Format(other.Format),
      Color(other.Color),
      Opacity(other.Opacity),
      row_span_(other.row_span_),
      col_span_(other.col_span_) {}

TKanthexKXData* TKXTableCellData::GetAbsoluteRootData() const {
  // Climbs from cell to table to the document or cell around it, which repeats the step if it is a
  // cell. The result is null as soon as a link is missing.
  const TCustomKXData* parent = table_ ? table_->GetParentData() : nullptr;
  return parent ? parent->GetAbsoluteRootData() : nullptr;
}

std::unique_ptr<TKXTableCellData> TKXTableCellData::Clone() const {
  return std::make_unique<TKXTableCellData>(*this);
}

void TKXTableCellData::AssignAttributesFrom(const TKXTableCellData& cell, bool include_size,
                                            int div_col_span, int div_row_span) {
  // Built before `Format` is replaced, since the branch without sizes still reads this cell's own
  // best sizes from it.
  TKXCellFormat format = *cell.Format;
  if (include_size) {
    // A best width of 100 with a `div_col_span` of 3 becomes 33; a divisor of 0 counts as 1.
    format.BestWidth.Value /= std::max(div_col_span, 1);
    format.BestHeight /= std::max(div_row_span, 1);
  } else {
    format.BestWidth = Format->BestWidth;
    format.BestHeight = Format->BestHeight;
  }
  Format = cell.Format;
  // Without a difference in size, the cell goes on using the source's shared format.
  if (format != *Format) Format.Edit() = std::move(format);
  Color = cell.Color;
  Opacity = cell.Opacity;
}

void TKXTableCellData::ResetProperties() {
  Format = {};
  Color = kNoColor;
  Opacity = kOpaque;
}

void TKXTableCellData::DefineProperties(TFiler& filer) {
  filer.Color("Color", Color, kNoColor);
  filer.Property("Opacity", Opacity, kOpaque);
  // The filer works on a copy, so filing that changes nothing leaves the shared format alone.
  TKXCellFormat format = *Format;
  format.DefineProperties(filer);
  if (format != *Format) Format.Edit() = std::move(format);
}

}  // namespace quillmark
