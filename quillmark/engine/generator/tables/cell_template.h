#pragma once

#include "quillmark/platform/document/tables/table.h"

namespace quillmark {

/// Cells of a table as they were before any of them was filled, to be repeated.
class TKXCellTemplate {
 public:
  TKXCellTemplate(TKXTableItemInfo& table, const TKXCellRange& cells)
      : table_(table), col_(cells.Col) {
    table.SaveRectangleToStream(saved_, cells);
  }

  /// Inserts rows before `row` that have these cells in their columns, and empty ones beside them.
  void InsertAt(int row) { table_.InsertRowsFromStream(saved_, row, col_); }

  void PasteAt(int row, int col) { table_.LoadFromStreamEx(saved_, row, col); }

 private:
  TKXTableItemInfo& table_;
  int col_;
  TKXMemoryStream saved_;
};

}  // namespace quillmark
