/*
 * Spells integers and floating-point numbers as English words. `Spell` handles unsigned whole
 * numbers by recursion, and its callers put the sign in front and, for a float, the hundredths
 * behind. `GetValue` picks the path by the kind of value it actually holds.
 */
#include "quillmark/engine/plugins/number_to_words_field.h"

#include <cmath>
#include <optional>
#include <utility>

#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

constexpr std::u16string_view kBelowTwenty[] = {
    u"zero",     u"one",     u"two",     u"three",     u"four",     u"five",    u"six",
    u"seven",    u"eight",   u"nine",    u"ten",       u"eleven",   u"twelve",  u"thirteen",
    u"fourteen", u"fifteen", u"sixteen", u"seventeen", u"eighteen", u"nineteen"};
constexpr std::u16string_view kTensFromTwenty[] = {u"twenty", u"thirty",  u"forty",  u"fifty",
                                                   u"sixty",  u"seventy", u"eighty", u"ninety"};
// Must run from the largest to the smallest, since `Spell` takes the scales off in this order.
constexpr std::pair<std::uint64_t, std::u16string_view> kScales[] = {{1'000'000'000, u" billion"},
                                                                     {1'000'000, u" million"},
                                                                     {1'000, u" thousand"},
                                                                     {100, u" hundred"}};

// The count of each scale is spelled by the same function, so 1,000,000,000,000 becomes "one
// thousand billion". 2,000,005 leaves 5 after the millions and becomes "two million and five".
TKXUnicodeString Spell(std::uint64_t number) {
  TKXUnicodeString words;
  for (const auto& [scale, name] : kScales) {
    if (number < scale) continue;
    if (!words.empty()) words += u", ";
    words.append(Spell(number / scale)).append(name);
    number %= scale;
  }
  if (!words.empty()) {
    // Round numbers end here, so "zero" is spelled only when the number itself is 0.
    if (number == 0) return words;
    words += u" and ";
  }
  if (number < 20) return words.append(kBelowTwenty[number]);
  // The table starts at twenty: 34 / 10 - 2 is 1, "thirty".
  words += kTensFromTwenty[number / 10 - 2];
  if (number % 10 != 0) words.append(u" ").append(kBelowTwenty[number % 10]);
  return words;
}

// Nothing when the whole part does not fit 64 bits.
std::optional<TKXUnicodeString> FloatToWords(double value) {
  const std::optional<std::int64_t> truncated = TryTrunc(value);
  if (!truncated) return std::nullopt;
  // Rounding can reach 100, which must carry into the whole part: 2.999 gives 100, so `whole`
  // becomes 3 and no hundredths remain.
  const auto rounded = static_cast<unsigned>(RoundToInt(std::abs(value - std::trunc(value)) * 100));
  const std::uint64_t whole = Magnitude(*truncated) + rounded / 100;
  const unsigned hundredths = rounded % 100;

  // The sign is decided after rounding, so -0.001 is "zero" and not "minus zero".
  TKXUnicodeString words = value < 0 && whole + hundredths > 0 ? u"minus " : u"";
  words += Spell(whole);
  if (hundredths > 0) words += (hundredths < 10 ? u" point zero " : u" point ") + Spell(hundredths);
  return words;
}

}  // namespace

TKXUnicodeString NumberToWords(std::int64_t value) {
  return (value < 0 ? u"minus " : u"") + Spell(Magnitude(value));
}

TKXReportFieldType TKXReportNumberToWordsFieldObject::GetFieldType(
    std::u16string_view /*type_word*/, TKXReportFieldType input_type, bool /*allow_blobs*/) const {
  return input_type == kxrftInteger || input_type == kxrftFloat ? kxrftText : kxrftUnknown;
}

bool TKXReportNumberToWordsFieldObject::GetValue(std::u16string_view /*type_word*/,
                                                 TKXFieldObjectValue& value, bool /*allow_blobs*/) {
  // Stays empty for other kinds of value and for a float that is too large; the field's value is
  // then left as it was.
  std::optional<TKXUnicodeString> words;
  if (value.Value.IsInteger()) words = NumberToWords(value.Value.ToInt64());
  if (value.Value.IsFloat()) words = FloatToWords(value.Value.ToDouble());
  if (words) value.Value = std::move(*words);
  return words.has_value();
}

}  // namespace quillmark
