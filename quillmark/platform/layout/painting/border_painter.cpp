/*
 * Draws a table's borders line by line: first the vertical lines, then the horizontal ones over
 * them. For each grid line, a small function tells which border applies at a row or column, and
 * `ForEachStretch` joins equal neighbors into one rule. Lines that would run through a merged cell
 * are left out.
 */
#include "quillmark/platform/layout/painting/border_painter.h"

namespace quillmark {
namespace {

/// Calls `paint(border, first, end)` for each stretch over which `border_at` gives one visible
/// border.
template <typename BorderAt, typename Paint>
void ForEachStretch(int first, int end, const BorderAt& border_at, const Paint& paint) {
  TKXBorder current = kNoBorder;
  // The loop goes one step past the last index, where no border counts, so that the last stretch
  // is closed as well. Borders A, A, none, B from 0 give A over 0 to 2 and B over 3 to 4.
  for (int start = first, at = first; at <= end; ++at) {
    const TKXBorder next = at < end ? border_at(at) : kNoBorder;
    if (next == current) continue;
    if (current.IsVisible()) paint(current, start, at);
    current = next;
    start = at;
  }
}

TKXBorder BorderOf(const TTableGrid& grid, int row, int col, TKXSide side) {
  const TKXTableItemInfo& table = grid.Table();
  return grid.HasCellBorders() ? table.GetCellBorder(row, col, side) : table.CellBorder;
}

void PaintLineLeftOf(int col, TSurface& surface, const TTableView& view) {
  const TKXTableItemInfo& table = view.Grid.Table();
  const auto border_at = [&](int row) {
    // Between two columns the right-hand cell's left border decides. Right of the last column
    // there is no such cell, so the last cell's right border is taken.
    if (col == table.GetColCount()) return BorderOf(view.Grid, row, col - 1, kxsdRight);
    const bool is_inside = table.GetMainCell(row, col).Col < col;
    return is_inside ? kNoBorder : BorderOf(view.Grid, row, col, kxsdLeft);
  };
  ForEachStretch(view.FirstRow, view.EndRow, border_at, [&](TKXBorder border, int first, int end) {
    const float half = surface.Layout().Width(border.Width) / 2;
    surface.DrawRule({view.X(col) - half, view.Y(first), view.X(col) + half, view.Y(end)},
                     border.Color);
  });
}

void PaintLineAbove(int row, TSurface& surface, const TTableView& view) {
  const TKXTableItemInfo& table = view.Grid.Table();
  const auto border_at = [&](int col) {
    if (row > view.Part.LastRow()) return BorderOf(view.Grid, row - 1, col, kxsdBottom);
    // The part's first row is exempt: a cell that began on an earlier page still gets a line at
    // its top here.
    const bool is_inside = row > view.Part.FirstRow && table.GetMainCell(row, col).Row < row;
    return is_inside ? kNoBorder : BorderOf(view.Grid, row, col, kxsdTop);
  };
  ForEachStretch(0, table.GetColCount(), border_at, [&](TKXBorder border, int first, int end) {
    // The horizontal lines fill the corners.
    const float half = surface.Layout().Height(border.Width) / 2;
    surface.DrawRule({view.X(first) - view.Grid.ColLine(first) / 2, view.Y(row) - half,
                      view.X(end) + view.Grid.ColLine(end) / 2, view.Y(row) + half},
                     border.Color);
  });
}

}  // namespace

void PaintBorders(TSurface& surface, const TTableView& view) {
  for (int col = 0; col <= view.Grid.Table().GetColCount(); ++col) {
    PaintLineLeftOf(col, surface, view);
  }
  // The end row is included, as its upper line is the lower edge of the row before.
  for (int row = view.FirstRow; row <= view.EndRow; ++row) PaintLineAbove(row, surface, view);
}

}  // namespace quillmark
