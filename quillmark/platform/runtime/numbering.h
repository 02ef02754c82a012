#pragma once

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

// List numberings. Numbers below 1, and those beyond what a numbering has numerals for, come out in
// decimal.

/// I, II, III, IV, ...
TKXUnicodeString KX_IntToRoman(int value);
/// A to Z, then AA, AB, ...
TKXUnicodeString KX_IntToAlpha(int value);
/// α to ω, then αα, αβ, ...
TKXUnicodeString KX_IntToLowerGreek(int value);
/// The letters of `alphabet`, then those of two letters: with "AB", A, B, AA, AB, BA, ...
TKXUnicodeString KX_IntToLetters(int value, std::u16string_view alphabet);
/// The numeral of `symbols` at `value - 1`; decimal past the last.
TKXUnicodeString KX_IntToSymbol(int value, std::u16string_view symbols);
/// 01 to 09, then 10, 11, ...
TKXUnicodeString KX_IntToDecimalZero(int value);
/// 1st, 2nd, 3rd, 4th, ... 11th, 12th, ... 21st
TKXUnicodeString KX_IntToOrdinal(int value);
/// One, Two, ... Twenty-one, ... One hundred one
TKXUnicodeString KX_IntToCardinalText(int value);
/// First, Second, ... Twenty-first, ... One hundredth
TKXUnicodeString KX_IntToOrdinalText(int value);
/// א, ב, ... י, יא, ... טו, טז, ... ק, ... תתקצט; Hebrew numerals up to `kMaxHebrewNumber`.
TKXUnicodeString KX_IntToHebrew(int value);

/// How a language of East Asia counts: the ten digits from zero, the units of ten, hundred and
/// thousand, then those of ten thousand and a hundred million.
struct TKXCountingWords {
  std::u16string_view Digits;
  std::u16string_view Units;
  std::u16string_view Myriads;
  std::u16string_view Zero;  ///< Stands for skipped units, as in 一百零一; empty where none does.
  bool OneBeforeUnits = true;  ///< 一百 rather than 百. Ten always stands alone: 十, 十一.
};
/// 一, 二, ... 十, 十一, ... 二十, ... 一百零一
TKXUnicodeString KX_IntToCounting(int value, const TKXCountingWords& words);
/// The digits of `digits`, from zero, one for each decimal digit: 일, ... 일영, 일일.
TKXUnicodeString KX_IntToDigits(int value, std::u16string_view digits);

}  // namespace quillmark
