/*
 * Finds the least room that the cells of each visualizer offer, so that one size serves them all.
 * MeasureCells must run first, as it sets up the list that MeasurePieces can only lower. Entries
 * go by the visualizer's index, so the list has to be measured again after visualizers are added,
 * removed or moved.
 */
#include "quillmark/engine/model/report_table_formatting.h"

#include <algorithm>

#include "quillmark/engine/model/report_table.h"

namespace quillmark {

const TKXReportTableItemFormattingInfo& TKXReportTableItemFormattingInfo::Of(
    const TKXTableItemFormattingInfo& formatting) {
  return dynamic_cast<const TKXReportTableItemFormattingInfo&>(formatting);
}

TSizeF TKXReportTableItemFormattingInfo::SizeFor(
    const TKXReportCustomValueVisualizer& visualizer) const {
  const int index = visualizer.Index();
  // A visualizer without an entry gets a zero size.
  return index >= 0 && index < std::ssize(VizualizerSizes) ? VizualizerSizes[index] : TSizeF{};
}

void TKXReportTableItemFormattingInfo::MeasureCells(const TKXReportTableItemInfo& table) {
  if (table.BackgroundVisualizers.IsEmpty()) return;
  // Starting from the largest size lets the first cell set the entry. Cells of 100 by 20 and 60 by
  // 40 give 60 by 20.
  VizualizerSizes.assign(table.BackgroundVisualizers.Count(), kUnlimitedSize);
  table.ForEachCell([&](const TKXTableCellData& cell, int row, int col) {
    if (TSizeF* least = EntryAt(table, row, col)) {
      const TSizeF size = BlockSize({row, col, cell.RowSpan(), cell.ColSpan()});
      *least = {std::min(least->Width, size.Width), std::min(least->Height, size.Height)};
    }
  });
}

void TKXReportTableItemFormattingInfo::MeasurePieces(const TKXReportTableItemInfo& table,
                                                     std::span<const TKXTablePart> parts) {
  for (const TKXTablePart& part : parts) {
    if (part.LastRow() < part.FirstRow) continue;
    // Only cells that touch the first or last row of a part can be cut by a page; the others were
    // measured whole. In a part of one row the second pass changes nothing.
    for (const int row : {part.FirstRow, part.LastRow()}) {
      for (int col = 0; col < table.GetColCount(); ++col) {
        if (TSizeF* least = EntryAt(table, row, col)) {
          const TRectF piece = BlockRect(table.GetCellRange(row, col), part);
          least->Height = std::min(least->Height, piece.Height());
        }
      }
    }
  }
}

TSizeF* TKXReportTableItemFormattingInfo::EntryAt(const TKXReportTableItemInfo& table, int row,
                                                  int col) {
  const int index = table.BackgroundVisualizers.FindById(table.Cell(row, col).VisualizerId());
  return index >= 0 && index < std::ssize(VizualizerSizes) ? &VizualizerSizes[index] : nullptr;
}

}  // namespace quillmark
