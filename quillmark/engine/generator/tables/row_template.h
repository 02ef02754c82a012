#pragma once

#include "quillmark/platform/document/tables/table.h"

namespace quillmark {

/// A rule's cells as they were before any of them was filled.
class TKXRowTemplate {
 public:
  TKXRowTemplate(TKXTableItemInfo& table, const TKXCellRange& cells)
      : table_(table), cells_(cells) {
    table.SaveRectangleToStream(saved_, cells);
  }

  /// Inserts rows before `row` that have these cells in their columns, and empty ones beside them.
  void InsertAt(int row) {
    table_.InsertRows(row, cells_.RowCount);
    PasteAt(row, cells_.Col);
  }

  void PasteAt(int row, int col) { table_.LoadFromStreamEx(saved_, row, col); }

 private:
  TKXTableItemInfo& table_;
  TKXCellRange cells_;
  TKXMemoryStream saved_;
};

}  // namespace quillmark
