/*
 * Turns a number or an amount into words by reading the language, currency and option texts and
 * handing typed arguments to the speller of the chosen language. Both entry points share one
 * language lookup, and a code that matches nothing gets a default instead of failing. No state is
 * kept between calls.
 */
#include "quillmark/engine/formatting/spelling.h"

#include <utility>

#include "quillmark/engine/formatting/spellers.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

enum class Language : std::uint8_t { kEnglish, kRussian, kBrazilian, kEuropeanPortuguese };

constexpr std::pair<std::u16string_view, TKXCurrency> kCurrencyCodes[] = {
    {u"usd", kxcUSD}, {u"$", kxcUSD},   {u"sur", kxcRUB}, {u"rur", kxcRUB},
    {u"rub", kxcRUB}, {u"₽", kxcRUB},   {u"eur", kxcEUR}, {u"euro", kxcEUR},
    {u"€", kxcEUR},   {u"brl", kxcBRL}, {u"r$", kxcBRL},
};

Language LanguageFromCode(std::u16string_view code) {
  // The hyphen is part of the test, so "ru-RU" is Russian while "rus" is English. Portuguese has
  // no such prefix rule: "pt-ao" also ends up as English.
  if (SameText(code, u"ru") || SameText(code.substr(0, 3), u"ru-")) return Language::kRussian;
  if (SameText(code, u"pt") || SameText(code, u"pt-br")) return Language::kBrazilian;
  return SameText(code, u"pt-pt") ? Language::kEuropeanPortuguese : Language::kEnglish;
}

TKXCurrency CurrencyFromCode(std::u16string_view code) {
  for (const auto& [known_code, currency] : kCurrencyCodes) {
    // The whole code has to match, so "R$" passes the "$" entry by and reaches its own, `kxcBRL`.
    if (SameText(code, known_code)) return currency;
  }
  return kxcDefault;
}

bool HasAnyOf(std::u16string_view options, std::u16string_view letters) {
  return options.find_first_of(letters) != std::u16string_view::npos;
}

TKXGrammaticalGender GenderFromOptions(std::u16string_view options) {
  // Feminine is tested first and wins when both letters are given: "nf" is feminine.
  if (HasAnyOf(options, u"fF")) return kxggFemale;
  return HasAnyOf(options, u"nN") ? kxggNeuter : kxggMale;
}

}  // namespace

TKXUnicodeString SpellNumber(std::int64_t value, std::u16string_view language,
                             std::u16string_view options) {
  const Language chosen = LanguageFromCode(language);
  if (chosen == Language::kEnglish) return SpellNumber_En(value, HasAnyOf(options, u"$"));
  if (chosen == Language::kRussian) return SpellNumber_Ru(value, GenderFromOptions(options));
  // Both kinds of Portuguese share one speller, and the last argument tells them apart.
  return SpellNumber_Pt(value, GenderFromOptions(options), chosen == Language::kBrazilian);
}

TKXUnicodeString SpellCurrency(long double value, std::u16string_view language,
                               std::u16string_view currency, std::u16string_view options) {
  TKXSpellCurrencyOptions flags = 0;
  if (HasAnyOf(options, u"#")) flags |= kxscoCentsAsNumbers;
  if (HasAnyOf(options, u"0")) flags |= kxscoNoZeroCents;
  const TKXCurrency money = CurrencyFromCode(currency);

  const Language chosen = LanguageFromCode(language);
  if (chosen == Language::kEnglish) return SpellCurrency_En(value, flags, money);
  if (chosen == Language::kRussian) return SpellCurrency_Ru(value, flags, money);
  return SpellCurrency_Pt(value, chosen == Language::kBrazilian, flags, money);
}

}  // namespace quillmark
