#pragma once

#include <algorithm>

#include "quillmark/platform/layout/tables/table_grid.h"

namespace quillmark {

/// The rows of a table's part that are to be painted, and where.
struct TTableView {
  const TTableGrid& Grid;
  const TKXTablePart& Part;
  TPointF Corner;  ///< Of the part.
  int FirstRow = 0;
  int EndRow = 0;

  /// The grid line left of a column.
  float X(int col) const { return Corner.X + Grid.Formatting().ColLefts[col]; }
  /// The grid line above a row, or the nearest that the part has.
  float Y(int row) const {
    const int last = static_cast<int>(Part.RowTops.size()) - 1;
    return Corner.Y + Part.RowTops[std::clamp(row - Part.FirstRow, 0, last)];
  }
};

}  // namespace quillmark
