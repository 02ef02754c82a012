/*
 * Writes integers as numerals in many styles: letters, symbols, digits of other scripts, Roman and
 * Hebrew numerals, and English words. The functions keep no state and share one fallback: a value
 * that a style cannot express, in general one below 1, comes back in plain digits from `IntToStr`.
 * The two word styles build on `EnglishWords`, and the Latin and Greek alphabets go through
 * `KX_IntToLetters`.
 */
#include "quillmark/platform/runtime/numbering.h"

#include <array>
#include <utility>

#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

// Indexed by the number itself, so the order matters.
constexpr std::array<std::u16string_view, 20> kSmallNumbers = {
    u"zero",     u"one",     u"two",     u"three",     u"four",     u"five",    u"six",
    u"seven",    u"eight",   u"nine",    u"ten",       u"eleven",   u"twelve",  u"thirteen",
    u"fourteen", u"fifteen", u"sixteen", u"seventeen", u"eighteen", u"nineteen"};
// Indexed by the tens digit. The first two entries are not reached, because numbers below 20 come
// from `kSmallNumbers`.
constexpr std::array<std::u16string_view, 10> kTens = {
    u"", u"", u"twenty", u"thirty", u"forty", u"fifty", u"sixty", u"seventy", u"eighty", u"ninety"};

/// In words, without "and", in lower case: "one hundred twenty-one".
TKXUnicodeString EnglishWords(int value) {
  constexpr std::pair<int, std::u16string_view> kScales[] = {{1'000'000'000, u" billion"},
                                                             {1'000'000, u" million"},
                                                             {1'000, u" thousand"},
                                                             {100, u" hundred"}};
  TKXUnicodeString words;
  const auto add = [&](std::u16string_view word) {
    if (!words.empty()) words += u' ';
    words += word;
  };
  for (const auto& [scale, name] : kScales) {
    if (value < scale) continue;
    // The recursion words the count of each scale: 21,000 gives `EnglishWords(21)` and "
    // thousand". It ends because the quotient is smaller than the value.
    add(EnglishWords(value / scale) + TKXUnicodeString(name));
    value %= scale;
  }
  if (value >= 20) {
    add(kTens[value / 10]);
    if (value % 10 != 0) words += u'-' + TKXUnicodeString(kSmallNumbers[value % 10]);
  } else if (value > 0 || words.empty()) {
    // Zero is written only when it is the whole number, so 100 stays "one hundred".
    add(kSmallNumbers[value]);
  }
  return words;
}

// Expects a lower-case ASCII letter in front; the rest is left alone, as in "One hundred
// twenty-one".
TKXUnicodeString Capitalized(TKXUnicodeString words) {
  if (!words.empty()) words[0] = static_cast<char16_t>(words[0] - u'a' + u'A');
  return words;
}

/// "one" becomes "first", "twenty" "twentieth".
TKXUnicodeString OrdinalOfLastWord(TKXUnicodeString words) {
  constexpr std::pair<std::u16string_view, std::u16string_view> kIrregular[] = {
      {u"one", u"first"},    {u"two", u"second"}, {u"three", u"third"},   {u"five", u"fifth"},
      {u"eight", u"eighth"}, {u"nine", u"ninth"}, {u"twelve", u"twelfth"}};
  for (const auto& [cardinal, ordinal] : kIrregular) {
    // Comparing the end of the text covers compounds too: "twenty-one" becomes "twenty-first".
    if (words.ends_with(cardinal)) {
      return words.replace(words.size() - cardinal.size(), cardinal.size(), ordinal);
    }
  }
  if (words.ends_with(u'y')) return words.replace(words.size() - 1, 1, u"ieth");
  return words + u"th";
}

}  // namespace

TKXUnicodeString KX_IntToLetters(int value, std::u16string_view alphabet) {
  if (value < 1 || alphabet.empty()) return IntToStr(value);
  const auto base = static_cast<int>(alphabet.size());
  TKXUnicodeString letters;
  // Counts without a zero, hence the value - 1 in both places. With 26 letters, 28 gives 27 % 26 =
  // 1, "B", then 27 / 26 = 1, "A", together "AB"; 26 is "Z" and 27 "AA". An alphabet of one letter
  // repeats it `value` times.
  for (; value > 0; value = (value - 1) / base) letters.insert(0, 1, alphabet[(value - 1) % base]);
  return letters;
}

TKXUnicodeString KX_IntToSymbol(int value, std::u16string_view symbols) {
  // Symbols are not combined, so numbers past the last one fall back to digits.
  if (value < 1 || value > std::ssize(symbols)) return IntToStr(value);
  return TKXUnicodeString(1, symbols[value - 1]);
}

TKXUnicodeString KX_IntToDecimalZero(int value) {
  if (value >= 0 && value < 10) return u'0' + IntToStr(value);
  return IntToStr(value);
}

TKXUnicodeString KX_IntToOrdinal(int value) {
  if (value < 1) return IntToStr(value);
  constexpr std::u16string_view kSuffixes[] = {u"th", u"st", u"nd", u"rd"};
  const int last = value % 10;
  // Looks at the tens digit: 111 gives 11 / 10 = 1 and takes "th", while 121 gives 2 and takes
  // "st".
  const bool is_teen = value % 100 / 10 == 1;
  return IntToStr(value) + TKXUnicodeString(kSuffixes[is_teen || last > 3 ? 0 : last]);
}

TKXUnicodeString KX_IntToCardinalText(int value) {
  if (value < 1) return IntToStr(value);
  return Capitalized(EnglishWords(value));
}

TKXUnicodeString KX_IntToOrdinalText(int value) {
  if (value < 1) return IntToStr(value);
  return Capitalized(OrdinalOfLastWord(EnglishWords(value)));
}

TKXUnicodeString KX_IntToHebrew(int value) {
  if (value < 1 || value > kMaxHebrewNumber) return IntToStr(value);
  constexpr std::u16string_view kOnes = u"אבגדהוזחט";
  constexpr std::u16string_view kTens = u"יכלמנסעפצ";
  constexpr std::u16string_view kHundreds = u"קרשת";
  TKXUnicodeString numeral;
  // Four hundred is the highest letter, so it repeats: 900 is 400, 400 and 100. What remains is
  // below 400 and needs at most one more letter for its hundreds.
  for (; value >= 400; value -= 400) numeral += kHundreds[3];
  if (value >= 100) numeral += kHundreds[value / 100 - 1];
  value %= 100;
  // Fifteen and sixteen would spell a name of God: nine and six, nine and seven instead.
  if (value == 15 || value == 16) return numeral + kOnes[8] + kOnes[value - 10];
  if (value >= 10) numeral += kTens[value / 10 - 1];
  if (value % 10 != 0) numeral += kOnes[value % 10 - 1];
  return numeral;
}

TKXUnicodeString KX_IntToCounting(int value, const TKXCountingWords& words) {
  if (value < 1) return IntToStr(value);
  constexpr int kMyriad = 10'000;
  // The groups of four digits, from the highest.
  std::array<int, 3> groups = {value / kMyriad / kMyriad, value / kMyriad % kMyriad,
                               value % kMyriad};
  TKXUnicodeString numeral;
  bool skipped = false;  // A zero since the last digit written.
  for (std::size_t group = 0; group < groups.size(); ++group) {
    for (int unit = 3; unit >= 0; --unit) {
      int power = 1;
      for (int i = 0; i < unit; ++i) power *= 10;
      const int digit = groups[group] / power % 10;
      if (digit == 0) {
        // Leading zeros do not count. The flag outlives the group, so a run of zeros across two
        // groups is still one.
        skipped = skipped || !numeral.empty();
        continue;
      }
      // Written only once another digit follows, so a run of zeros gives one `Zero` and trailing
      // zeros give none: 10005 is one, myriad, zero, five.
      if (std::exchange(skipped, false)) numeral += words.Zero;
      // A leading ten drops its one: 12 is written as ten, two.
      const bool is_ten = unit == 1 && digit == 1 && numeral.empty();
      if (unit == 0 || ((digit != 1 || words.OneBeforeUnits) && !is_ten)) {
        numeral += words.Digits[digit];
      }
      if (unit > 0) numeral += words.Units[unit - 1];
    }
    const std::size_t myriad = groups.size() - 1 - group;
    // A group of zeros gets no myriad word, as the middle one in 100,000,000.
    if (myriad > 0 && groups[group] > 0) numeral += words.Myriads[myriad - 1];
  }
  return numeral;
}

// `digits` must hold ten characters, ordered from zero to nine, because each decimal digit is used
// as an index.
TKXUnicodeString KX_IntToDigits(int value, std::u16string_view digits) {
  if (value < 1) return IntToStr(value);
  TKXUnicodeString numeral;
  for (; value > 0; value /= 10) numeral.insert(0, 1, digits[value % 10]);
  return numeral;
}

TKXUnicodeString KX_IntToRoman(int value) {
  if (value < 1 || value > kMaxRomanNumber) return IntToStr(value);
  constexpr std::pair<int, std::u16string_view> kNumerals[] = {
      {1000, u"M"}, {900, u"CM"}, {500, u"D"}, {400, u"CD"}, {100, u"C"}, {90, u"XC"}, {50, u"L"},
      {40, u"XL"},  {10, u"X"},   {9, u"IX"},  {5, u"V"},    {4, u"IV"},  {1, u"I"}};
  TKXUnicodeString roman;
  // Works because the table descends and lists the subtractive pairs as entries of their own: 1994
  // takes M, CM, XC and IV.
  for (const auto& [worth, numeral] : kNumerals) {
    for (; value >= worth; value -= worth) roman += numeral;
  }
  return roman;
}

TKXUnicodeString KX_IntToAlpha(int value) {
  return KX_IntToLetters(value, u"ABCDEFGHIJKLMNOPQRSTUVWXYZ");
}

TKXUnicodeString KX_IntToLowerGreek(int value) {
  // These are 24 letters, without the final form of sigma, so 25 is the first doubled one, "αα".
  return KX_IntToLetters(value, u"αβγδεζηθικλμνξοπρστυφχψω");
}

}  // namespace quillmark
