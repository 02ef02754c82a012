/*
 * Keeps the cells beside a sub-rule's rows in step with the rows it makes, by stretching them over
 * those rows and, on request, merging them with the cells of the sub-rule before.
 */
#include "quillmark/engine/generator/tables/side_cells.h"

namespace quillmark {

void TKXSideCells::Begin(const TKXCellRange& cells, bool joins) {
  const bool touches =
      previous_ && previous_->EndRow() == cells.Row && previous_->ColCount == cells.ColCount;
  if (!joins || !touches) previous_.reset();
  cells_ = cells;
  saved_.reset();
}

void TKXSideCells::Save() {
  if (cells_.ColCount == 0) return;
  // One row is enough, because Merge clears the rows below it.
  saved_.emplace(table_, TKXCellRange{cells_.Row, cells_.Col, 1, cells_.ColCount});
}

TKXCellRange TKXSideCells::Merge(int row_count) {
  cells_.RowCount = row_count;
  // Without rows there is nothing to stretch, and JoinPrevious then keeps previous_, so a later
  // sub-rule can still join the one before.
  if (row_count == 0) return cells_;
  if (saved_) saved_->PasteAt(cells_.Row, cells_.Col);

  for (int col = cells_.Col; col < cells_.EndCol(); ++col) {
    for (int row = cells_.Row + 1; row < cells_.EndRow(); ++row) {
      if (TKXTableCellData* cell = table_.GetCells(row, col)) cell->Clear();
    }
  }
  for (int col = cells_.Col; col < cells_.EndCol(); ++col) {
    if (const TKXTableCellData* cell = table_.GetCells(cells_.Row, col)) {
      table_.MergeCells({cells_.Row, col, row_count, cell->ColSpan()});
    }
  }
  return cells_;
}

void TKXSideCells::JoinPrevious() {
  if (cells_.RowCount == 0) return;
  if (!previous_) {
    previous_ = cells_;
    return;
  }
  const int rows_above = previous_->RowCount;
  previous_->RowCount += cells_.RowCount;
  for (int col = cells_.Col; col < cells_.EndCol(); ++col) {
    const TKXTableCellData* upper = table_.GetCells(previous_->Row, col);
    const TKXTableCellData* lower = table_.GetCells(cells_.Row, col);
    // Only an upper cell that spans its whole band is joined. With 3 rows above and 2 new ones, it
    // must span 3, and the merged cell spans 5.
    if (upper && lower && upper->RowSpan() == rows_above) {
      table_.MergeCells({previous_->Row, col, previous_->RowCount, lower->ColSpan()});
    }
  }
}

}  // namespace quillmark
