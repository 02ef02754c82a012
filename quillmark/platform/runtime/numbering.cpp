#include "quillmark/platform/runtime/numbering.h"

#include <utility>

#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

TKXUnicodeString ToLetters(int value, std::u16string_view alphabet) {
  if (value < 1) return IntToStr(value);
  const auto base = static_cast<int>(alphabet.size());
  TKXUnicodeString letters;
  for (; value > 0; value = (value - 1) / base) letters.insert(0, 1, alphabet[(value - 1) % base]);
  return letters;
}

}  // namespace

TKXUnicodeString KX_IntToRoman(int value) {
  if (value < 1 || value > kMaxRomanNumber) return IntToStr(value);
  constexpr std::pair<int, std::u16string_view> kNumerals[] = {
      {1000, u"M"}, {900, u"CM"}, {500, u"D"}, {400, u"CD"}, {100, u"C"}, {90, u"XC"}, {50, u"L"},
      {40, u"XL"},  {10, u"X"},   {9, u"IX"},  {5, u"V"},    {4, u"IV"},  {1, u"I"}};
  TKXUnicodeString roman;
  for (const auto& [worth, numeral] : kNumerals) {
    for (; value >= worth; value -= worth) roman += numeral;
  }
  return roman;
}

TKXUnicodeString KX_IntToAlpha(int value) {
  return ToLetters(value, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TKXUnicodeString KX_IntToLowerGreek(int value) {
  return ToLetters(value, u"αβγδεζηθικλμνξοπρστυφχψω");
}

}  // namespace quillmark
