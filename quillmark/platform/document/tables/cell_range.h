#pragma once

#include <algorithm>
#include <cstdint>

namespace quillmark {

struct TKXCellPosition {
  int Row = 0;
  int Col = 0;

  bool operator==(const TKXCellPosition&) const = default;
};

/// A rectangle of table positions.
struct TKXCellRange {
  int Row = 0;
  int Col = 0;
  int RowCount = 1;
  int ColCount = 1;

  /// The row and the column after the last.
  int EndRow() const { return Row + RowCount; }
  int EndCol() const { return Col + ColCount; }

  /// False for negative counts, and safe for any numbers in `other`.
  bool Contains(const TKXCellRange& other) const {
    return other.Row >= Row && other.Col >= Col && other.RowCount >= 0 && other.ColCount >= 0 &&
           std::int64_t{other.Row} + other.RowCount <= EndRow() &&
           std::int64_t{other.Col} + other.ColCount <= EndCol();
  }

  /// The positions that both have; a count is 0 or less when there are none.
  TKXCellRange Intersection(const TKXCellRange& other) const {
    const int row = std::max(Row, other.Row);
    const int col = std::max(Col, other.Col);
    return {row, col, std::min(EndRow(), other.EndRow()) - row,
            std::min(EndCol(), other.EndCol()) - col};
  }

  bool IsEmpty() const { return RowCount <= 0 || ColCount <= 0; }

  /// Calls `visit(row, col)` for every position, row by row.
  template <typename Visit>
  void ForEachPosition(const Visit& visit) const {
    for (int row = Row; row < EndRow(); ++row) {
      for (int col = Col; col < EndCol(); ++col) visit(row, col);
    }
  }

  bool operator==(const TKXCellRange&) const = default;
};

}  // namespace quillmark
