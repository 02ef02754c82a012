/*
 * Spells Portuguese numbers and amounts, in Brazilian or European form. Groups of three digits are
 * spelled from the highest down, and the joint between two groups depends on the size of the lower
 * one. Gender follows the counted noun up to the thousands, while amounts are spelled as
 * masculine. The sign is added outside the number itself.
 */
#include "quillmark/engine/formatting/spellers.h"
#include "quillmark/engine/formatting/spelling_support.h"
#include "quillmark/engine/language/word_lists.h"

namespace quillmark {
namespace {

using namespace spelling;

constexpr char16_t kPortugueseMinus[] = u"menos ";
constexpr char16_t kAnd[] = u" e ";

TKXUnicodeString BelowHundred(int number, bool feminine, bool brazilian) {
  TKXUnicodeString text;
  if (IsTeen(number)) {
    text = SpellNumber_Teens_PtBr[number - 10];
    // "dezesseis" in Brazil is "dezasseis" in Portugal.
    if (!brazilian && text.starts_with(u"deze")) text[3] = u'a';
    return text;
  }
  if (number >= 20) text = SpellNumber_Tens_Pt[number / 10 - 2];
  if (const int digit = number % 10; digit != 0) {
    // Only one and two have feminine forms, "uma" and "duas", so the other digits come from the
    // common list.
    const auto* words = feminine && digit <= 2 ? SpellNumber_Digits_Fem_Pt : SpellNumber_Digits_Pt;
    Join(text, kAnd, words[digit - 1]);
  }
  return text;
}

TKXUnicodeString SpellGroup(int group, bool feminine, bool brazilian) {
  // Exactly 100 is "cem", but 101 to 199 start with "cento": 101 is "cento e um".
  if (group == 100) return u"cem";
  TKXUnicodeString text;
  if (group >= 200) {
    // The hundreds from 200 up agree in gender, so the list holds roots only: 250 is "duzentos e
    // cinquenta" or "duzentas e cinquenta".
    text.append(SpellNumber_Hundreds_Root_Pt[group / 100 - 2]).append(feminine ? u"as" : u"os");
  } else if (group > 100) {
    text = u"cento";
  }
  if (group % 100 != 0) Join(text, kAnd, BelowHundred(group % 100, feminine, brazilian));
  return text;
}

TKXUnicodeString GroupWithItsName(int group, int rank, bool feminine, bool brazilian) {
  if (rank == 0) return SpellGroup(group, feminine, brazilian);
  // A single thousand is plain "mil", without "um". Other counts keep the gender, as in "duas
  // mil".
  if (rank == 1) return group == 1 ? u"mil" : SpellGroup(group, feminine, brazilian) + u" mil";
  // From "milhão" on the names are masculine nouns, whatever is being counted.
  TKXUnicodeString text = SpellGroup(group, /*feminine=*/false, brazilian);
  Join(text, u" ", SpellNumber_Large_Root_Pt[rank - 2]);
  // The list holds only the start of each name, since singular and plural differ in the ending:
  // "um milhão", "dois milhões".
  return text + (group == 1 ? u"hão" : u"hões");
}

TKXUnicodeString PortugueseNumber(std::uint64_t number, bool feminine, bool brazilian) {
  if (number == 0) return u"zero";
  const auto groups = DigitGroups(number);
  TKXUnicodeString text;
  std::u16string_view separator;
  for (int rank = kGroupCount - 1; rank >= 0; --rank) {
    if (groups[rank] == 0) continue;
    Join(text, separator, GroupWithItsName(groups[rank], rank, feminine, brazilian));
    // Leaves before the lookup below would read index -1.
    if (rank == 0) break;
    const int below = groups[rank - 1];
    // Chosen here for the next group that is spelled. After the thousands, 1005 gives "mil e
    // cinco" and 1200 "mil e duzentos", but 1234 gives "mil duzentos e trinta e quatro".
    separator = below < 100 || (rank == 1 && below % 100 == 0) ? kAnd : u" ";
  }
  return text;
}

TKXUnicodeString SpellCents(int cents, bool brazilian, TKXSpellCurrencyOptions options,
                            TKXCurrency currency) {
  TKXUnicodeString text = options & kxscoCentsAsNumbers
                              ? IntToStr(cents)
                              : PortugueseNumber(cents, /*feminine=*/false, brazilian);
  // The noun agrees with the number in digits as well as in words.
  Join(text, u" ", cents == 1 ? Currency_Small_1_Pt[currency] : Currency_Small_Pt[currency]);
  return text;
}

TKXUnicodeString PortugueseAmount(const std::optional<TAmount>& amount, bool brazilian,
                                  TKXSpellCurrencyOptions options, TKXCurrency currency) {
  if (!amount) return kCannotSpell;
  // The variant decides the default, and the noun lists are indexed only after this.
  if (currency == kxcDefault) currency = brazilian ? kxcBRL : kxcEUR;
  const TKXUnicodeString cents = SpellCents(amount->Cents, brazilian, options, currency);
  TKXUnicodeString text = amount->Negative ? kPortugueseMinus : u"";
  // Without units the cents are followed by "de" and the singular currency name, so the reader
  // still learns the currency.
  if (amount->IsCentsOnly()) return text.append(cents + u" de ").append(Currency_1_Pt[currency]);

  text += PortugueseNumber(amount->Units, /*feminine=*/false, brazilian);
  Join(text, u" ", amount->Units == 1 ? Currency_1_Pt[currency] : Currency_Pt[currency]);
  if (amount->ShowsCents(options)) Join(text, kAnd, cents);
  return text;
}

}  // namespace

TKXUnicodeString SpellNumber_Pt(std::int64_t value, TKXGrammaticalGender gender, bool brazilian) {
  return (value < 0 ? kPortugueseMinus : u"") +
         PortugueseNumber(Magnitude(value), gender == kxggFemale, brazilian);
}

TKXUnicodeString SpellCurrency_Pt(long double value, bool brazilian,
                                  TKXSpellCurrencyOptions options, TKXCurrency currency) {
  return PortugueseAmount(TAmount::Of(value), brazilian, options, currency);
}

TKXUnicodeString SpellCurrency_Pt(std::int64_t units, std::int64_t cents, bool brazilian,
                                  TKXSpellCurrencyOptions options, TKXCurrency currency) {
  return PortugueseAmount(TAmount::Of(units, cents), brazilian, options, currency);
}

}  // namespace quillmark
