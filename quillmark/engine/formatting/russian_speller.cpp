/*
 * Spells Russian numbers and amounts, where nouns change with the number before them and some
 * digits change with the gender of the noun. Groups of three digits are appended to one text from
 * the highest down, each followed by its name in the form its own value calls for. The same rule
 * of endings serves group names, currency units and cents.
 */
#include <span>

#include "quillmark/engine/formatting/spellers.h"
#include "quillmark/engine/formatting/spelling_support.h"
#include "quillmark/engine/language/word_lists.h"

namespace quillmark {
namespace {

using namespace spelling;

constexpr char16_t kRussianMinus[] = u"минус ";

/// A list of nouns with the endings that they take after a number.
struct TNouns {
  // Parallel lists: one index picks the root and its ending in each.
  std::span<const std::u16string_view> Roots, AfterOne, AfterFew, AfterMany;

  // The last two digits decide. 1 and 21 take AfterOne, 2 to 4 and 22 take AfterFew, while 0, 5
  // and 11 to 14 take AfterMany.
  TKXUnicodeString After(std::uint64_t number, std::size_t noun) const {
    const bool is_teen = IsTeen(static_cast<int>(number % 100));
    const std::uint64_t digit = number % 10;
    const auto& endings = is_teen || digit == 0 || digit > 4 ? AfterMany
                          : digit == 1                       ? AfterOne
                                                             : AfterFew;
    return TKXUnicodeString(Roots[noun]).append(endings[noun]);
  }
};

constexpr TNouns kLargeNumbers{SpellNumber_Large_Root_Ru, SpellNumber_Large_1_Ru,
                               SpellNumber_Large_234_Ru, SpellNumber_Large_Ru};
constexpr TNouns kUnits{Currency_Root_Ru, Currency_1_Ru, Currency_234_Ru, Currency_Ru};
constexpr TNouns kSmallUnits{Currency_Small_Root_Ru, Currency_Small_1_Ru, Currency_Small_234_Ru,
                             Currency_Small_Ru};

// Takes 1 to 9, as 0 would index before the list. Feminine differs for one and two ("одна",
// "две"), neuter just for one ("одно").
std::u16string_view DigitWord(int digit, TKXGrammaticalGender gender) {
  if (gender == kxggFemale && digit <= 2) return SpellNumber_Digits_Fem_Ru[digit - 1];
  if (gender == kxggNeuter && digit == 1) return SpellNumber_Digits_Neu_Ru[0];
  return SpellNumber_Digits_Ru[digit - 1];
}

// Appends nothing for 0, so the lowest group can be passed without a test.
void AppendGroup(TKXUnicodeString& text, int group, TKXGrammaticalGender gender) {
  const int rest = group % 100;
  if (group >= 100) Join(text, u" ", SpellNumber_Hundreds_Ru[group / 100 - 1]);
  if (IsTeen(rest)) {
    Join(text, u" ", SpellNumber_Teens_Ru[rest - 10]);
    // A teen is one word; going on would add its last digit again.
    return;
  }
  if (rest >= 20) Join(text, u" ", SpellNumber_Tens_Ru[rest / 10 - 2]);
  if (rest % 10 != 0) Join(text, u" ", DigitWord(rest % 10, gender));
}

TKXUnicodeString RussianNumber(std::uint64_t number, TKXGrammaticalGender gender) {
  if (number == 0) return u"ноль";
  const auto groups = DigitGroups(number);
  TKXUnicodeString text;
  for (int rank = kGroupCount - 1; rank > 0; --rank) {
    if (groups[rank] == 0) continue;
    // "Тысяча" is feminine and the higher names are masculine: 2000 is "две тысячи", two million
    // "два миллиона". The caller's gender applies just to the lowest group.
    AppendGroup(text, groups[rank], rank == 1 ? kxggFemale : kxggMale);
    // This list starts at the thousands, hence rank - 1.
    Join(text, u" ", kLargeNumbers.After(groups[rank], rank - 1));
  }
  AppendGroup(text, groups[0], gender);
  return text;
}

TKXUnicodeString RussianAmount(const std::optional<TAmount>& amount,
                               TKXSpellCurrencyOptions options, TKXCurrency currency) {
  if (!amount) return kCannotSpell;
  if (currency == kxcDefault) currency = kxcRUB;
  TKXUnicodeString text =
      (amount->Negative ? kRussianMinus : u"") + RussianNumber(amount->Units, kxggMale);
  // Zero units are spelled too, with the noun in its AfterMany form.
  Join(text, u" ", kUnits.After(amount->Units, currency));
  if (!amount->ShowsCents(options)) return text;

  // Zero cents are shown in digits even when words are asked for.
  const bool in_digits = (options & kxscoCentsAsNumbers) || amount->Cents == 0;
  // The small unit of the ruble, "копейка", is feminine: 2 is "две", not "два".
  const TKXGrammaticalGender gender = currency == kxcRUB ? kxggFemale : kxggMale;
  Join(text, u" ", in_digits ? amount->TwoDigitCents() : RussianNumber(amount->Cents, gender));
  // The ending follows the value even when it stands in digits, so 21 takes AfterOne.
  Join(text, u" ", kSmallUnits.After(amount->Cents, currency));
  return text;
}

}  // namespace

TKXUnicodeString SpellNumber_Ru(std::int64_t value, TKXGrammaticalGender gender) {
  return (value < 0 ? kRussianMinus : u"") + RussianNumber(Magnitude(value), gender);
}

TKXUnicodeString SpellCurrency_Ru(long double value, TKXSpellCurrencyOptions options,
                                  TKXCurrency currency) {
  return RussianAmount(TAmount::Of(value), options, currency);
}

TKXUnicodeString SpellCurrency_Ru(std::int64_t units, std::int64_t cents,
                                  TKXSpellCurrencyOptions options, TKXCurrency currency) {
  return RussianAmount(TAmount::Of(units, cents), options, currency);
}

}  // namespace quillmark
