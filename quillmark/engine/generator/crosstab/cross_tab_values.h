#pragma once

#include <vector>

#include "quillmark/engine/core/query_processor.h"
#include "quillmark/engine/core/types.h"
#include "quillmark/engine/expression/value_matrix.h"

namespace quillmark {

/// One combination of key values.
struct TKXCrossTabRowInfo {
  static constexpr int kNoRecord = -1;

  int FirstRecord = 0;
  /// For each data column, the record that fills it.
  TKXReportIntegerArray CrossTabRecordMap;
};

/// The rows of a cross-tab rule and the numbers in its records, which aggregate functions read.
class TKXCrossTabValues final : public IKXReportValueMatrix {
 public:
  static constexpr int kAllRows = -1;

  std::vector<TKXCrossTabRowInfo> Rows;  ///< In the order of their first records.
  bool Ready = false;                    ///< Whether all records have been placed.

  // The cells that aggregates cover: a row, and data columns with both ends included.
  int RowIndex = kAllRows;
  int RangeStart = 0;
  int RangeEnd = -1;

  void SetRange(int start, int end) {
    RangeStart = start;
    RangeEnd = end;
  }

  void AddValueField(const TKXReportQueryProcessor& processor, TKXFieldHandle field);
  /// Keeps the values of the processor's current record. Records come in ascending order.
  void FillRecord(const TKXReportQueryProcessor& processor, int rec_no);

  TKXMatrixRange GetRange() const override;
  std::span<const int> GetIndexes(int row) const override { return Rows[row].CrossTabRecordMap; }
  std::span<const Variant> GetValues(int value_id) const override {
    return fields_[value_id].values;
  }
  TKXReportFieldType GetFieldType(int value_id) const override { return fields_[value_id].type; }
  bool IsReady() const override { return Ready; }
  int GetValueID(std::u16string_view value_name) const override;

 private:
  struct ValueField {
    TKXUnicodeString name;
    TKXFieldHandle handle;
    TKXReportFieldType type;
    TKXReportVariantArray values;  // By record.
  };

  std::vector<ValueField> fields_;
};

}  // namespace quillmark
