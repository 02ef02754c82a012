#pragma once

#include <optional>

#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

/// Floats that differ by less than this are equal, and one this close to an integer is whole.
inline constexpr double kFloatTolerance = 1e-8;

inline bool VarIsClearOrNull(const Variant& value) { return value.IsClear() || value.IsNull(); }

/// The text of a value; empty for Null.
inline TKXUnicodeString VarToUStr(const Variant& value) { return value.ToString(); }

/// The value as an integer or, unless `integer_only`, a float. No value counts as 0 and True as 1;
/// a text may have "." for the locale's decimal separator. Nothing for dates and other texts.
std::optional<Variant> VarToNumber(const Variant& value, bool integer_only);

/// Decimal digits after an optional "-", as the narrowest of a 32-bit integer, a 64-bit integer and
/// a float that holds them. Nothing for any other text.
std::optional<Variant> DigitsToNumber(std::u16string_view text);

}  // namespace quillmark
