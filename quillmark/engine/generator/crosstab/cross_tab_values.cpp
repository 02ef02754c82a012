/*
 * Stores, field by field, the numbers that aggregates read, and tells them which field a name
 * means and which cells are covered.
 */
#include "quillmark/engine/generator/crosstab/cross_tab_values.h"

#include <algorithm>

#include "quillmark/platform/runtime/heap_advice.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

/// A processor may announce far more records than it has.
constexpr int kMostRecordsReserved = 1 << 20;

}  // namespace

void TKXCrossTabValues::AddValueField(const TKXReportQueryProcessor& processor,
                                      TKXFieldHandle field) {
  fields_.push_back({processor.GetFieldName(field), field, processor.GetFieldType(field), {}});
}

void TKXCrossTabValues::FillRecord(const TKXReportQueryProcessor& processor, int rec_no) {
  for (ValueField& field : fields_) {
    if (field.values.empty()) {
      field.values.reserve(std::min(processor.GetRecordCount(), kMostRecordsReserved));
      AdviseHugePages(field.values.data(), field.values.capacity() * sizeof(Variant));
    }
    // Fills the places of skipped records, so that a value's position is its record number: after
    // 0 and 1, record 4 leaves 2 and 3 empty. A number lower than the last would cut stored values
    // off.
    field.values.resize(rec_no);
    field.values.push_back(processor.GetAsVariant(field.handle, true));
  }
}

TKXMatrixRange TKXCrossTabValues::GetRange() const {
  if (RowIndex != kAllRows) return {RowIndex, RowIndex, RangeStart, RangeEnd};
  // Without rows the last one is -1, which makes the range empty.
  return {0, static_cast<int>(Rows.size()) - 1, RangeStart, RangeEnd};
}

int TKXCrossTabValues::GetValueID(std::u16string_view value_name) const {
  for (int id = 0; id < std::ssize(fields_); ++id) {
    const TKXUnicodeString& name = fields_[id].name;
    if (name == value_name || AnsiCompareText(name, value_name) == 0) return id;
  }
  return -1;
}

}  // namespace quillmark
