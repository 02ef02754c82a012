/*
 * Checks how VarToNumber turns variants of different kinds into numbers, with and without the
 * demand for an integer, and how it reads decimal separators.
 */
#include "quillmark/engine/core/conversions.h"

#include <limits>

#include <gtest/gtest.h>

#include "quillmark/platform/runtime/format_settings.h"
#include "quillmark/platform/runtime/scope_exit.h"
#include "tests/support/printers.h"

namespace quillmark {
namespace {

constexpr auto kNone = std::nullopt;

TEST(VarToNumber, ConvertsByKind) {
  // Number is expected without the demand for an integer, Integer with it. A tiny error is rounded
  // off, as 0.29 * 100 falls just below 29 in binary, but -2.5 is refused. 2147483648 is one too
  // many for 32 bits and becomes a 64-bit value; 9223372036854775808 is one too many for 64 and
  // becomes a floating-point number, so it has no integer.
  const struct {
    Variant Input;
    std::optional<Variant> Number, Integer;
  } cases[] = {
      {Null, 0, 0},
      {true, 1, 1},
      {7, 7, 7L},
      {3.0, 3.0, 3L},
      {-2.5, -2.5, kNone},
      {-2.000000001, -2.000000001, -2L},
      {0.29 * 100, 0.29 * 100, 29L},
      {1e19, 1e19, kNone},
      {u"-7", -7, -7},
      {u"2147483648", 2147483648L, 2147483648L},
      {u"9223372036854775808", 0x1p63, kNone},
      {u"1.5", 1.5, kNone},
      {u"", kNone, kNone},
      {u"-", kNone, kNone},
      {u"12a", kNone, kNone},
      {u"$10", kNone, kNone},
      {u"inf", kNone, kNone},
      {TDateTime{5}, kNone, kNone},
  };
  for (const auto& [input, number, integer] : cases) {
    SCOPED_TRACE(testing::PrintToString(input));
    EXPECT_EQ(VarToNumber(input, false), number);
    EXPECT_EQ(VarToNumber(input, true), integer);
  }
  // Kept out of the table because NaN equals nothing, not even itself, so its Number column could
  // never match.
  EXPECT_EQ(VarToNumber(std::numeric_limits<double>::quiet_NaN(), true), kNone);
}

TEST(VarToNumber, TakesAPointOrTheLocalesSeparator) {
  // The settings are shared by the whole process, so they are put back even if the test ends
  // early.
  const TScopeExit restore([saved = FormatSettings()] { SetFormatSettings(saved); });
  SetFormatSettings(TFormatSettings::ForLocale("de_DE"));
  EXPECT_EQ(VarToNumber(u"1.5", false), Variant(1.5));
  EXPECT_EQ(VarToNumber(u"1,5", false), Variant(1.5));
}

}  // namespace
}  // namespace quillmark
