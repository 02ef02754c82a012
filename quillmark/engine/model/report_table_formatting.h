#pragma once

#include <span>
#include <vector>

#include "quillmark/platform/document/tables/table_formatting.h"

namespace quillmark {

class TKXReportCustomValueVisualizer;
class TKXReportTableItemInfo;

/// A report table's measurements. All cells of a visualizer draw it for one size, and so at one
/// scale: the least width and the least height among them.
class TKXReportTableItemFormattingInfo final : public TKXTableItemFormattingInfo {
 public:
  /// The size for a visualizer that no cell uses.
  static constexpr TSizeF kUnlimitedSize = {0x1p31F, 0x1p31F};

  /// In the order of the table's visualizers.
  std::vector<TSizeF> VizualizerSizes;

  /// The record that a report table has created, with its own type.
  static const TKXReportTableItemFormattingInfo& Of(const TKXTableItemFormattingInfo& formatting);

  TSizeF SizeFor(const TKXReportCustomValueVisualizer& visualizer) const;

  void MeasureCells(const TKXReportTableItemInfo& table);
  /// Lowers the heights to those of the pieces into which pages cut cells.
  void MeasurePieces(const TKXReportTableItemInfo& table, std::span<const TKXTablePart> parts);

 private:
  /// The entry for the cell that covers a position; null when it has no visualizer.
  TSizeF* EntryAt(const TKXReportTableItemInfo& table, int row, int col);
};

}  // namespace quillmark
