/*
 * Checks the texts shown for generator errors. A failed calculator supplies the details of an
 * expression error, and the caller puts the expression itself into the placeholder that is left.
 * Without a calculator, the bare text for the code comes back.
 */
#include "quillmark/engine/expression/error_texts.h"

#include "quillmark/platform/runtime/format_text.h"
#include "tests/engine/expression/test_calculator.h"

namespace quillmark {
namespace {

/// What an application shows for an expression that fails.
std::string MessageFor(std::u16string_view expression) {
  TTestCalculator test;
  test.Calculator.Execute(expression);
  const auto error = KXReportGetErrorString(test.Calculator.GeneratorErrorCode(), &test.Calculator);
  EXPECT_EQ(error.ErrorTypeText, u"Expression error");
  return ToUtf8(KXFormatW(error.ErrorText, {expression}));
}

TEST(ErrorTexts, DescribeAFailedExpression) {
  EXPECT_EQ(MessageFor(u"1 +"), R"(Expected operand in "1 +" at position 4)");
  EXPECT_EQ(MessageFor(u"100 / 0"), R"(Division by zero in "100 / 0" at position 5)");
  // The name itself contains "%s", which must come through formatting as plain characters and not
  // take the expression's place.
  EXPECT_EQ(MessageFor(u"%sum"), R"(unknown variable %sum in "%sum" at position 1)");
  EXPECT_EQ(MessageFor(u"1 ! 2"), "Internal error");
  EXPECT_EQ(KXReportGetErrorString(kxrExpressionParserError).ErrorText,
            uR"(%s in "%s" at position %d)");
}

// Groups are sets indexed by code, so a new code needs a text and membership in exactly one group.
// The internal error has a group as well, though its category text is empty.
TEST(ErrorTexts, EveryCodeHasATextAndOneCategory) {
  for (int code = 0; code < kGeneratorErrorCount; ++code) {
    int categories = 0;
    for (const TKXReportGeneratorErrors& group : KXReportGeneratorErrorGroups)
      categories += group[code];
    EXPECT_EQ(categories, 1) << code;
    EXPECT_FALSE(KXReportGeneratorErrorStr[code].empty()) << code;
  }
  EXPECT_EQ(KXReportGetErrorString(kxrgeVariableUnknown).ErrorTypeText, u"Variable error");
  EXPECT_EQ(KXReportGetErrorString(kxrgeInternalError).ErrorTypeText, u"");
}

// The code serves as index into the array, here 1. Replacing the error texts leaves the category
// texts built in.
TEST(ErrorTexts, TakeTheApplicationsOwnArrays) {
  const TKXReportGeneratorErrorStr errors = {u"first", u"second"};
  const auto error = KXReportGetErrorString(kxrgeRuleOverlaps, nullptr, nullptr, &errors);
  EXPECT_EQ(error.ErrorText, u"second");
  EXPECT_EQ(error.ErrorTypeText, u"Row generation rule error");
}

}  // namespace
}  // namespace quillmark
