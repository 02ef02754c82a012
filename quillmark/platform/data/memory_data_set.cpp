/*
 * Keeps records in memory, packed into strings, and shows them through the buffered base class.
 * `Append` packs the values field by field; the records of a data-set field go into a new store of
 * the nested data set, and the parent record holds only that store's index. When a parent record
 * is loaded, `RecordLoaded` takes the index and points the nested data set to the store. The
 * packing order must therefore agree with `FieldNo`.
 */
#include "quillmark/platform/data/memory_data_set.h"

namespace quillmark {
namespace {

[[noreturn]] void ThrowUnsuitable(const TField& field) {
  throw EConvertError("The value does not suit the field " + ToUtf8(field.FieldName()));
}

bool IsNull(const TFieldValue& value) {
  const auto* scalar = std::get_if<Variant>(&value.Content);
  return scalar && (scalar->IsClear() || scalar->IsNull());
}

std::span<const TFieldValue> ListFor(const TField& field, const TFieldValue& value) {
  if (const auto* list = std::get_if<TFieldValue::List>(&value.Content)) return *list;
  if (!IsNull(value)) ThrowUnsuitable(field);
  return {};
}

std::int64_t WholeNumberFor(const TField& field, const Variant& value) {
  const std::int64_t whole = value.ToInt64();
  // 3.5 is refused because no whole number equals it, while 3.0 passes as 3.
  if (!value.IsInteger() && static_cast<double>(whole) != value.ToDouble()) ThrowUnsuitable(field);
  return whole;
}

void PackScalar(const TField& field, const Variant& value, std::string& record) {
  switch (field.Kind()) {
    case TFieldKind::kInteger:
      return PackFieldData(WholeNumberFor(field, value), record);
    case TFieldKind::kFloat:
      return PackFieldData(value.ToDouble(), record);
    case TFieldKind::kBoolean:
      return PackFieldData(value.ToBoolean(), record);
    case TFieldKind::kDate:
    case TFieldKind::kTime:
    case TFieldKind::kDateTime:
      return PackFieldData(value.ToDateTime(), record);
    default:
      // The temporary text behind the view lives only until this full expression ends, so the
      // conversion and the packing must stay together.
      return PackFieldData(TTextView{ToUtf8(value.ToString())}, record);
  }
}

// A scalar put into a blob field is packed as text. A `TBlob` suits blob fields only, and a list
// that gets here is refused.
void PackValue(const TField& field, const TFieldValue& value, std::string& record) {
  if (IsNull(value)) {
    PackFieldData(Null, record);
  } else if (const auto* scalar = std::get_if<Variant>(&value.Content)) {
    PackScalar(field, *scalar, record);
  } else if (const auto* blob = std::get_if<TBlob>(&value.Content); blob && field.IsBlob()) {
    PackFieldData(TBlobView{blob->Bytes}, record);
  } else {
    ThrowUnsuitable(field);
  }
}

}  // namespace

TMemoryDataSet::TMemoryDataSet(const std::vector<TFieldDef>& fields) {
  DefineFields(fields);
  CreateNestedDataSets(Fields(), fields);
  // A deque leaves its elements in place when more are added at the end, so the store shown here
  // stays valid as `stores_` grows.
  ShowRecords(&stores_.emplace_back());
}

void TMemoryDataSet::Append(std::span<const TFieldValue> values) {
  CheckNotNested();
  AddRecord(values, stores_.front());
  if (IsEmpty()) Rewind();
}

void TMemoryDataSet::Clear() {
  CheckNotNested();
  // The stores must be out of view before they are destroyed, since this data set and the nested
  // ones may be showing them.
  ShowStore(nullptr);
  ClearStores();
  ShowRecords(&stores_.emplace_back());
}

TDataSet* TMemoryDataSet::NestedDataSet(const TField& field) {
  return nested_by_field_no_.at(field.FieldNo()).get();
}

void TMemoryDataSet::RecordLoaded(std::span<TFieldData> values) {
  for (const auto& [field_no, nested] : nested_by_field_no_) {
    const auto* index = std::get_if<std::int64_t>(&values[field_no]);
    // An index of 2 shows the nested data set's third store; Null holds no index and leaves it
    // without a store.
    nested->ShowStore(index ? &nested->stores_[*index] : nullptr);
  }
}

void TMemoryDataSet::CreateNestedDataSets(const TFields& fields,
                                          const std::vector<TFieldDef>& definitions) {
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TField& field = *fields[i];
    CreateNestedDataSets(field.Fields(), definitions[i].Children);
    if (field.DataType() != ftDataSet) continue;
    auto nested = std::make_unique<TMemoryDataSet>(definitions[i].Children);
    nested->is_nested_ = true;
    nested_by_field_no_[field.FieldNo()] = std::move(nested);
  }
}

void TMemoryDataSet::CheckNotNested() const {
  if (is_nested_) throw EDatabaseError("A nested data set is filled through its parent");
}

void TMemoryDataSet::ClearStores() {
  stores_.clear();
  for (const auto& [field_no, nested] : nested_by_field_no_) nested->ClearStores();
}

void TMemoryDataSet::ShowStore(const TRecordStore* store) {
  for (const auto& [field_no, nested] : nested_by_field_no_) nested->ShowStore(nullptr);
  ShowRecords(store);
}

void TMemoryDataSet::AddRecord(std::span<const TFieldValue> values, TRecordStore& store) {
  std::string record;
  // The record is packed in full before `Add`, so a value that throws leaves no half-made record
  // in `store`.
  PackFields(Fields(), values, record);
  store.Add(record);
}

void TMemoryDataSet::PackFields(const TFields& fields, std::span<const TFieldValue> values,
                                std::string& record) {
  if (values.size() > fields.size()) throw EConvertError("There are more values than fields");
  const TFieldValue missing;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    const TField& field = *fields[i];
    const TFieldValue& value = i < values.size() ? values[i] : missing;
    if (field.Kind() == TFieldKind::kObject) {
      // An object field takes a place of its own, as it does in `FieldNo`. Name, Address with City
      // and Zip, and Age are packed at 0, 1, 2, 3 and 4, with Null at 1. Without that Null,
      // `RecordLoaded` would look for later values one place off.
      PackFieldData(Null, record);
      PackFields(field.Fields(), ListFor(field, value), record);
    } else if (field.Kind() == TFieldKind::kDataSet && !IsNull(value)) {
      TMemoryDataSet& nested = *nested_by_field_no_.at(field.FieldNo());
      PackFieldData(nested.AddStore(ListFor(field, value)), record);
    } else {
      PackValue(field, value, record);
    }
  }
}

std::int64_t TMemoryDataSet::AddStore(std::span<const TFieldValue> records) {
  TRecordStore store;
  for (const TFieldValue& record : records) {
    const auto* values = std::get_if<TFieldValue::List>(&record.Content);
    // A value that is not a list stands for a record of one value, so `{1, 2}` makes two records.
    AddRecord(values ? std::span(*values) : std::span(&record, 1), store);
  }
  stores_.push_back(std::move(store));
  return std::ssize(stores_) - 1;
}

}  // namespace quillmark
