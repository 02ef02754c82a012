#pragma once

#include <limits>
#include <memory>
#include <optional>

#include "quillmark/engine/core/field_type.h"
#include "quillmark/platform/runtime/persistent.h"
#include "quillmark/platform/runtime/stream.h"

namespace quillmark {

/// What `GetRecordCount` answers when the records have not been counted.
inline constexpr int kUnknownRecordCount = std::numeric_limits<int>::max();

/// A field of one query processor, valid while that processor lives. The null handle, `{}` or
/// `nullptr`, means that there is no such field.
class TKXFieldHandle {
 public:
  constexpr TKXFieldHandle() = default;
  constexpr TKXFieldHandle(std::nullptr_t) {}
  /// Only the processor knows what the index means. A negative one gives the null handle.
  constexpr explicit TKXFieldHandle(int index) : index_(index < 0 ? -1 : index) {}

  constexpr int Index() const { return index_; }
  constexpr explicit operator bool() const { return index_ >= 0; }
  bool operator==(const TKXFieldHandle&) const = default;

 private:
  int index_ = -1;
};

/// A cursor over the records of one data query. The generator reads all data through these.
class TKXReportQueryProcessor : public TPersistent {
 public:
  /// Runs the query and stands on the first record. False when the query cannot be run.
  virtual bool Execute() = 0;

  /// May be `kUnknownRecordCount`, but only when there is at least one record.
  virtual int GetRecordCount() const = 0;
  /// Makes `GetRecordCount` exact. False when that is impossible.
  virtual bool ForceRecordCount() { return true; }

  // These answer False when there is no such record.
  virtual bool MoveToFirstRecord() = 0;
  virtual bool MoveToNextRecord() = 0;
  virtual bool MoveBy(unsigned distance) = 0;

  virtual int GetFieldCount() const = 0;
  virtual TKXFieldHandle GetField(std::u16string_view field_name) const = 0;
  /// `index` counts from 0.
  virtual TKXFieldHandle GetField(int index) const = 0;
  virtual TKXReportFieldType GetFieldType(TKXFieldHandle field) const = 0;
  virtual TKXUnicodeString GetFieldName(TKXFieldHandle field) const = 0;

  /// Whether the field is Null in the current record.
  virtual bool IsFieldEmpty(TKXFieldHandle field) const = 0;
  virtual TKXUnicodeString GetAsString(TKXFieldHandle field) const = 0;

  // A processor overrides the getters of the types that it has. The others throw `EKanthexError`.
  virtual std::int64_t GetAsInteger(TKXFieldHandle field) const;
  virtual double GetAsFloat(TKXFieldHandle field) const;
  virtual TDateTime GetAsDateTime(TKXFieldHandle field) const;
  virtual bool GetAsBoolean(TKXFieldHandle field) const;
  /// The field's content, positioned for reading; null when there is none.
  virtual std::unique_ptr<TStream> GetAsStream(TKXFieldHandle field) const;
  /// A processor over the record set that the field holds; null when there is none.
  virtual std::unique_ptr<TKXReportQueryProcessor> GetAsQueryProcessor(TKXFieldHandle field) const;

  /// The value by the field's type. Null for stream kinds and, with `allow_null`, an empty field.
  Variant GetAsVariant(TKXFieldHandle field, bool allow_null) const;
  /// Whether the field holds `value` in the current record. An empty field equals only Null.
  bool IsEqual(TKXFieldHandle field, const Variant& value, bool case_sensitive) const;

  /// Equality of two values read as `type`. Values of stream kinds are never equal.
  static bool AreEqualVariants(TKXReportFieldType type, const Variant& a, const Variant& b,
                               bool case_sensitive);
  /// Negative, 0 or positive, for two values read as `type`; no value sorts first. Like the above,
  /// it throws `EConvertError` for a text that is not of that type.
  static int CompareVariants(TKXReportFieldType type, const Variant& a, const Variant& b,
                             bool case_sensitive);
  /// The same by the values' own types, a text taking the other's. Nothing when they don't compare.
  static std::optional<int> CompareVariantsEx(const Variant& a, const Variant& b,
                                              bool case_sensitive);
  /// A date on day 0 is a `kxrftTime`; no value is `kxrftUnknown`.
  static TKXReportFieldType GetVariantType(const Variant& value);

 protected:
  /// Throws `EKanthexError` saying that this class does not support the method.
  [[noreturn]] void RaiseMethodError(std::string_view method_name) const;
};

/// The base of processors that a data-query prefix creates by class name. A descendant has a public
/// constructor from a `std::u16string_view` and is registered with `RegisterClass`.
class TKXReportStandardQueryProcessor : public TKXReportQueryProcessor {
 public:
  explicit TKXReportStandardQueryProcessor(std::u16string_view data_query)
      : data_query_(data_query) {}

  /// Whether the text of the query was understood.
  virtual bool IsValidQuery() const = 0;

 protected:
  /// What followed the prefix.
  const TKXUnicodeString& DataQuery() const { return data_query_; }

 private:
  TKXUnicodeString data_query_;
};

}  // namespace quillmark
