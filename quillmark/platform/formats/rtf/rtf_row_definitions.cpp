/*
 * Works out the \trowd codes that describe a table's rows. The constructor computes what all rows
 * share: the column edges in twips, the opening codes and the cell padding. Each call to Advance
 * then moves one row down and rebuilds the codes cell by cell, unless the rows around it are
 * alike. Advance must be called once per row and in order, because it counts the run of alike rows
 * as it goes.
 */
#include "quillmark/platform/formats/rtf/rtf_row_definitions.h"

#include "quillmark/platform/formats/cell_color.h"
#include "quillmark/platform/formats/column_widths.h"
#include "quillmark/platform/formats/rtf/rtf_codes.h"
#include "quillmark/platform/formats/rtf/rtf_numbers.h"
#include "quillmark/platform/formats/twips.h"

namespace quillmark::rtf {
namespace {

/// A row's borders depend on its two neighbours, so it has the codes of the row above when the
/// last four rows look the same.
constexpr int kAlikeRowsForSameCodes = 3;

/// `prefix` is "\\tr" for a table and "\\cl" for a cell. `twips` is the width that it has got.
void AppendWidth(std::string& codes, std::string_view prefix, const TKXBestWidth& best, int twips) {
  codes += prefix;
  // An automatic width has a unit but no number. A percentage above 100 is cut to 100, and any
  // other width is written as the twips computed for the columns, not as best.Value.
  if (best.IsAuto()) {
    codes += Word("ftsWidth", kAutoWidth);
    return;
  }
  codes += Word("ftsWidth", best.IsPercent ? kPercentWidth : kTwipsWidth);
  codes += prefix;
  codes +=
      Word("wWidth", best.IsPercent ? std::min(best.Value, 100) * kWidthUnitsPerPercent : twips);
}

/// Readers disagree on where a row's own padding puts its cells, but not on a cell's padding, so
/// the row has none. Word processors have always read `\clpadl` as the top and `\clpadt` as the
/// left.
std::string CellPaddingCodes(int horizontal, int vertical) {
  std::string codes;
  for (const auto& [side, twips] :
       {std::pair{"l", vertical}, {"t", horizontal}, {"r", horizontal}, {"b", vertical}}) {
    codes += Word(std::string("\\clpadf") + side, kTwipsWidth) +
             Word(std::string("\\clpad") + side, twips);
  }
  return codes;
}

bool LookAlike(const TKXTableCellData& a, const TKXTableCellData& b) {
  // A cell that spans rows has other merge codes in its first row than below, so it never counts
  // as alike. Comparing addresses first saves comparing a shared format with itself.
  return a.RowSpan() == 1 && b.RowSpan() == 1 && a.ColSpan() == b.ColSpan() && a.Color == b.Color &&
         a.Opacity == b.Opacity && (&*a.Format == &*b.Format || *a.Format == *b.Format);
}

}  // namespace

TRowDefinitions::TRowDefinitions(const TKXTableItemInfo& table, const TKXStyle& style,
                                 const TCatalog& catalog, int room, TAlphaColor behind)
    : table_(table),
      style_(style),
      catalog_(catalog),
      behind_(behind),
      padding_(SizeInTwips(style, table.CellHPadding)),
      cell_padding_(CellPaddingCodes(padding_, SizeInTwips(style, table.CellVPadding))),
      common_border_(catalog.BorderCodes(table.CellBorder)) {
  const TParaInfo& para = style.ParaStyles[table.ParaNo];
  const int indent = OffsetInTwips(style, para.LeftIndent);
  // Column n lies between edges_[n] and edges_[n + 1], so there is one edge more than columns. An
  // indent of 200 and widths of 1000 and 2000 give 200, 1200 and 3200.
  edges_ = {indent};
  room -= indent;
  for (const int width : EstimateColumnWidths(table, style, room)) {
    edges_.push_back(edges_.back() + width);
  }

  // The left edge of the first cell, as the `\cellx` are the right edges.
  table_codes_ =
      "\\trowd" + Word("\\trleft", indent) + "\\trpaddfl3\\trpaddl0\\trpaddfr3\\trpaddr0";
  if (para.Alignment == kxaCenter) table_codes_ += "\\trqc";
  if (para.Alignment == kxaRight) table_codes_ += "\\trqr";
  AppendWidth(table_codes_, "\\tr", table.BestWidth, edges_.back() - indent);
}

bool TRowDefinitions::Advance() {
  ++row_;
  // With ten alike rows the count is 1 at row 0, 2 at row 1 and 3 at row 2, which then keeps the
  // codes of row 1. The last row has none below it, so its count is 0 and its codes are built
  // anew.
  alike_rows_ = LooksLikeRowAbove(row_ + 1) ? alike_rows_ + 1 : 0;
  if (alike_rows_ >= kAlikeRowsForSameCodes) return false;
  std::string codes = RowCodes();
  codes.swap(codes_);
  // After the swap, codes holds the previous row's text. That is empty at first, so the first row
  // always counts as changed.
  return codes != codes_;
}

int TRowDefinitions::InnerWidth(int col, int col_span) const {
  return edges_[col + col_span] - edges_[col] - 2 * padding_;
}

bool TRowDefinitions::LooksLikeRowAbove(int row) const {
  if (row >= table_.GetRowCount()) return false;
  for (int col = 0; col < table_.GetColCount();) {
    const TKXTableCellData* cell = table_.GetCells(row, col);
    const TKXTableCellData* above = table_.GetCells(row - 1, col);
    if (!cell || !above || !LookAlike(*cell, *above)) return false;
    col += cell->ColSpan();
  }
  return true;
}

std::string TRowDefinitions::RowCodes() const {
  std::string cells;
  cells.reserve(codes_.size());
  int height = 0;
  for (int col = 0; col < table_.GetColCount();) {
    const TKXCellRange range = table_.GetCellRange(row_, col);
    const int cell_height = SizeInTwips(style_, table_.Cell(row_, col).Format->BestHeight);
    // A merged cell's height is shared evenly among its rows: 900 twips over 3 rows ask for 300 in
    // each.
    height = std::max(height, cell_height / range.RowCount);
    AppendCell(cells, range);
    col = range.EndCol();
  }
  return table_codes_ + (height > 0 ? Word("\\trrh", height) : "") + '\n' + cells;
}

void TRowDefinitions::AppendCell(std::string& codes, const TKXCellRange& range) const {
  constexpr std::pair<TKXSide, std::string_view> kSides[] = {{kxsdTop, "\\clbrdrt"},
                                                             {kxsdLeft, "\\clbrdrl"},
                                                             {kxsdBottom, "\\clbrdrb"},
                                                             {kxsdRight, "\\clbrdrr"}};
  const TKXTableCellData& cell = table_.Cell(range.Row, range.Col);
  // The first row of a vertical merge starts it, and each row below repeats the cell to continue
  // it.
  if (range.RowCount > 1) codes += row_ == range.Row ? "\\clvmgf" : "\\clvmrg";
  codes += cell_padding_;
  if (cell.Format->VAlign == kxcvMiddle) codes += "\\clvertalc";
  if (cell.Format->VAlign == kxcvBottom) codes += "\\clvertalb";
  for (const auto& [side, name] : kSides) {
    const TKXBorder border = table_.GetCellBorder(row_, range.Col, side);
    if (!border.IsVisible()) continue;
    codes += name;
    if (border == table_.CellBorder) {
      codes += common_border_;
    } else {
      codes += catalog_.BorderCodes(border);
    }
  }
  if (cell.Color != kNoColor) {
    codes += Word("\\clcbpat", catalog_.ColorNumber(ShownColor(cell, behind_)));
  }
  const int right = edges_[range.EndCol()];
  AppendWidth(codes, "\\cl", cell.Format->BestWidth, right - edges_[range.Col]);
  // \cellx ends the definition of a cell, so it comes after all its other codes.
  codes += Word("\\cellx", right);
  codes += '\n';
}

}  // namespace quillmark::rtf
