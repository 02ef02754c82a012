#pragma once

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

  bool operator==(const TKXCellRange&) const = default;
};

}  // namespace quillmark
