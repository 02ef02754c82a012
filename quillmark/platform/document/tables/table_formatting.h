#pragma once

#include <vector>

#include "quillmark/platform/document/tables/cell_range.h"
#include "quillmark/platform/graphics/geometry.h"

namespace quillmark {

/// The rows of a table that lie on one page; on a canvas, all of them. The first and the last may
/// be pieces of rows that go on on other pages.
struct TKXTablePart {
  int FirstRow = 0;
  /// The grid line above each of its rows, then the one below the last, from the top of the part.
  std::vector<float> RowTops;

  int LastRow() const { return FirstRow + static_cast<int>(RowTops.size()) - 2; }
};

/// A table's grid as a layout has measured it, in the layout's pixels. A table class derives from
/// it to keep measurements of its own.
class TKXTableItemFormattingInfo {
 public:
  virtual ~TKXTableItemFormattingInfo() = default;

  /// The grid line left of each column, then the one right of the last, from the table's left edge.
  std::vector<float> ColLefts;
  /// The whole table, as if no page ended in it.
  TKXTablePart Whole;
  /// What a border takes from the cells on its two sides together.
  float Gap = 0;

  /// The inside of a block of cells, padding included, as far as it lies in the part. It is
  /// measured from the part's top left corner, and has no height when the block is not in the part.
  TRectF BlockRect(const TKXCellRange& block, const TKXTablePart& part) const;
  TSizeF BlockSize(const TKXCellRange& block) const { return BlockRect(block, Whole).Size(); }
};

}  // namespace quillmark
