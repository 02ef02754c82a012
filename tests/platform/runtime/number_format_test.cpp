/*
 * Checks the writing of numbers by picture, with fifteen digits and in the shortest form that
 * reads back, and the strict parser for the way back. Separators are passed in as a pair, decimal
 * first, and a zero thousand separator turns grouping off.
 */
#include "quillmark/platform/runtime/number_format.h"

#include <cfloat>
#include <cmath>

#include <gmock/gmock.h>

namespace quillmark {
namespace {

TEST(FormatFloat, WritesByPicture) {
  // Halves round away from zero, judged by the decimal value that was meant: 0.285 * 100 is
  // 28.499999999999996 in binary, yet it gives 29. The sign is settled after rounding, so -0.001
  // loses its minus and -0.01 takes the first section. A picture without digits does not round, so
  // -0.2 still picks 'down'. An E not followed by a sign is plain text, as in EUR.
  const struct {
    std::u16string_view Picture;
    double Value;
    std::string_view Text;
  } kCases[] = {
      {u"0.00", 2.675, "2.68"},
      {u"0.00", 0.125, "0.13"},
      {u"0", -2.5, "-3"},
      {u"0", 0.5, "1"},
      {u"0", 0.05, "0"},
      {u"0", 0.285 * 100, "29"},
      {u"0.00", -0.001, "0.00"},
      {u"0.0", 99.96, "100.0"},
      {u"0", 1234567890123456.0, "1234567890123456"},
      {u"#,##0.00", 1234567.891, "1,234,567.89"},
      {u"#,##0", 1e21, "1,000,000,000,000,000,000,000"},
      {u"0,000", 5, "0,005"},
      {u"#.##", 0.5, ".5"},
      {u"#.##", 12, "12"},
      {u"#.##", 0, ""},
      {u"0#.#0#", 1.2, "01.20"},
      {u".00", 12.5, "12.50"},
      {u"000-00", 1234, "012-34"},
      {u"$0.00 'a;0.'\"'\"", -3, "-$3.00 a;0.'"},
      {u"0 'open", 3, "3 open"},
      {u"0.0 EUR", 3, "3.0 EUR"},
      {u"0.000E+00", 1234.56, "1.235E+03"},
      {u"0.0e-0", 0.00012, "1.2e-4"},
      {u"0.0E-0", 9.99, "1.0E1"},
      {u"00.0E+0", 12345, "12.3E+3"},
      {u"0.00E+00", 0, "0.00E+00"},
      {u"0.0;(0.0);'none'", -2, "(2.0)"},
      {u"0.0;(0.0);'none'", 0, "none"},
      {u"0.0;(0.0)", -0.01, "0.0"},
      {u"0.0;;'none'", -2, "-2.0"},
      {u"'up';'down'", -0.2, "down"},
      {u";(0)", 1.5, "1.5"},
      {u"", -1.5, "-1.5"},
      {u"0.0", -INFINITY, "-INF"},
  };
  for (const auto& [picture, value, text] : kCases) {
    EXPECT_EQ(ToUtf8(FormatFloat(picture, value)), text) << ToUtf8(picture);
  }
}

TEST(FormatFloat, UsesTheGivenSeparators) {
  EXPECT_EQ(FormatFloat(u"#,##0.0", 1234.5, {u',', u'.'}), u"1.234,5");
  EXPECT_EQ(FormatFloat(u"#,##0.0", 1234.5, {u',', 0}), u"1234,5");
  // Separators are whole code points, and each of these two takes a surrogate pair in the result.
  EXPECT_EQ(FormatFloat(u"#,##0.0", 1234.5, {U'😀', U'𝄞'}), u"1𝄞234😀5");
  EXPECT_EQ(FloatToStr(-0.000123456789012345678, {U'😀', 0}), u"-0😀000123456789012346");
}

TEST(FormatFloat, TakesPicturesAndValuesOfAnySize) {
  const TKXUnicodeString zeros(100'000, u'0');
  EXPECT_EQ(FormatFloat(zeros + u"0.0" + zeros, 1.5), zeros + u"1.5" + zeros);
  // The exponent has 100,001 places for the single digit 1, so zeros fill the rest.
  EXPECT_EQ(FormatFloat(u"0E+0" + zeros, 10), u"1E+" + zeros + u"1");
  EXPECT_EQ(FormatFloat(u"0", DBL_MAX).size(), 309U);
  EXPECT_EQ(FormatFloat(u"0.0", DBL_TRUE_MIN), u"0.0");
}

TEST(FloatToStr, KeepsFifteenDigits) {
  // 999999999999999.9 needs a sixteenth digit, rounds up to 1E15 and so changes to exponent form,
  // while 999999999999999 still fits.
  const std::pair<double, std::string_view> kCases[] = {
      {-0.0, "0"},
      {0.1 + 0.2, "0.3"},
      {1200, "1200"},
      {-0.000123456789012345678, "-0.000123456789012346"},
      {0.00001, "1E-5"},
      {999999999999999.0, "999999999999999"},
      {999999999999999.9, "1E15"},
      {-DBL_MAX, "-1.79769313486232E308"},
      {NAN, "NAN"},
  };
  for (const auto& [value, text] : kCases) EXPECT_EQ(ToUtf8(FloatToStr(value)), text);
}

TEST(FloatToShortestStr, ReadsBackAsTheSameNumber) {
  const std::pair<double, std::string_view> kCases[] = {
      {-0.0, "0"},
      {0.1 + 0.2, "0,30000000000000004"},
      {1.0 / 3, "0,3333333333333333"},
      {-2.5, "-2,5"},
      {1e20, "1E+20"},
      {-DBL_MAX, "-1,7976931348623157E+308"},
      {DBL_TRUE_MIN, "5E-324"},
  };
  for (const auto& [value, text] : kCases) {
    EXPECT_EQ(ToUtf8(FloatToShortestStr(value, {u',', u'.'})), text);
    // Reading uses the same decimal separator as writing. Negative zero passes as well, because it
    // compares equal to 0.
    EXPECT_EQ(TryStrToFloat(FloatToShortestStr(value, {u',', 0}), {u',', 0}), value) << text;
  }
  EXPECT_EQ(FloatToShortestStr(-INFINITY, {}), u"-INF");
}

TEST(TryStrToFloat, TakesFiniteNumbersOnly) {
  EXPECT_EQ(TryStrToFloat(u" +1.5e2 "), 150);
  EXPECT_EQ(TryStrToFloat(u"-,5", {u',', u'.'}), -0.5);
  // The point is the thousand separator here, and grouped numbers are refused, as 1,000 is below.
  EXPECT_EQ(TryStrToFloat(u"1.5", {u',', u'.'}), std::nullopt);
  // 1e999 is refused instead of becoming infinity.
  for (const auto* text : {u"", u".", u"1e", u"1e999", u"nan", u"inf", u"+-1", u"1,000", u"1 2"}) {
    EXPECT_EQ(TryStrToFloat(text), std::nullopt) << ToUtf8(text);
  }
}

}  // namespace
}  // namespace quillmark
