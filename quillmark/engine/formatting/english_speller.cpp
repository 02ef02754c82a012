/*
 * Spells English numbers and amounts. A number is cut into groups of three digits, each group is
 * spelled on its own, and the groups are joined from the highest down with their names. Amounts
 * build on the same path and add currency nouns. The sign is put in front by the outer functions,
 * so the inner ones see only magnitudes.
 */
#include "quillmark/engine/formatting/spellers.h"
#include "quillmark/engine/formatting/spelling_support.h"
#include "quillmark/engine/language/word_lists.h"

namespace quillmark {
namespace {

using namespace spelling;

constexpr char16_t kEnglishMinus[] = u"minus ";

// Gives empty text for 0, which callers leave out. The teens list starts at ten and the tens list
// at twenty: 13 takes teens entry 3, and 42 takes tens entry 2 and digits entry 1.
TKXUnicodeString BelowHundred(int number, bool hyphens) {
  if (IsTeen(number)) return TKXUnicodeString(SpellNumber_Teens_En[number - 10]);
  TKXUnicodeString text;
  if (number >= 20) text = SpellNumber_Tens_En[number / 10 - 2];
  if (number % 10 != 0) Join(text, hyphens ? u"-" : u" ", SpellNumber_Digits_En[number % 10 - 1]);
  return text;
}

TKXUnicodeString SpellGroup(int group, bool hyphens) {
  TKXUnicodeString text;
  if (group >= 100) {
    text = SpellNumber_Digits_En[group / 100 - 1];
    Join(text, u" ", SpellNumber_Large_En[0]);
  }
  // The flag also decides about "and": 342 is "three hundred forty-two" with it and "three hundred
  // and forty two" without.
  if (group % 100 != 0) Join(text, hyphens ? u" " : u" and ", BelowHundred(group % 100, hyphens));
  return text;
}

TKXUnicodeString EnglishNumber(std::uint64_t number, bool hyphens) {
  if (number == 0) return u"zero";
  // Read once per number, so a change from another thread can't mix separators within one text.
  const std::u16string_view separator = QMSpellNumber_UseComma ? u", " : u" ";
  const auto groups = DigitGroups(number);
  TKXUnicodeString text;
  for (int rank = kGroupCount - 1; rank >= 0; --rank) {
    if (groups[rank] == 0) continue;
    Join(text, separator, SpellGroup(groups[rank], hyphens));
    // Entry 0 of this list is "hundred", so a rank from 1 up is its own index.
    if (rank > 0) Join(text, u" ", SpellNumber_Large_En[rank]);
  }
  return text;
}

TKXUnicodeString Counted(std::uint64_t number, std::u16string_view noun) {
  TKXUnicodeString text = EnglishNumber(number, /*hyphens=*/true);
  Join(text, u" ", noun);
  // The lists hold singular nouns. Zero takes the plural too.
  if (number != 1) text += u's';
  return text;
}

TKXUnicodeString EnglishAmount(const std::optional<TAmount>& amount,
                               TKXSpellCurrencyOptions options, TKXCurrency currency) {
  if (!amount) return kCannotSpell;
  // Must come before the currency is used as an index into the noun lists.
  if (currency == kxcDefault) currency = kxcUSD;
  const TKXUnicodeString cents = options & kxscoCentsAsNumbers
                                     ? amount->TwoDigitCents() + u"/100"
                                     : Counted(amount->Cents, Currency_Small_1_En[currency]);
  // A negative amount gets "minus" in place of "only", not both.
  if (amount->IsCentsOnly()) return (amount->Negative ? kEnglishMinus : u"only ") + cents;

  TKXUnicodeString text = amount->Negative ? kEnglishMinus : u"";
  text += Counted(amount->Units, Currency_1_En[currency]);
  if (amount->ShowsCents(options)) Join(text, u" and ", cents);
  return text;
}

}  // namespace

std::atomic<bool> QMSpellNumber_UseComma = false;

TKXUnicodeString SpellNumber_En(std::int64_t value, bool hyphens) {
  return (value < 0 ? kEnglishMinus : u"") + EnglishNumber(Magnitude(value), hyphens);
}

TKXUnicodeString SpellCurrency_En(long double value, TKXSpellCurrencyOptions options,
                                  TKXCurrency currency) {
  return EnglishAmount(TAmount::Of(value), options, currency);
}

TKXUnicodeString SpellCurrency_En(std::int64_t units, std::int64_t cents,
                                  TKXSpellCurrencyOptions options, TKXCurrency currency) {
  return EnglishAmount(TAmount::Of(units, cents), options, currency);
}

}  // namespace quillmark
