/*
 * Checks how a Variant converts, calculates and compares when its operands have different types.
 * Conversions that make no sense throw EConvertError, and results outside the range of their type
 * throw EOverflow.
 */
#include "quillmark/platform/runtime/variant.h"

#include <gmock/gmock.h>

#include "quillmark/platform/runtime/exceptions.h"
#include "tests/support/printers.h"

namespace quillmark {
namespace {

TEST(Variant, Converts) {
  EXPECT_EQ(Variant().ToInteger(), 0);
  EXPECT_EQ(Variant(true).ToDouble(), 1);
  // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
  EXPECT_EQ(Variant(2.5).ToInteger(), 2);
  EXPECT_EQ(Variant(u" 3.5 ").ToInteger(), 4);
  // This is 2^53 + 1, which a double cannot hold, so the text must be read as an integer directly.
  EXPECT_EQ(Variant(u"9007199254740993").ToInt64(), 9007199254740993);
  EXPECT_FALSE(Variant(u"FALSE").ToBoolean());
  EXPECT_EQ(Variant(u"2000-01-01 12:00").ToDateTime().Days, 36526.5);
  EXPECT_EQ(Variant(TDateTime{36526.5}).ToString(), u"2000-01-01 12:00:00");
  EXPECT_EQ(Variant(TDateTime{0.25}).ToString(), u"06:00:00");
  EXPECT_EQ(Variant(Null).ToString(), u"");
}

TEST(Variant, ThrowsWhenItCannotConvert) {
  EXPECT_THROW(Variant(Null).ToDouble(), EConvertError);
  EXPECT_THROW(Variant(Null).ToDateTime(), EConvertError);
  EXPECT_THROW(Variant(u"maybe").ToBoolean(), EConvertError);
  EXPECT_THROW(Variant(1LL << 31).ToInteger(), EOverflow);
  EXPECT_THROW(Variant(1e19).ToInt64(), EOverflow);
  EXPECT_THROW(Variant(1e9).ToDateTime(), EOverflow);
  // Text gives access to a string that is already there and does not convert.
  EXPECT_THROW(Variant(1).Text(), EInvalidCast);
}

TEST(Variant, CalculatesInTheNarrowestTypeThatFits) {
  EXPECT_EQ(Variant(2) + 3, Variant(5));
  EXPECT_EQ(Variant(2) * 3LL, Variant(6LL));
  EXPECT_EQ(Variant(INT32_MAX) + 1, Variant(1LL << 31));
  EXPECT_EQ(-Variant(INT32_MIN), Variant(1LL << 31));
  EXPECT_EQ(Variant(6) / 3, Variant(2.0));
  EXPECT_EQ(Variant(u"1") + u"2", Variant(u"12"));
  // Two strings are joined by + but minus turns text into a number, and true counts as 1.
  EXPECT_EQ(Variant(u"1.5") - true, Variant(0.5));
  EXPECT_EQ(Variant(Null) * 2, Variant(Null));
  // As a moment, -1.25 lies 0.75 days before the epoch. Adding 0.25 gives 0.5 days before it,
  // which is noon on day -1 and is written -1.5.
  EXPECT_EQ(Variant(TDateTime{-1.25}) + 0.25, Variant(TDateTime{-1.5}));
  EXPECT_EQ(Variant(TDateTime{1}) - TDateTime{-1.25}, Variant(1.75));

  EXPECT_THROW(Variant(INT64_MAX) + 1, EOverflow);
  EXPECT_THROW(-Variant(INT64_MIN), EOverflow);
  EXPECT_THROW(Variant(1e200) * 1e200, EOverflow);
  EXPECT_THROW(Variant(1) / 0, EOverflow);
  EXPECT_THROW(Variant(TDateTime{1}) + 1e9, EOverflow);
}

TEST(Variant, ComparesAcrossTypes) {
  // Two strings compare as text, so 10 comes before 9, but a number against a string compares as
  // numbers. The two largest integers would be equal as doubles. Dates compare by moment, so 06:00
  // on day -1 comes before 18:00.
  const std::pair<Variant, Variant> kAscending[] = {
      {Null, -5},
      {u"10", u"9"},
      {9, u"10"},
      {2, 2.5},
      {u"false", true},
      {INT64_MAX - 1, INT64_MAX},
      {TDateTime{-1.25}, TDateTime{-1.75}},
      {TDateTime{5}, u"2000-01-01"},
  };
  for (const auto& [low, high] : kAscending) {
    SCOPED_TRACE(testing::PrintToString(low));
    EXPECT_TRUE(std::is_lt(VarCompare(low, high)));
    EXPECT_TRUE(std::is_gt(VarCompare(high, low)));
  }
  // Null and an empty Variant count as equal.
  EXPECT_TRUE(std::is_eq(VarCompare(Null, {})));
  EXPECT_THROW(VarCompare(u"abc", 1), EConvertError);
}

}  // namespace
}  // namespace quillmark
