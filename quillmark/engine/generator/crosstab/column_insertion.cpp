/*
 * Expands the template columns of a cross-tab into its full header, one tree level at a time. Each
 * node copies its block of cells for its values, fills the headers of the copies and the summary,
 * and only then descends. The order matters: the copies have to be taken while the cells still
 * hold the unfilled template.
 */
#include "quillmark/engine/generator/crosstab/column_insertion.h"

#include "quillmark/engine/generator/crosstab/cross_tab_path.h"
#include "quillmark/engine/generator/tables/cell_template.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

class TKXColumnInserter {
 public:
  TKXColumnInserter(const TKXCellFiller& filler, const TKXCrossTabColumn& tree)
      : filler_(filler),
        table_(filler.Table),
        header_{table_.CrossTabulation.FirstRow, table_.CrossTabulation.Column,
                table_.CrossTabulation.Levels.Count(), tree.ColSpan} {}

  bool Insert(const TKXCrossTabColumn& node, int col, const TKXCrossTabPath* above) {
    const int row = header_.Row + node.LevelIndex;
    RepeatBlock({row, col, table_.GetRowCount() - row, node.ColSpan}, node.GetValueCount());

    const auto col_of = [&](int value_index) { return col + value_index * node.ColSpan; };
    for (int i = 0; i < node.GetValueCount(); ++i) {
      const TKXCrossTabPath path(node, i, above);
      if (!FillHeader({row, col_of(i)}, &path)) return false;
    }
    // The summary lies to the right of the last value and belongs to the value one level up, so it
    // is filled with that path.
    const TKXCellRange summary{row, col_of(node.GetValueCount()), header_.EndRow() - row,
                               node.SummaryColCount};
    if (!FillHeader(summary, above)) return false;

    // From the right, so that the blocks still to be done stay where they are.
    for (int i = node.GetValueCount() - 1; i >= 0 && !node.IsLastLevel; --i) {
      const TKXCrossTabPath path(node, i, above);
      if (!Insert(node.GetChild(i), col_of(i), &path)) return false;
    }
    return true;
  }

 private:
  void RepeatBlock(const TKXCellRange& block, int count) {
    if (count == 1) return;
    // Three values over a block of 2 columns add 4. The node needs at least one value, or this
    // would be negative.
    const int added = (count - 1) * block.ColCount;
    TKXCellTemplate saved(table_, block);
    table_.InsertCols(block.EndCol(), added, block.Col);
    for (int i = 1; i < count; ++i) saved.PasteAt(block.Row, block.Col + i * block.ColCount);

    // Cells that reach beyond the block have grown by themselves.
    for (int row = header_.Row; row < block.Row; ++row)
      Widen(row, block.Col, block.EndCol(), added);
    // Rows above the header are widened only when the block ends the whole header, so `header_`
    // must still have its old width here.
    if (block.EndCol() == header_.EndCol()) {
      for (int row = 0; row < header_.Row; ++row) Widen(row, header_.Col, block.EndCol(), added);
    }
    header_.ColCount += added;
  }

  /// Gives the new columns to the cell that covers a position, if it ends where they begin.
  void Widen(int row, int col, int end_col, int added) {
    TKXCellRange range = table_.GetCellRange(row, col);
    // A parent cell that also spans a summary column ends beyond the block; the insertion fell
    // inside it, and widening it again would count the columns twice.
    if (range.EndCol() != end_col) return;
    range.ColCount += added;
    table_.MergeCells(range);
  }

  bool FillHeader(const TKXCellRange& cells, const TKXCrossTabPath* path) const {
    // Has to live until `ProcessCells` returns, as it gives the cells their place in the tree.
    const TScopedValue position(filler_.Run.Session.CrossTab, path);
    return filler_.ProcessCells(cells);
  }

  const TKXCellFiller& filler_;
  TKXReportTableItemInfo& table_;
  TKXCellRange header_;  // Grows with each insertion.
};

}  // namespace

bool InsertCrossTabColumns(const TKXCellFiller& filler, const TKXCrossTabColumn& tree) {
  return TKXColumnInserter(filler, tree).Insert(tree, filler.Table.CrossTabulation.Column, nullptr);
}

}  // namespace quillmark
