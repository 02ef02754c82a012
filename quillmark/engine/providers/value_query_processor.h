#pragma once

#include "quillmark/engine/core/query_processor.h"
#include "quillmark/platform/data/value.h"
#include "quillmark/platform/runtime/string_list.h"

namespace quillmark {

/// The base of processors whose record is a row of `TValue`s. A descendant names the fields, moves
/// through the records and hands out the values; types and typed getters follow from those. The
/// getters throw `EKanthexError` for a field that does not exist.
class TKXReportTValueQueryProcessor : public TKXReportQueryProcessor {
 public:
  int GetFieldCount() const override { return field_names_.Count(); }
  TKXFieldHandle GetField(std::u16string_view field_name) const override;
  TKXFieldHandle GetField(int index) const override { return TKXFieldHandle(index); }
  /// That of the value in the current record.
  TKXReportFieldType GetFieldType(TKXFieldHandle field) const override;
  TKXUnicodeString GetFieldName(TKXFieldHandle field) const override;

  bool IsFieldEmpty(TKXFieldHandle field) const override;
  TKXUnicodeString GetAsString(TKXFieldHandle field) const override;
  std::int64_t GetAsInteger(TKXFieldHandle field) const override;
  double GetAsFloat(TKXFieldHandle field) const override;
  TDateTime GetAsDateTime(TKXFieldHandle field) const override;
  bool GetAsBoolean(TKXFieldHandle field) const override;
  /// For a blob, a string list (as UTF-16), a bitmap or a picture.
  std::unique_ptr<TStream> GetAsStream(TKXFieldHandle field) const override;

 protected:
  /// The value of a field, counted from 0, in the current record.
  virtual TValue GetTValue(int index) const = 0;

  TStringList field_names_;  ///< Filled by the descendant, usually in `Execute`.

 private:
  bool Exists(TKXFieldHandle field) const { return field && field.Index() < GetFieldCount(); }
  TValue Read(TKXFieldHandle field) const;
};

}  // namespace quillmark
