#pragma once

#include <span>

#include "quillmark/engine/core/field_type.h"
#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

/// Rows and data columns, both ends included. It is empty when a last is below its first.
struct TKXMatrixRange {
  int FirstRow = 0;
  int LastRow = -1;
  int FirstColumn = 0;
  int LastColumn = -1;

  bool operator==(const TKXMatrixRange&) const = default;
};

/// The cells of a cross-tab, as aggregate functions see them. The spans stay valid until the
/// cross-tab takes its next record.
class IKXReportValueMatrix {
 public:
  /// The cells to aggregate over.
  virtual TKXMatrixRange GetRange() const = 0;
  /// For each data column, the record that fills it in this row; negative for an empty cell.
  virtual std::span<const int> GetIndexes(int row) const = 0;
  /// The values of one value field, by record.
  virtual std::span<const Variant> GetValues(int value_id) const = 0;
  virtual TKXReportFieldType GetFieldType(int value_id) const = 0;
  /// Whether the matrix can be read yet.
  virtual bool IsReady() const = 0;
  /// -1 when no value field has the name.
  virtual int GetValueID(std::u16string_view value_name) const = 0;

 protected:
  ~IKXReportValueMatrix() = default;
};

/// Calls `visit(const Variant&)` for each filled cell of the range, row by row. Values may be Null.
template <typename Visitor>
void ForEachFilledCell(const IKXReportValueMatrix& matrix, int value_id, Visitor visit) {
  const TKXMatrixRange range = matrix.GetRange();
  const std::span<const Variant> values = matrix.GetValues(value_id);
  for (int row = range.FirstRow; row <= range.LastRow; ++row) {
    const std::span<const int> records = matrix.GetIndexes(row);
    for (int column = range.FirstColumn; column <= range.LastColumn && column < std::ssize(records);
         ++column) {
      if (records[column] >= 0) visit(values[records[column]]);
    }
  }
}

/// The same, but only for the cells that have a value.
template <typename Visitor>
void ForEachValue(const IKXReportValueMatrix& matrix, int value_id, Visitor visit) {
  ForEachFilledCell(matrix, value_id, [&visit](const Variant& value) {
    if (!value.IsNull() && !value.IsClear()) visit(value);
  });
}

}  // namespace quillmark
