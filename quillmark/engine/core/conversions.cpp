/*
 * Converts variants to numbers by their type. Text is first tried as plain digits, which do not
 * depend on the locale, and only then as a float in the locale's format. A value that does not
 * convert yields an empty optional.
 */
#include "quillmark/engine/core/conversions.h"

#include <algorithm>
#include <utility>

#include "quillmark/platform/runtime/number_format.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

std::optional<Variant> FloatToInteger(double value) {
  // 2.000000001 is 1e-9 away from 2 and counts as whole; 2.1 does not.
  if (std::abs(value - std::rint(value)) >= kFloatTolerance) return std::nullopt;
  return TryRound(value);
}

std::optional<Variant> TextToFloat(TKXUnicodeString text) {
  const TFormatSettings& settings = FormatSettings();
  // Only the first "." is replaced. Where the decimal separator is a comma, "1.5" becomes "1,5"
  // before it is parsed.
  if (const auto dot = text.find(u'.'); dot != text.npos) {
    TKXUnicodeString separator;
    AppendCodePoint(separator, settings.DecimalSeparator);
    text.replace(dot, 1, separator);
  }
  return TryStrToFloat(text, settings);
}

std::optional<Variant> TextToNumber(const TKXUnicodeString& text, bool integer_only) {
  if (std::optional<Variant> number = DigitsToNumber(text)) {
    // Digits too long for 64 bits come back as a float, which does not count as an integer here.
    if (integer_only && !number->IsInteger()) return std::nullopt;
    return number;
  }
  return integer_only ? std::nullopt : TextToFloat(text);
}

}  // namespace

std::optional<Variant> VarToNumber(const Variant& value, bool integer_only) {
  switch (value.Type()) {
    case varEmpty:
    case varNull:
      return 0;
    case varBoolean:
      return value.ToInteger();
    case varInteger:
    case varInt64:
      return integer_only ? value.ToInt64() : value;
    case varDouble:
      return integer_only ? FloatToInteger(value.ToDouble()) : value;
    case varString:
      return TextToNumber(value.Text(), integer_only);
    case varDate:
      break;
  }
  return std::nullopt;
}

std::optional<Variant> DigitsToNumber(std::u16string_view text) {
  const std::u16string_view digits = text.substr(text.starts_with(u'-') ? 1 : 0);
  // A lone "-" leaves no digits and is refused, as are "+5" and " 5".
  if (digits.empty() || !std::ranges::all_of(digits, IsDigit)) return std::nullopt;
  const std::optional<std::int64_t> integer = TryStrToInt64(text);
  // 9223372036854775808 is one too many for 64 bits and becomes a float.
  if (!integer) return TryStrToFloat(text, TNumberSeparators{});
  // 2147483647 still fits 32 bits; 2147483648 stays a 64-bit integer.
  if (std::in_range<std::int32_t>(*integer)) return static_cast<std::int32_t>(*integer);
  return *integer;
}

}  // namespace quillmark
