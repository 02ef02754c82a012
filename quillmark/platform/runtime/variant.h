#pragma once

#include <compare>
#include <concepts>
#include <variant>

#include "quillmark/platform/runtime/date_time.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

enum TVarType : std::uint8_t {
  varEmpty,
  varNull,
  varBoolean,
  varInteger,
  varInt64,
  varDouble,
  varDate,
  varString,
};

/// The value of a field that has none: `Variant value = Null;`
inline constexpr struct TNull {
  bool operator==(const TNull&) const = default;
} Null;

/// A value of one of the types that reports work with. A new one is unassigned.
class Variant {
 public:
  Variant() = default;
  Variant(TNull value) : value_(value) {}
  template <std::same_as<bool> Bool>
  Variant(Bool value) : value_(value) {}
  Variant(std::int32_t value) : value_(value) {}
  Variant(long value) : value_(std::int64_t{value}) {}
  Variant(long long value) : value_(std::int64_t{value}) {}
  Variant(double value) : value_(value) {}
  Variant(TDateTime value) : value_(value) {}
  Variant(TKXUnicodeString value) : value_(std::move(value)) {}
  Variant(std::u16string_view value) : value_(TKXUnicodeString(value)) {}
  Variant(const char16_t* value) : value_(TKXUnicodeString(value)) {}

  /// A 32-bit integer when the value fits one, else a 64-bit one.
  static Variant FromInteger(std::int64_t value);

  TVarType Type() const { return static_cast<TVarType>(value_.index()); }
  bool IsClear() const { return Type() == varEmpty; }
  bool IsNull() const { return Type() == varNull; }
  bool IsBoolean() const { return Type() == varBoolean; }
  bool IsInteger() const { return Type() == varInteger || Type() == varInt64; }
  bool IsFloat() const { return Type() == varDouble; }
  bool IsNumber() const { return IsInteger() || IsFloat(); }
  bool IsDateTime() const { return Type() == varDate; }
  bool IsString() const { return Type() == varString; }

  /// The text that it holds, without a copy. Throws `EInvalidCast` unless `IsString()`.
  const TKXUnicodeString& Text() const;

  /// Empty for unassigned and Null; "True" or "False"; numbers and dates by `FormatSettings()`.
  TKXUnicodeString ToString() const;

  // Unassigned converts as 0 and True as 1, floats round halves to even, texts are parsed. Null
  // and texts that do not parse throw `EConvertError`, what does not fit throws `EOverflow`.
  bool ToBoolean() const;
  std::int32_t ToInteger() const;
  std::int64_t ToInt64() const;
  double ToDouble() const;
  TDateTime ToDateTime() const;

  /// The same type and the same value. `VarCompare` compares across types.
  bool operator==(const Variant&) const = default;

 private:
  // In the order of TVarType.
  std::variant<std::monostate, TNull, bool, std::int32_t, std::int64_t, double, TDateTime,
               TKXUnicodeString>
      value_;
};

/// Orders two values: unassigned and Null first, two texts by code unit, anything else as numbers
/// (exactly, for two integers). A text that does not convert to the other's type throws
/// `EConvertError`.
std::partial_ordering VarCompare(const Variant& a, const Variant& b);

// Null gives Null. Integers give a 32-bit result when both are 32-bit and it fits, else a 64-bit
// one. `+` joins two texts; otherwise texts are read as numbers. A date plus or minus a number is a
// date. `/` gives a float. Overflow and results that are not finite throw `EOverflow`.
Variant operator+(const Variant& a, const Variant& b);
Variant operator-(const Variant& a, const Variant& b);
Variant operator*(const Variant& a, const Variant& b);
Variant operator/(const Variant& a, const Variant& b);
Variant operator-(const Variant& value);

}  // namespace quillmark
