/*
 * Turns a block of cells into a pixel rectangle by looking up its four edges among the measured
 * grid lines.
 */
#include "quillmark/platform/document/tables/table_formatting.h"

namespace quillmark {

TRectF TKXTableItemFormattingInfo::BlockRect(const TKXCellRange& block,
                                             const TKXTablePart& part) const {
  const auto line = [](const std::vector<float>& lines, std::int64_t index) {
    // Clamping moves rows outside the part to its nearest edge, so top and bottom coincide there.
    return lines.empty() ? 0 : lines[std::clamp<std::int64_t>(index, 0, std::ssize(lines) - 1)];
  };
  const std::int64_t row = std::int64_t{block.Row} - part.FirstRow;
  const std::int64_t col = block.Col;
  TRectF rect = {line(ColLefts, col), line(part.RowTops, row), line(ColLefts, col + block.ColCount),
                 line(part.RowTops, row + block.RowCount)};
  rect = rect.Inset(Gap / 2, Gap / 2);
  rect.Right = std::max(rect.Right, rect.Left);
  rect.Bottom = std::max(rect.Bottom, rect.Top);
  return rect;
}

}  // namespace quillmark
