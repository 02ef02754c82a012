/*
 * Checks how numbers and amounts of money are spelled in English, Russian and Portuguese. The
 * table tests go through the functions that pick a language from its code, with English for an
 * empty or unknown one; other tests call the functions of a single language directly. A global
 * comma switch is shared by all of them, so the test that turns it on has to turn it off again.
 */
#include "quillmark/engine/formatting/spelling.h"

#include <limits>

#include <gmock/gmock.h>

#include "quillmark/engine/formatting/spellers.h"

namespace quillmark {
namespace {

TEST(SpellNumber, SpellsInEveryLanguage) {
  // Codes match in any letter case, and the region matters for pt-pt: 16 is dezasseis there,
  // dezesseis otherwise. In Russian, n and f change the last group while thousands stay feminine,
  // so 21'001 has одна тысяча but ends in один. In Portuguese, f reaches the thousands too
  // (duzentas e duas mil), and "e" comes before a final 5 or 100 but not before 345.
  const struct {
    std::int64_t value;
    std::u16string_view language, options;
    std::string_view words;
  } kCases[] = {
      {0, u"en", u"", "zero"},
      {-15, u"EN", u"", "minus fifteen"},
      {100, u"", u"", "one hundred"},
      {342, u"", u"", "three hundred and forty two"},
      {342, u"", u"$", "three hundred forty-two"},
      {1'002'003, u"", u"", "one million two thousand three"},
      {20'000'000'010, u"rus", u"", "twenty billion ten"},

      {0, u"ru", u"", "ноль"},
      {1, u"Ru-RU", u"", "один"},
      {1, u"ru", u"nf", "одна"},
      {1, u"RU", u"N", "одно"},
      {-2, u"ru", u"n", "минус два"},
      {21'001, u"ru", u"", "двадцать одна тысяча один"},
      {111'000, u"ru", u"", "сто одиннадцать тысяч"},
      {2'002'002, u"ru", u"f", "два миллиона две тысячи две"},
      {5'000'000'940, u"ru", u"", "пять миллиардов девятьсот сорок"},

      {0, u"pt", u"", "zero"},
      {16, u"pt", u"", "dezesseis"},
      {16, u"pt-pt", u"", "dezasseis"},
      {19'018, u"PT-PT", u"", "dezanove mil e dezoito"},
      {-2, u"pt-br", u"f", "menos duas"},
      {200, u"pt", u"F", "duzentas"},
      {101, u"pt", u"n", "cento e um"},
      {1'000, u"pt", u"", "mil"},
      {1'100, u"pt", u"", "mil e cem"},
      {2'345, u"pt", u"", "dois mil trezentos e quarenta e cinco"},
      {1'000'005, u"pt", u"", "um milhão e cinco"},
      {1'001'000, u"pt", u"", "um milhão e mil"},
      {1'200'000, u"pt", u"", "um milhão duzentos mil"},
      {2'202'001, u"pt", u"f", "dois milhões duzentas e duas mil e uma"},
      {3'000'000'000, u"pt", u"", "três bilhões"},
  };
  for (const auto& [value, language, options, words] : kCases) {
    EXPECT_EQ(ToUtf8(SpellNumber(value, language, options)), words);
  }
}

TEST(SpellNumber, ReachesTheLowestInteger) {
  // The magnitude, 9223372036854775808, is one more than the type's highest value, so plain
  // negation would overflow. The value is exact as a double, which is why the currency version can
  // spell it down to the final eight.
  constexpr auto kLowest = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(ToUtf8(SpellNumber(kLowest, u"en", u"$")),
            "minus nine quintillion two hundred twenty-three quadrillion three hundred seventy-two "
            "trillion thirty-six billion eight hundred fifty-four million seven hundred "
            "seventy-five thousand eight hundred eight");
  using testing::StartsWith;
  EXPECT_THAT(ToUtf8(SpellNumber(kLowest, u"ru", u"")), StartsWith("минус девять квинтиллионов"));
  EXPECT_THAT(ToUtf8(SpellNumber(kLowest, u"pt", u"")), StartsWith("menos nove quintilhões"));
  EXPECT_THAT(ToUtf8(SpellCurrency(kLowest, u"", u"", u"0")), testing::EndsWith("eight dollars"));
}

TEST(SpellNumber, PutsCommasBetweenEnglishGroupsOnRequest) {
  // The table test above expects 1'002'003 without commas, so the switch must go back to false.
  // EXPECT_EQ carries on after a mismatch, so the reset is reached then as well.
  QMSpellNumber_UseComma = true;
  EXPECT_EQ(ToUtf8(SpellNumber_En(1'002'003, false)), "one million, two thousand, three");
  QMSpellNumber_UseComma = false;
}

TEST(SpellCurrency, SpellsInEveryLanguage) {
  // Cents are rounded, exact halves to the even one: 0.125 is 12.5 cents and gives 12, while 1.999
  // becomes two dollars. An amount that rounds to zero loses its sign, as -0.001 does. Option 0
  // leaves out the cents if they are zero, and # writes them in digits. With no currency given the
  // language decides: reais for pt, euros for pt-pt. 2^63, infinity and NaN give a question mark,
  // although -2^63 can be spelled.
  const struct {
    double value;
    std::u16string_view language, currency, options;
    std::string_view words;
  } kCases[] = {
      {1.05, u"en", u"", u"", "one dollar and five cents"},
      {0.5, u"en", u"$", u"", "only fifty cents"},
      {21, u"en", u"USD", u"#", "twenty-one dollars and 00/100"},
      {-1.01, u"en", u"₽", u"0", "minus one ruble and one kopek"},
      {0, u"en", u"usd", u"", "zero dollars and zero cents"},
      {0, u"en", u"€", u"0", "zero euros"},
      {0.125, u"en", u"", u"#", "only 12/100"},
      {1.999, u"en", u"", u"", "two dollars and zero cents"},
      {-0.999, u"en", u"", u"0", "minus one dollar"},
      {-0.5, u"en", u"", u"", "minus fifty cents"},
      {-0.001, u"en", u"", u"#", "zero dollars and 00/100"},

      {1.5, u"ru", u"", u"", "один рубль пятьдесят копеек"},
      {2.31, u"ru", u"rur", u"", "два рубля тридцать одна копейка"},
      {111, u"ru", u"rub", u"0", "сто одиннадцать рублей"},
      {0, u"ru", u"", u"", "ноль рублей 00 копеек"},
      {24.02, u"ru", u"", u"#", "двадцать четыре рубля 02 копейки"},
      {5.01, u"ru", u"usd", u"", "пять долларов один цент"},
      {-0.12, u"ru", u"euro", u"", "минус ноль евро двенадцать евроцентов"},

      {1, u"pt", u"", u"", "um real e zero centavos"},
      {1, u"pt-pt", u"", u"", "um euro e zero cêntimos"},
      {2.17, u"pt-pt", u"R$", u"", "dois reais e dezassete centavos"},
      {0.01, u"pt", u"", u"#", "1 centavo de real"},
      {-0.5, u"pt", u"", u"", "menos cinquenta centavos de real"},
      {0, u"pt", u"usd", u"#", "zero dólares e 0 cents"},
      {0, u"pt", u"", u"0", "zero reais"},

      {0x1p63, u"en", u"", u"", "?"},
      {-1e19, u"ru", u"", u"", "?"},
      {std::numeric_limits<double>::infinity(), u"pt", u"", u"", "?"},
      {std::numeric_limits<double>::quiet_NaN(), u"en", u"", u"", "?"},
  };
  for (const auto& [value, language, currency, options, words] : kCases) {
    EXPECT_EQ(ToUtf8(SpellCurrency(value, language, currency, options)), words);
  }
}

TEST(SpellCurrency, TakesUnitsAndUpToAHundredCents) {
  // The sign is taken from the units. One hundred is the highest number of cents accepted and is
  // not carried into the units; 101 and -1 give a question mark.
  EXPECT_EQ(ToUtf8(SpellCurrency_En(-1, 100, 0, kxcUSD)), "minus one dollar and one hundred cents");
  EXPECT_EQ(ToUtf8(SpellCurrency_Ru(1, 101, 0, kxcRUB)), "?");
  EXPECT_EQ(ToUtf8(SpellCurrency_Pt(1, -1, true, 0, kxcBRL)), "?");
}

}  // namespace
}  // namespace quillmark
