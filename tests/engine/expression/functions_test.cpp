/*
 * Evaluates calls of the built-in functions from tables of expressions and expected values or
 * error codes. Most cases sit at a limit: ties in rounding, the ends of the integer ranges,
 * calendar boundaries or arguments of the wrong kind. The last test needs its own loop because it
 * also checks where the evaluator gave up.
 */
#include <numbers>

#include "tests/engine/expression/test_calculator.h"

namespace quillmark {
namespace {

// Halves round away from zero, so -2.5 becomes -3. Rounding to 0 digits gives an integer, which
// must not pass through a double: 9007199254740993 is 2^53 + 1 and would lose its last digit. A
// tiny negative number rounds to 0 without a minus sign. The results of floor are limited to 32
// bits, those of trunc to 64.
TEST(Functions, Rounding) {
  ExpectResults({
      {u"round(2.5, 0)", 3L},
      {u"round(-2.5, 0)", -3L},
      {u"round(-2.3, 0)", -2L},
      {u"round(2.345, 2)", 2.35},
      {u"round(1250, -2)", 1300.0},
      {u"round(9007199254740993, 0)", 9007199254740993L},
      {u"round(1.5, 400)", 1.5},
      {u"round(0, 400)", 0.0},
      {u"round(1.5, -400)", 0.0},
      {u"totext(round(-0.001, 2))", u"0"},
      {u"round(1e19, 0)", kxreeNumOverflow},
      {u"round(1, 0.5)", kxreeWrongOperandType},
      {u"floor(-1.5)", -2},
      {u"ceiling(1.1)", 2},
      {u"floor(2147483648)", kxreeNumOverflow},
      {u"trunc(-1.5)", -1L},
      {u"trunc(9007199254740993)", 9007199254740993L},
      {u"trunc(1e19)", kxreeNumOverflow},
  });
}

// Division cuts towards zero and the remainder takes the sign of the dividend: -7 is 2 * -3 - 1.
// Dividing the lowest integer by -1 would give 2^63, one too many for 64 bits, and C++ leaves even
// that remainder undefined, so mod has to answer 0 without the plain operation.
TEST(Functions, OfTwoIntegers) {
  ExpectResults({
      {u"mod(7, 2)", 1L},
      {u"mod(-7, 2)", -1L},
      {u"div(-7, 2)", -3L},
      {u"div(7, -1)", -7L},
      {u"mod(lowest, -1)", 0L},
      {u"div(lowest, -1)", kxreeNumOverflow},
      {u"mod(7, 0)", kxreeDivisionByZero},
      {u"mod(7.5, 2)", kxreeWrongOperandType},
      {u"power(2, 10)", 1024.0},
      {u"power(2, -2)", 0.25},
      {u"power(2, 0.5)", kxreeWrongOperandType},
      {u"power(0, -1)", kxreeArgumentOutOfRange},
      {u"power(10, 400)", kxreeArgumentOutOfRange},
      {u"log(8, 2)", 3.0},
      {u"log(1000, 10)", 3.0},
      {u"log(8, 1)", kxreeArgumentOutOfRange},
      {u"log(0, 2)", kxreeArgumentOutOfRange},
  });
}

// Angles are in radians. An argument outside the domain and a result too large for a double are
// different errors: ln(0) is out of range, while exp(1000) overflows.
TEST(Functions, OfOneNumber) {
  ExpectResults({
      {u"abs(-3)", 3.0},
      {u"sign(-0.5)", -1},
      {u"sqrt(0)", 0.0},
      {u"sqrt(4)", 2.0},
      {u"sqrt(-1)", kxreeArgumentOutOfRange},
      {u"log10(1000)", 3.0},
      {u"log10(-1)", kxreeArgumentOutOfRange},
      {u"ln(exp(2))", 2.0},
      {u"ln(0)", kxreeArgumentOutOfRange},
      {u"exp(1000)", kxreeNumOverflow},
      {u"radians(180)", std::numbers::pi},
      {u"degrees(pi())", 180.0},
      {u"round(sin(1), 3)", 0.841},
      {u"round(cos(1), 3)", 0.540},
      {u"round(tan(1), 3)", 1.557},
      {u"round(cotan(1), 3)", 0.642},
      {u"cotan(0)", kxreeArgumentOutOfRange},
      {uR"(sin("x"))", kxreeWrongOperandType},
  });
}

// Numbers are read as their digits. Length counts UTF-16 units, so "a" and an emoji make 3, but
// upperfirst must change a surrogate pair as a whole. Substring positions start at 1, and a start
// before the text counts as 1. Start 5 with the largest length must still give "56", although
// their sum does not fit in 64 bits.
TEST(Functions, Text) {
  ExpectResults({
      {uR"(upper("éa") + lower("ÉA"))", u"ÉAéa"},
      {uR"(upperfirst("éa bC") + upperfirst(null))", u"Éa bC"},
      {u"upperfirst(\"\U00010428\U00010428\")", u"\U00010400\U00010428"},
      {u"trim(\"\t a \") + ltrim(\" b \") + rtrim(\" c \")", u"ab  c"},
      {u"len(\"a\U0001F600\")", 3},
      {u"left(12345, 2)", u"12"},
      {u"right(12345, 2)", u"45"},
      {u"right(123, 5)", u"123"},
      {u"left(1, -1)", kxreeArgumentOutOfRange},
      {u"left(1, 0.5)", kxreeWrongArgumentType},
      {u"repeat(12, 3)", u"121212"},
      {u"repeat(null, 9223372036854775807)", u""},
      {u"repeat(12, 9223372036854775807)", kxreeArgumentOutOfRange},
      {u"substring(123456, 2, 3)", u"234"},
      {u"substring(123456, lowest, 2)", u"12"},
      {u"substring(123456, 5, 9223372036854775807)", u"56"},
      {u"substring(123456, 99, 1)", u""},
      {u"substring(1, 1, -1)", kxreeArgumentOutOfRange},
      {u"substring(1, 1.5, 1)", kxreeWrongOperandType},
      {uR"(tonumber("1.5"))", 1.5},
      {uR"(tonumber("x"))", kxreeWrongArgumentType},
  });
}

// The year 4294969320 is 2^32 + 2024 and would pass as 2024 if cut to 32 bits. Day 366 of 2023
// runs over into 1 January 2024, whereas 367 is refused even in a leap year. A bare time lies on
// day 0 of TDateTime, 30 December 1899, hence the year 1899.
TEST(Functions, MakingDates) {
  ExpectResults({
      {u"datefromparts(2024, 2, 29)", EncodeDate(2024, 2, 29)},
      {u"datefromparts(2024, 2, 30)", kxreeArgumentOutOfRange},
      {u"datefromparts(4294969320, 1, 1)", kxreeArgumentOutOfRange},
      {u"datefromparts(2024, 1.5, 1)", kxreeWrongOperandType},
      {u"maketime(18, 0, 0)", TDateTime{0.75}},
      {u"maketime(24, 0, 0)", kxreeArgumentOutOfRange},
      {u"maketime(1, -5, 0)", kxreeArgumentOutOfRange},
      {u"makedate(2023, 366)", EncodeDate(2024, 1, 1).Days},
      {u"makedate(2024, 367)", kxreeArgumentOutOfRange},
      {u"makedate(0, 1)", kxreeArgumentOutOfRange},
      {u"curdate() <= now() & gethour(curdate()) = 0", true},
      {u"getyear(curtime())", 1899},
  });
}

// Weeks begin on Monday. 1 June 2025 is a Sunday and makes up week 1 alone, the 2nd opens week 2,
// and the 30th, again a Monday, opens week 6. 2958465.9999999995 lies microseconds before the end
// of 31 December 9999 and is refused.
TEST(Functions, ReadingDates) {
  ExpectResults({
      {u"getday(makedate(2024, 60))", 29},
      {uR"(getmonth("2024-03-05"))", 3},
      {u"gethour(maketime(1, 2, 3))", 1},
      {u"getminutes(maketime(1, 2, 3))", 2},
      {u"getseconds(maketime(1, 2, 3))", 3},
      {u"getdayofweek(datefromparts(2025, 6, 1))", 7},
      {u"getweekofmonth(datefromparts(2025, 6, 1))", 1},
      {u"getweekofmonth(datefromparts(2025, 6, 2))", 2},
      {u"getweekofmonth(datefromparts(2025, 6, 30))", 6},
      {u"getday(null)", Null},
      {uR"(getday("x"))", kxreeWrongArgumentType},
      {u"getyear(2958465.9999999995)", kxreeWrongArgumentType},
      {u"gethour(1e300)", kxreeWrongArgumentType},
      {u"monthname(12) + monthshortname(1)", u"DecemberJan"},
      {u"dayofweekname(7) + dayofweekshortname(1)", u"SundayMon"},
      {u"monthname(null)", Null},
      {u"monthname(13)", kxreeArgumentOutOfRange},
      {u"dayofweekname(8)", kxreeArgumentOutOfRange},
      {u"dayofweekname(1.5)", kxreeWrongArgumentType},
  });
}

TEST(Functions, EachTextIsLimitedInLength) {
  constexpr std::u16string_view kMillion = u"repeat(1, 1000000)";
  TKXUnicodeString joins = u"len(" + TKXUnicodeString(kMillion);
  for (int i = 0; i < 8; ++i) joins.append(u" + ").append(kMillion);
  // Nine texts of a million characters are joined, and the temporary string lives until the call
  // returns, as the case only views it.
  ExpectResults({{joins + u")", 9'000'000}});

  // A text may be as long as the limit, two of them may meet at an operator, more may not wait.
  TKXUnicodeString piled;
  for (int i = 0; i < 100; ++i) piled.append(kMillion).append(u" = (");
  // Taken before the last piece is added, this is the 1-based position where that piece will
  // start. The hundred texts before it all wait for the right side of their "=", and the next one
  // is too much.
  const auto last_operand = static_cast<int>(piled.size() + 1);
  piled.append(kMillion).append(100, u')');
  const std::pair<std::u16string_view, int> kTooLong[] = {{u"longest + 1", 9},
                                                          {piled, last_operand}};
  TTestCalculator test;
  for (const auto& [text, position] : kTooLong) {
    SCOPED_TRACE(ToUtf8(text.substr(0, 20)));
    EXPECT_EQ(test.Calculator.Execute(text), std::nullopt);
    EXPECT_EQ(test.Calculator.EvaluatorErrorCode(), kxreeNumOverflow);
    EXPECT_EQ(test.Calculator.CharIndex(), position);
  }
}

}  // namespace
}  // namespace quillmark
