#pragma once

// What the spellers of all languages share.

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>

#include "quillmark/engine/formatting/spellers.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark::spelling {

inline constexpr char16_t kCannotSpell[] = u"?";

/// A 64-bit number has seven groups of three digits: units, thousands, ... quintillions.
inline constexpr int kGroupCount = 7;

/// The groups of three digits, the lowest first.
constexpr std::array<int, kGroupCount> DigitGroups(std::uint64_t number) {
  std::array<int, kGroupCount> groups{};
  for (int& group : groups) {
    group = static_cast<int>(number % 1000);
    number /= 1000;
  }
  return groups;
}

constexpr bool IsTeen(int number) { return number >= 10 && number < 20; }

/// Appends `words`, after `separator` unless the text is still empty.
inline void Join(TKXUnicodeString& text, std::u16string_view separator, std::u16string_view words) {
  if (!text.empty()) text += separator;
  text += words;
}

/// Money with its sign kept apart, since there may be no units to carry it.
struct TAmount {
  bool Negative;
  std::uint64_t Units;
  int Cents;

  static std::optional<TAmount> Of(std::int64_t units, std::int64_t cents) {
    if (cents < 0 || cents > 100) return std::nullopt;
    return TAmount{units < 0, Magnitude(units), static_cast<int>(cents)};
  }

  /// Rounds to cents, halves to even.
  static std::optional<TAmount> Of(long double value) {
    long double units = 0;
    long double cents = std::rint(std::fabs(std::modf(value, &units)) * 100);
    if (cents == 100) {
      units += value < 0 ? -1 : 1;
      cents = 0;
    }
    const bool fits = units >= -0x1p63L && units < 0x1p63L;
    if (!fits) return std::nullopt;
    return TAmount{value < 0 && (units != 0 || cents != 0),
                   Magnitude(static_cast<std::int64_t>(units)), static_cast<int>(cents)};
  }

  bool IsCentsOnly() const { return Units == 0 && Cents != 0; }
  bool ShowsCents(TKXSpellCurrencyOptions options) const {
    return Cents != 0 || !(options & kxscoNoZeroCents);
  }
  TKXUnicodeString TwoDigitCents() const { return (Cents < 10 ? u"0" : u"") + IntToStr(Cents); }
};

}  // namespace quillmark::spelling
