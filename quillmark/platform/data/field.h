#pragma once

#include <memory>
#include <vector>

#include "quillmark/platform/data/field_data.h"
#include "quillmark/platform/data/field_type.h"
#include "quillmark/platform/runtime/block_pool.h"

namespace quillmark {

class TDataSet;
class TField;

using TFields = std::vector<std::unique_ptr<TField>>;

struct TFieldDef {
  TKXUnicodeString Name;
  TFieldType DataType = ftWideString;
  /// The sub-fields of an object field, or the fields of a nested data set.
  std::vector<TFieldDef> Children = {};
};

/// A column of a data set, through which the current record is read. Null reads as an empty text,
/// 0 or false. A value that does not convert throws `EConvertError`, and a closed data set
/// `EDatabaseError`.
class TField : public TPooled<TField> {
 public:
  explicit TField(TDataSet& data_set) : data_set_(data_set) {}
  TField(const TField&) = delete;
  TField& operator=(const TField&) = delete;

  const TKXUnicodeString& FieldName() const { return name_; }
  TFieldType DataType() const { return type_; }
  TFieldKind Kind() const { return kind_; }
  /// Counts from 0 through all fields of the data set, each followed by its sub-fields.
  int FieldNo() const { return field_no_; }
  /// Whether the content is meant to be read with `AsBytes`.
  bool IsBlob() const;
  /// The sub-fields of an object field.
  const TFields& Fields() const { return fields_; }
  /// The records that a data-set field holds in the current record; null for other fields.
  TDataSet* NestedDataSet() const;

  TFieldData Data() const;
  bool IsNull() const;
  /// An object field gives its sub-fields' texts, as in "(Main Street, 12)".
  TKXUnicodeString AsString() const;
  std::int64_t AsInteger() const;
  double AsFloat() const;
  TDateTime AsDateTime() const;
  bool AsBoolean() const;
  /// Text is UTF-16 with a byte-order mark in an `ftWideMemo` field, and UTF-8 in any other.
  std::string AsBytes() const;

 private:
  friend class TDataSet;

  TDataSet& data_set_;
  TKXUnicodeString name_;
  TFieldType type_ = ftUnknown;
  TFieldKind kind_ = TFieldKind::kOther;
  int field_no_ = 0;
  TFields fields_;
};

extern template class TPooled<TField>;

}  // namespace quillmark
