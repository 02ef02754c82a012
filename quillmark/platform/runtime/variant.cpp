#include "quillmark/platform/runtime/variant.h"

#include <cmath>
#include <functional>
#include <utility>

#include "quillmark/platform/runtime/date_format.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/number_format.h"
#include "quillmark/platform/runtime/rounding.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

[[noreturn]] void ThrowNotConvertible(const Variant& value, const std::string& target) {
  const std::string source = value.IsNull() ? "Null" : '"' + ToUtf8(value.ToString()) + '"';
  throw EConvertError("Cannot convert " + source + " to " + target);
}

[[noreturn]] void ThrowOverflow() { throw EOverflow("The value is out of range"); }

/// Takes a point as well as the locale's decimal separator.
Variant ParseNumber(const Variant& value) {
  if (value.IsString()) {
    const std::u16string_view text = Trim(value.Text());
    // Integers are tried first because a double is exact only up to 2^53: "9007199254740993" keeps
    // its last digit here and would end in 2 as a float.
    if (const auto integer = TryStrToInt64(text)) return Variant::FromInteger(*integer);
    if (const auto number = TryStrToFloat(text)) return *number;
    if (const auto number = TryStrToFloat(text, {})) return *number;
  }
  ThrowNotConvertible(value, "a number");
}

/// An integer, a float or a date.
Variant ToOperand(const Variant& value) {
  if (value.IsString()) return ParseNumber(value);
  if (value.IsClear() || value.IsBoolean()) return value.ToInteger();
  return value;
}

/// Days on an axis on which the time of day counts forward before 1899-12-30 as well.
double LinearValue(const Variant& operand) {
  const double value = operand.ToDouble();
  // A date before day zero stores its time as a fraction away from zero: -1.25 is 06:00 on day -1.
  // Here it gives 2 * -1 + 1.25 = -0.75, a quarter of a day after -1.
  return operand.IsDateTime() && value < 0 ? 2 * std::trunc(value) - value : value;
}

double Finite(double value) {
  if (!std::isfinite(value)) ThrowOverflow();
  return value;
}

TDateTime DateFromLinear(double days) {
  // The sum is rounded to whole milliseconds; an empty result from this step or the next means
  // that no date can hold it.
  const std::optional<std::int64_t> milliseconds = TryRound(days * kMillisecondsPerDay);
  const auto date = milliseconds ? TryMillisecondsToDateTime(*milliseconds) : std::nullopt;
  if (!date) ThrowOverflow();
  return *date;
}

/// `overflows` is the integer form of `operation`.
Variant Calculate(const Variant& a, const Variant& b, auto operation, auto overflows,
                  bool gives_date = false) {
  // Comes before the operands are converted, so Null with a text that is no number still gives
  // Null instead of throwing.
  if (a.IsNull() || b.IsNull()) return Null;
  const Variant x = ToOperand(a);
  const Variant y = ToOperand(b);
  if (x.IsInteger() && y.IsInteger()) {
    std::int64_t result = 0;
    if (overflows(x.ToInt64(), y.ToInt64(), &result)) ThrowOverflow();
    // 2147483647 + 1 of two 32-bit operands widens to a 64-bit 2147483648, while a 64-bit operand
    // keeps even a small result 64-bit.
    return x.Type() == varInteger && y.Type() == varInteger ? Variant::FromInteger(result) : result;
  }
  const double result = Finite(operation(LinearValue(x), LinearValue(y)));
  return gives_date ? Variant(DateFromLinear(result)) : result;
}

/// What a value is compared as, when the other side is `other`.
Variant ToComparable(const Variant& value, const Variant& other) {
  if (value.IsString() && other.IsDateTime()) return value.ToDateTime();
  // The text is reduced to a truth value, not read as a number: "5" beside True becomes 1 and so
  // equals it.
  if (value.IsString() && other.IsBoolean()) return value.ToBoolean() ? 1 : 0;
  return ToOperand(value);
}

TKXUnicodeString DateText(TDateTime value) {
  // A value that is no valid date is still shown, as its number of days. One without a date part
  // is shown as a time alone.
  if (!IsValidDateTime(value)) return FloatToStr(value.Days);
  return DateOf(value) == TDateTime{} ? TimeToStr(value) : DateTimeToStr(value);
}

}  // namespace

Variant Variant::FromInteger(std::int64_t value) {
  return std::in_range<std::int32_t>(value) ? Variant(static_cast<std::int32_t>(value)) : value;
}

const TKXUnicodeString& Variant::Text() const {
  if (!IsString()) throw EInvalidCast("The value is not a text");
  return std::get<varString>(value_);
}

TKXUnicodeString Variant::ToString() const {
  switch (Type()) {
    case varBoolean:
      return ToBoolean() ? u"True" : u"False";
    case varInteger:
    case varInt64:
      return IntToStr(ToInt64());
    case varDouble:
      return FloatToStr(ToDouble());
    case varDate:
      return DateText(std::get<varDate>(value_));
    case varString:
      return Text();
    default:
      return {};
  }
}

bool Variant::ToBoolean() const {
  if (IsString()) {
    // The two words are tested first, since ParseNumber would throw on them. Other texts count by
    // their number, and a fraction is not rounded: 0.4 is true.
    if (SameText(Trim(Text()), u"true")) return true;
    if (SameText(Trim(Text()), u"false")) return false;
  }
  return ToDouble() != 0;
}

std::int32_t Variant::ToInteger() const {
  const std::int64_t value = ToInt64();
  if (!std::in_range<std::int32_t>(value)) ThrowOverflow();
  return static_cast<std::int32_t>(value);
}

std::int64_t Variant::ToInt64() const {
  switch (Type()) {
    case varEmpty:
      return 0;
    case varBoolean:
      return std::get<varBoolean>(value_) ? 1 : 0;
    case varInteger:
      return std::get<varInteger>(value_);
    case varInt64:
      return std::get<varInt64>(value_);
    case varDouble:
    case varDate:
      if (const auto rounded = TryRound(ToDouble())) return *rounded;
      ThrowOverflow();
    default:
      // Texts and Null come here. ParseNumber throws for Null and returns a number for a text, so
      // the call goes one level deeper at most: "2.5" becomes the float 2.5, then 2.
      return ParseNumber(*this).ToInt64();
  }
}

double Variant::ToDouble() const {
  switch (Type()) {
    case varDouble:
      return std::get<varDouble>(value_);
    case varDate:
      return std::get<varDate>(value_).Days;
    case varString:
      return ParseNumber(*this).ToDouble();
    default:
      // Null gets its exception from ToInt64. Integers beyond 2^53 may lose their last digits.
      return static_cast<double>(ToInt64());
  }
}

TDateTime Variant::ToDateTime() const {
  if (IsString() || IsNull()) {
    if (const auto date = TryStrToDateTime(ToString())) return *date;
    ThrowNotConvertible(*this, "a date");
  }
  const TDateTime date{ToDouble()};
  if (!IsValidDateTime(date)) ThrowOverflow();
  return date;
}

std::partial_ordering VarCompare(const Variant& a, const Variant& b) {
  const bool has_a = !a.IsClear() && !a.IsNull();
  const bool has_b = !b.IsClear() && !b.IsNull();
  // False orders before true, so a missing value comes first and two missing ones are equal, even
  // unassigned and Null, which == tells apart.
  if (!has_a || !has_b) return has_a <=> has_b;
  // Two texts are never read as numbers: "10" comes before "9", but after the integer 9.
  if (a.IsString() && b.IsString()) return a.Text() <=> b.Text();
  const Variant x = ToComparable(a, b);
  const Variant y = ToComparable(b, a);
  if (x.IsInteger() && y.IsInteger()) return x.ToInt64() <=> y.ToInt64();
  // By raw days 18:00 on day -1, stored as -1.75, would come before 06:00, stored as -1.25.
  if (x.IsDateTime() && y.IsDateTime()) return LinearValue(x) <=> LinearValue(y);
  return x.ToDouble() <=> y.ToDouble();
}

Variant operator+(const Variant& a, const Variant& b) {
  // "2" + "3" is "23", whereas "2" + 3 goes on to Calculate and is 5.
  if (a.IsString() && b.IsString()) return a.Text() + b.Text();
  const auto overflows = [](auto x, auto y, auto* z) { return __builtin_add_overflow(x, y, z); };
  return Calculate(a, b, std::plus(), overflows, a.IsDateTime() || b.IsDateTime());
}

Variant operator-(const Variant& a, const Variant& b) {
  const auto overflows = [](auto x, auto y, auto* z) { return __builtin_sub_overflow(x, y, z); };
  // Two dates give the days between them as a float.
  return Calculate(a, b, std::minus(), overflows, a.IsDateTime() && !b.IsDateTime());
}

Variant operator*(const Variant& a, const Variant& b) {
  const auto overflows = [](auto x, auto y, auto* z) { return __builtin_mul_overflow(x, y, z); };
  return Calculate(a, b, std::multiplies(), overflows);
}

Variant operator/(const Variant& a, const Variant& b) {
  if (a.IsNull() || b.IsNull()) return Null;
  // Integers are divided as floats too, so 7 / 2 is 3.5. An unassigned divisor counts as zero.
  const double divisor = b.ToDouble();
  if (divisor == 0) throw EOverflow("Division by zero");
  return Finite(a.ToDouble() / divisor);
}

// Going through the subtraction keeps Null as Null and lets -2147483648 widen to a 64-bit
// 2147483648.
Variant operator-(const Variant& value) { return Variant(0) - value; }

}  // namespace quillmark
