/*
 * Checks how report field values are compared, classified and read, first through static calls on
 * loose variants and then through records. The fixture feeds a fake of two records to the getters,
 * the first filled and the second all null. MoveToNextRecord leads from one to the other, so
 * whether a check stands before or after that call decides which record it reads.
 */
#include "quillmark/engine/core/query_processor.h"

#include <gmock/gmock.h>

#include "quillmark/platform/runtime/exceptions.h"
#include "tests/support/fake_query_processor.h"
#include "tests/support/printers.h"

namespace quillmark {
namespace {

using TProcessor = TKXReportQueryProcessor;

// The type argument decides how both values are read: 10 against 9 as case-sensitive text gives
// '1' - '9' = -8. The size of the result is checked as well as its sign, and a prefix differs by
// length, 1 - 3 = -2. Day -1.25 comes before -1.5 because the fraction of a TDateTime counts
// forward from midnight even on a negative day, so these are 06:00 and 12:00. The two large
// integers differ by one above 2^53, which a double could not show.
TEST(CompareVariants, OrdersValuesReadAsAType) {
  const struct {
    TKXReportFieldType Type;
    Variant A, B;
    bool CaseSensitive;
    int Order;
  } cases[] = {
      {kxrftInteger, Null, {}, false, 0},
      {kxrftInteger, Null, -5, false, -1},
      {kxrftInteger, 9007199254740992L, 9007199254740993L, false, -1},
      {kxrftBoolean, false, true, false, -1},
      {kxrftText, u"abc", u"abf", true, -3},
      {kxrftText, u"a", u"abc", true, -2},
      {kxrftText, u"ABC", u"abc", false, 0},
      {kxrftText, u"a", u"B", false, -1},
      {kxrftText, 10, 9, true, -8},
      {kxrftFloat, 1.000000001, 1.000000002, false, 0},
      {kxrftFloat, 1.0, 1.0001, false, -1},
      {kxrftSeconds, TDateTime{0.5}, TDateTime{0.5 + 1e-10}, false, 0},
      {kxrftDate, TDateTime{-1.25}, TDateTime{-1.5}, false, -1},
  };
  for (const auto& [type, a, b, case_sensitive, order] : cases) {
    SCOPED_TRACE(testing::PrintToString(std::pair(a, b)));
    EXPECT_EQ(TProcessor::CompareVariants(type, a, b, case_sensitive), order);
    EXPECT_EQ(TProcessor::CompareVariants(type, b, a, case_sensitive), -order);
    EXPECT_EQ(TProcessor::AreEqualVariants(type, a, b, case_sensitive), order == 0);
  }
}

// An order of 0 does not imply equality for this type: 1 against 2 also gives 0, while 1 does not
// even equal 1.
TEST(CompareVariants, StreamKindsHaveNeitherOrderNorEquality) {
  EXPECT_EQ(TProcessor::CompareVariants(kxrftBlob, 1, 2, false), 0);
  EXPECT_FALSE(TProcessor::AreEqualVariants(kxrftBlob, 1, 1, false));
  EXPECT_TRUE(TProcessor::AreEqualVariants(kxrftBlob, Null, Null, false));
}

// With no type given, text beside a number is read as a number, so "10" ranks above 9, though as
// text it would sort below. An empty result means that the pair cannot be compared, which differs
// from an order of 0.
TEST(CompareVariants, ExFindsTheTypeItself) {
  const struct {
    Variant A, B;
    std::optional<int> Order;
  } cases[] = {
      {2, 2.5, -1},
      {u"10", 9, 1},
      {9.5, u"10", -1},
      {true, 1, 0},
      {Null, TDateTime{1}, -1},
      {u"2024-03-01", EncodeDate(2024, 2, 29), 1},
      {TDateTime{0.5}, TDateTime{2}, -1},
      {TDateTime{1}, true, std::nullopt},
      {u"abc", 1, std::nullopt},
  };
  for (const auto& [a, b, order] : cases) {
    EXPECT_EQ(TProcessor::CompareVariantsEx(a, b, false), order) << testing::PrintToString(a);
  }
}

// The whole part decides: 0.75 has day 0 and is a time, while 1.75 also has a day.
TEST(GetVariantType, TellsATimeFromADate) {
  EXPECT_EQ(TProcessor::GetVariantType(TDateTime{0.75}), kxrftTime);
  EXPECT_EQ(TProcessor::GetVariantType(TDateTime{1.75}), kxrftDateTime);
  EXPECT_EQ(TProcessor::GetVariantType(TDateTime{1e300}), kxrftDateTime);
  EXPECT_EQ(TProcessor::GetVariantType(true), kxrftBoolean);
  EXPECT_EQ(TProcessor::GetVariantType(Null), kxrftUnknown);
}

class QueryProcessor : public testing::Test {
 protected:
  TFakeQueryProcessor processor_{{
      .Columns = {{u"Name"}, {u"Age", kxrftInteger}, {u"Born", kxrftDate}, {u"Photo", kxrftBlob}},
      .Rows = {{u"Ann", 31, TDateTime{9}, u"bytes"}, {Null, Null, Null, Null}},
  }};
  // Each handle is a position in Columns, so a column inserted there shifts the numbers here.
  const TKXFieldHandle name_{0}, age_{1}, born_{2}, photo_{3};
};

// The flag matters on the empty record, where true keeps Null and false turns it into the zero of
// the field's type.
TEST_F(QueryProcessor, ReadsFieldsAsVariants) {
  EXPECT_EQ(processor_.GetAsVariant(name_, true), Variant(u"Ann"));
  EXPECT_EQ(processor_.GetAsVariant(age_, true), Variant(31L));
  EXPECT_EQ(processor_.GetAsVariant(born_, true), Variant(TDateTime{9}));
  EXPECT_EQ(processor_.GetAsVariant(photo_, false), Variant(Null));
  processor_.MoveToNextRecord();
  EXPECT_EQ(processor_.GetAsVariant(age_, true), Variant(Null));
  EXPECT_EQ(processor_.GetAsVariant(age_, false), Variant(0L));
}

TEST_F(QueryProcessor, AnEmptyFieldEqualsOnlyNull) {
  EXPECT_TRUE(processor_.IsEqual(name_, u"ANN", false));
  EXPECT_FALSE(processor_.IsEqual(name_, u"ANN", true));
  EXPECT_TRUE(processor_.IsEqual(born_, 9.0, true));
  EXPECT_FALSE(processor_.IsEqual(photo_, Null, true));
  processor_.MoveToNextRecord();
  EXPECT_TRUE(processor_.IsEqual(age_, Null, true));
  EXPECT_FALSE(processor_.IsEqual(age_, 0, true));
  EXPECT_FALSE(processor_.IsEqual(name_, u"", true));
}

// The qualified call skips any override in the fake and runs the base getter, yet the message must
// name the class of the actual object.
TEST_F(QueryProcessor, AnUnsupportedGetterNamesItselfAndTheClass) {
  EXPECT_THAT([&] { processor_.TProcessor::GetAsFloat(age_); },
              testing::ThrowsMessage<EKanthexError>(
                  testing::StrEq("The method GetAsFloat is not supported in TFakeQueryProcessor")));
}

}  // namespace
}  // namespace quillmark
