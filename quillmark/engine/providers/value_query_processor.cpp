/*
 * Derives field types and typed getters from the `TValue`s that a descendant supplies for its
 * current record. A handle holds a position in `field_names_`, and the same number goes to
 * `GetTValue`. The value getters go through `Read`, which checks the handle and then fetches the
 * value afresh, so results follow the descendant's cursor and nothing is cached between calls.
 */
#include "quillmark/engine/providers/value_query_processor.h"

#include "quillmark/platform/graphics/bitmap.h"
#include "quillmark/platform/runtime/encoding.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/format_text.h"

namespace quillmark {
namespace {

TKXReportFieldType TypeOfObject(const TObject* object) {
  // A null object has no class to test, so it counts as a blob.
  if (!object) return kxrftBlob;
  if (dynamic_cast<const TStrings*>(object)) return kxrftUnicodeMemo;
  if (dynamic_cast<const TBitmap*>(object) || dynamic_cast<const TKXGraphicFM*>(object)) {
    return kxrftGraphic;
  }
  return kxrftUnknown;
}

std::optional<std::string> BytesOf(const TValue& value) {
  if (const TBlob* blob = value.AsBlob()) return blob->Bytes;
  const TObject* object = value.AsObject();
  if (const auto* lines = dynamic_cast<const TStrings*>(object)) return EncodeUtf16(lines->Text());
  if (const auto* bitmap = dynamic_cast<const TBitmap*>(object)) {
    // The bytes are copied into a string while the temporary picture still exists.
    return std::string(bitmap->ToPicture().Bytes());
  }
  if (const auto* picture = dynamic_cast<const TKXGraphicFM*>(object)) {
    return std::string(picture->Bytes());
  }
  // Reached by numbers, text and null objects alike, since a `dynamic_cast` of null gives null.
  return std::nullopt;
}

}  // namespace

TKXFieldHandle TKXReportTValueQueryProcessor::GetField(std::u16string_view field_name) const {
  return TKXFieldHandle(field_names_.IndexOf(field_name));
}

TKXReportFieldType TKXReportTValueQueryProcessor::GetFieldType(TKXFieldHandle field) const {
  // Asking for the type of a missing field is allowed and gives `kxrftUnknown`, whereas `Read`
  // throws for it.
  if (!Exists(field)) return kxrftUnknown;
  // The type comes from the value, not from a declared column, so one field may change its type
  // from record to record.
  const TValue value = GetTValue(field.Index());
  switch (value.GetKind()) {
    case TValue::Kind::kText:
      return kxrftText;
    case TValue::Kind::kInteger:
      return kxrftInteger;
    case TValue::Kind::kFloat:
      return kxrftFloat;
    case TValue::Kind::kBoolean:
      return kxrftBoolean;
    case TValue::Kind::kDateTime:
      return kxrftDateTime;
    case TValue::Kind::kDate:
      return kxrftDate;
    case TValue::Kind::kTime:
      return kxrftTime;
    case TValue::Kind::kBlob:
      return kxrftBlob;
    case TValue::Kind::kObject:
      return TypeOfObject(value.AsObject());
    case TValue::Kind::kUnknown:
      break;
  }
  return kxrftUnknown;
}

TKXUnicodeString TKXReportTValueQueryProcessor::GetFieldName(TKXFieldHandle field) const {
  return field_names_[field.Index()];
}

bool TKXReportTValueQueryProcessor::IsFieldEmpty(TKXFieldHandle field) const {
  return Read(field).IsEmpty();
}

TKXUnicodeString TKXReportTValueQueryProcessor::GetAsString(TKXFieldHandle field) const {
  return Read(field).ToString();
}

std::int64_t TKXReportTValueQueryProcessor::GetAsInteger(TKXFieldHandle field) const {
  return Read(field).AsInt64();
}

double TKXReportTValueQueryProcessor::GetAsFloat(TKXFieldHandle field) const {
  return Read(field).AsExtended();
}

TDateTime TKXReportTValueQueryProcessor::GetAsDateTime(TKXFieldHandle field) const {
  // Built from the floating-point form, so this converts the same values as `GetAsFloat`.
  return {Read(field).AsExtended()};
}

bool TKXReportTValueQueryProcessor::GetAsBoolean(TKXFieldHandle field) const {
  return Read(field).AsBoolean();
}

std::unique_ptr<TStream> TKXReportTValueQueryProcessor::GetAsStream(TKXFieldHandle field) const {
  std::optional<std::string> bytes = BytesOf(Read(field));
  // Null means that the value has no byte form; an empty blob still gives a stream, of length
  // zero.
  return bytes ? std::make_unique<TKXMemoryStream>(std::move(*bytes)) : nullptr;
}

TValue TKXReportTValueQueryProcessor::Read(TKXFieldHandle field) const {
  // With three fields, indexes 0 to 2 pass and 3 throws.
  if (!Exists(field)) throw EKanthexError(KXFormatW(u"Invalid field index: %d", {field.Index()}));
  return GetTValue(field.Index());
}

}  // namespace quillmark
