#pragma once

#include <deque>
#include <initializer_list>
#include <utility>

#include "quillmark/platform/data/buffered_data_set.h"

namespace quillmark {

/// What is put into a field: a number, a text (UTF-16 or UTF-8), a date, `Null`, a `TBlob`, or a
/// list in braces. A list holds the values of an object field, or the records of a data-set field.
struct TFieldValue {
  using List = std::vector<TFieldValue>;

  TFieldValue() = default;
  template <std::convertible_to<Variant> T>
  TFieldValue(T value) : Content(Variant(std::move(value))) {}
  template <std::unsigned_integral T>
    requires(!std::convertible_to<T, Variant>)
  TFieldValue(T value)
      : Content(std::in_range<std::int64_t>(value) ? Variant(static_cast<std::int64_t>(value))
                                                   : Variant(static_cast<double>(value))) {}
  TFieldValue(const char* utf8) : Content(Variant(FromUtf8(utf8))) {}
  TFieldValue(const std::string& utf8) : Content(Variant(FromUtf8(utf8))) {}
  TFieldValue(TBlob blob) : Content(std::move(blob)) {}
  TFieldValue(std::initializer_list<TFieldValue> values) : Content(List(values)) {}
  TFieldValue(List values) : Content(std::move(values)) {}

  std::variant<Variant, TBlob, List> Content;
};

/// A data set that the application fills. Closing it keeps the records.
///
///     TMemoryDataSet teas({{u"Name", ftWideString}, {u"Price", ftFloat}});
///     teas.Append({u"Assam", 4.5});
class TMemoryDataSet : public TBufferedDataSet {
 public:
  explicit TMemoryDataSet(const std::vector<TFieldDef>& fields);
  explicit TMemoryDataSet(std::initializer_list<TFieldDef> fields)
      : TMemoryDataSet(std::vector(fields)) {}

  /// Adds a record at the end, whether the data set is open or not; fields left over are Null.
  /// Throws `EConvertError`, and adds nothing, when a value does not suit its field or has none.
  /// A nested data set is filled through its parent, and throws `EDatabaseError`.
  void Append(std::span<const TFieldValue> values);
  void Append(std::initializer_list<TFieldValue> values) { Append(std::span(values)); }
  void Clear();

 protected:
  void DoOpen() override {}
  TDataSet* NestedDataSet(const TField& field) override;
  void RecordLoaded(std::span<TFieldData> values) override;

 private:
  void CreateNestedDataSets(const TFields& fields, const std::vector<TFieldDef>& definitions);
  void CheckNotNested() const;
  void ClearStores();
  void ShowStore(const TRecordStore* store);
  void AddRecord(std::span<const TFieldValue> values, TRecordStore& store);
  void PackFields(const TFields& fields, std::span<const TFieldValue> values, std::string& record);
  std::int64_t AddStore(std::span<const TFieldValue> records);

  // One store; but a nested data set has one for each parent record, which holds its index.
  std::deque<TRecordStore> stores_;
  std::unordered_map<int, std::unique_ptr<TMemoryDataSet>> nested_by_field_no_;
  bool is_nested_ = false;
};

}  // namespace quillmark
