#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/core/query_processor.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {

struct TFakeColumn {
  TKXUnicodeString Name;
  TKXReportFieldType Type = kxrftText;
};

/// The records of a fake query, and how it misbehaves:
/// `TFakeQuery{.Columns = {{u"Name"}, {u"Age", kxrftInteger}}, .Rows = {{u"Ann", 31}}}`.
struct TFakeQuery {
  std::vector<TFakeColumn> Columns;
  /// Null is an empty field. A field of a stream kind holds `FakeBytes(...)`, or plain ASCII text.
  std::vector<std::vector<Variant>> Rows;

  bool ExecuteFails = false;
  bool CountIsUnknown = false;  ///< Until `ForceRecordCount` succeeds.
  bool ForceRecordCountFails = false;
  int MissingRecords = 0;  ///< Announces this many more records than it has.
  /// The record set in a field, given the field's value.
  std::function<TFakeQuery(const Variant&)> Nested;
};

/// The value of a stream field: one character for each byte.
inline Variant FakeBytes(std::string_view bytes) {
  TKXUnicodeString text;
  for (const char byte : bytes) text += static_cast<unsigned char>(byte);
  return text;
}

/// Serves a `TFakeQuery`. Reading a field without a current record throws.
class TFakeQueryProcessor : public TKXReportQueryProcessor {
 public:
  explicit TFakeQueryProcessor(TFakeQuery query) : query_(std::move(query)) {}

  bool Execute() override {
    row_ = 0;
    return !query_.ExecuteFails;
  }
  int GetRecordCount() const override {
    if (query_.CountIsUnknown && !query_.Rows.empty()) return kUnknownRecordCount;
    return static_cast<int>(query_.Rows.size()) + query_.MissingRecords;
  }
  bool ForceRecordCount() override {
    if (!query_.ForceRecordCountFails) query_.CountIsUnknown = false;
    return !query_.ForceRecordCountFails;
  }

  bool MoveToFirstRecord() override {
    row_ = 0;
    return !query_.Rows.empty();
  }
  bool MoveToNextRecord() override { return MoveBy(1); }
  bool MoveBy(unsigned distance) override {
    if (row_ + distance >= query_.Rows.size()) return false;
    row_ += distance;
    return true;
  }

  int GetFieldCount() const override { return static_cast<int>(query_.Columns.size()); }
  TKXFieldHandle GetField(std::u16string_view name) const override {
    for (int i = 0; i < GetFieldCount(); ++i) {
      if (SameText(query_.Columns[i].Name, name)) return TKXFieldHandle(i);
    }
    return nullptr;
  }
  TKXFieldHandle GetField(int index) const override {
    return index < GetFieldCount() ? TKXFieldHandle(index) : nullptr;
  }
  TKXReportFieldType GetFieldType(TKXFieldHandle field) const override {
    return query_.Columns.at(field.Index()).Type;
  }
  TKXUnicodeString GetFieldName(TKXFieldHandle field) const override {
    return query_.Columns.at(field.Index()).Name;
  }

  bool IsFieldEmpty(TKXFieldHandle field) const override { return VarIsClearOrNull(Cell(field)); }
  TKXUnicodeString GetAsString(TKXFieldHandle field) const override {
    return Cell(field).ToString();
  }
  std::int64_t GetAsInteger(TKXFieldHandle field) const override { return OrZero(field).ToInt64(); }
  double GetAsFloat(TKXFieldHandle field) const override { return OrZero(field).ToDouble(); }
  bool GetAsBoolean(TKXFieldHandle field) const override { return OrZero(field).ToBoolean(); }
  TDateTime GetAsDateTime(TKXFieldHandle field) const override {
    return OrZero(field).ToDateTime();
  }
  std::unique_ptr<TStream> GetAsStream(TKXFieldHandle field) const override {
    if (IsFieldEmpty(field)) return nullptr;
    const TKXUnicodeString text = GetAsString(field);
    return std::make_unique<TKXMemoryStream>(std::string(text.begin(), text.end()));
  }
  std::unique_ptr<TKXReportQueryProcessor> GetAsQueryProcessor(
      TKXFieldHandle field) const override {
    if (!query_.Nested || IsFieldEmpty(field)) return nullptr;
    return std::make_unique<TFakeQueryProcessor>(query_.Nested(Cell(field)));
  }

 private:
  const Variant& Cell(TKXFieldHandle field) const { return query_.Rows.at(row_).at(field.Index()); }
  Variant OrZero(TKXFieldHandle field) const { return IsFieldEmpty(field) ? 0 : Cell(field); }

  TFakeQuery query_;
  std::size_t row_ = 0;
};

}  // namespace quillmark
