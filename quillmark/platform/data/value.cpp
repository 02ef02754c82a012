#include "quillmark/platform/data/value.h"

#include "quillmark/platform/runtime/date_format.h"
#include "quillmark/platform/runtime/encoding.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/string_list.h"

namespace quillmark {

TKXUnicodeString TValue::ToString() const {
  if (IsEmpty()) return {};
  if (blob_) return DecodeText(blob_->Bytes);
  if (const auto* lines = dynamic_cast<const TStrings*>(AsObject())) return lines->Text();
  if (kind_ == Kind::kDate) return DateToStr(scalar_.ToDateTime());
  if (kind_ == Kind::kTime) return TimeToStr(scalar_.ToDateTime());
  return scalar_.ToString();
}

std::int64_t TValue::AsInt64() const {
  Require(scalar_.IsInteger() || scalar_.IsBoolean(), "an integer");
  return scalar_.ToInt64();
}

double TValue::AsExtended() const {
  Require(scalar_.IsNumber() || scalar_.IsDateTime(), "a number");
  return scalar_.ToDouble();
}

bool TValue::AsBoolean() const {
  Require(scalar_.IsBoolean(), "a Boolean");
  return scalar_.ToBoolean();
}

TValue TValue::FromCharacter(char32_t character) {
  TKXUnicodeString text;
  AppendCodePoint(text, character);
  return {Kind::kText, std::move(text)};
}

void TValue::Require(bool suitable, const char* wanted) const {
  if (!suitable && !IsEmpty()) throw EInvalidCast(std::string("The value is not ") + wanted);
}

}  // namespace quillmark
