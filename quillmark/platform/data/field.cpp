/*
 * Turns a field's stored value in the current record into the type a caller asks for. The readers
 * of single values go through `Data`, which needs an open data set, and then convert by way of
 * `Variant` unless the value already has the wanted type. For object fields, `IsNull` and
 * `AsString` ask the sub-fields instead.
 */
#include "quillmark/platform/data/field.h"

#include <algorithm>

#include "quillmark/platform/data/data_set.h"
#include "quillmark/platform/runtime/date_format.h"
#include "quillmark/platform/runtime/encoding.h"

namespace quillmark {

template class TPooled<TField>;
namespace {

struct TToVariant {
  Variant operator()(TNull) const { return {}; }
  Variant operator()(TTextView text) const { return FromUtf8(text.Utf8); }
  Variant operator()(TBlobView blob) const { return DecodeText(blob.Bytes); }
  Variant operator()(auto value) const { return value; }
};

/// The value itself when it is a `T`, as it nearly always is; otherwise what `convert` makes of it.
template <typename T>
T As(const TFieldData& data, T (Variant::*convert)() const) {
  if (const T* value = std::get_if<T>(&data)) return *value;
  return (std::visit(TToVariant(), data).*convert)();
}

TKXUnicodeString JoinTexts(const TFields& fields) {
  TKXUnicodeString text = u"(";
  for (const auto& field : fields) {
    if (field != fields.front()) text += u", ";
    text += field->AsString();
  }
  return text + u')';
}

}  // namespace

bool TField::IsBlob() const {
  return kind_ == TFieldKind::kBinary || kind_ == TFieldKind::kMemo ||
         kind_ == TFieldKind::kForeignBlob;
}

TDataSet* TField::NestedDataSet() const {
  return type_ == ftDataSet ? data_set_.NestedDataSet(*this) : nullptr;
}

TFieldData TField::Data() const {
  data_set_.CheckActive();
  // An open data set without records reads as Null, so `ReadField` can count on a current record.
  return data_set_.IsEmpty() ? Null : data_set_.ReadField(*this);
}

bool TField::IsNull() const {
  // This is true without sub-fields, so `AsString` never hands `JoinTexts` an empty list.
  if (kind_ == TFieldKind::kObject) return std::ranges::all_of(fields_, &TField::IsNull);
  return std::holds_alternative<TNull>(Data());
}

TKXUnicodeString TField::AsString() const {
  if (kind_ == TFieldKind::kObject) return IsNull() ? u"" : JoinTexts(fields_);
  if (kind_ == TFieldKind::kDataSet) return {};

  const TFieldData data = Data();
  if (const auto* text = std::get_if<TTextView>(&data)) return FromUtf8(text->Utf8);
  // The value does not tell a date from a time, so the field's kind picks the format; a
  // `kDateTime` field goes on to `ToString`.
  if (const auto* moment = std::get_if<TDateTime>(&data)) {
    if (kind_ == TFieldKind::kDate) return DateToStr(*moment);
    if (kind_ == TFieldKind::kTime) return TimeToStr(*moment);
  }
  return std::visit(TToVariant(), data).ToString();
}

std::int64_t TField::AsInteger() const { return As(Data(), &Variant::ToInt64); }

double TField::AsFloat() const { return As(Data(), &Variant::ToDouble); }

TDateTime TField::AsDateTime() const { return As(Data(), &Variant::ToDateTime); }

bool TField::AsBoolean() const { return As(Data(), &Variant::ToBoolean); }

std::string TField::AsBytes() const {
  const TFieldData data = Data();
  // Null returns before any encoding, so it gives no bytes at all, not even a byte-order mark for
  // `ftWideMemo`.
  if (std::holds_alternative<TNull>(data)) return {};
  if (const auto* blob = std::get_if<TBlobView>(&data)) return std::string(blob->Bytes);
  return type_ == ftWideMemo ? EncodeUtf16(AsString()) : ToUtf8(AsString());
}

}  // namespace quillmark
