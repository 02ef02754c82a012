#pragma once

#include <optional>

#include "quillmark/engine/generator/tables/cell_template.h"

namespace quillmark {

/// The columns that the sub-rules of one parent record leave out on one side. For each sub-rule
/// with records: `Begin`, the records, `Merge`, filling, `JoinPrevious`.
class TKXSideCells {
 public:
  explicit TKXSideCells(TKXTableItemInfo& table) : table_(table) {}

  /// `cells` lie beside the sub-rule's template rows. `joins` asks to merge them with those of the
  /// sub-rule before.
  void Begin(const TKXCellRange& cells, bool joins);
  /// Keeps a copy, for a sub-rule whose own sub-rules may delete the row that the cells stand in.
  void Save();

  /// Stretches the cells of the first row over the rows that the sub-rule has made, and returns
  /// all their positions.
  TKXCellRange Merge(int row_count);
  /// Comes after filling, because the merged cell holds data already.
  void JoinPrevious();

 private:
  TKXTableItemInfo& table_;
  TKXCellRange cells_;
  std::optional<TKXCellTemplate> saved_;
  std::optional<TKXCellRange> previous_;
};

}  // namespace quillmark
