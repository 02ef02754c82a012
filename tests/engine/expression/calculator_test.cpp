/*
 * Exercises the calculator as a whole: its cache of parsed texts, the error state it leaves
 * behind, and callbacks that call it again while it runs. Most tests share a fixture whose eval
 * function re-enters the same calculator, so values and error codes of an outer run must outlive
 * the inner ones. The later tests put deep, random and extreme input through the parser and the
 * evaluator.
 */
#include <cmath>
#include <random>

#include "quillmark/engine/expression/grammar.h"
#include "tests/engine/expression/test_calculator.h"

namespace quillmark {
namespace {

class Calculator : public testing::Test {
 protected:
  TTestCalculator test_;
  // Refers into test_, which therefore has to be declared first.
  TKXExpressionCalculator& calculator_ = test_.Calculator;
};

// The second pass must give the same codes and position without parsing again, so the two names
// are looked up once each. Upper-case NULL is a different text and a different name, and the
// test's Identifier does not know it.
TEST_F(Calculator, ParsesEachTextOnceAndRemembersItsError) {
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(calculator_.Execute(u"null + 1"), Variant(1));
    EXPECT_EQ(calculator_.ParserErrorCode(), kxpecOK);
    EXPECT_NE(calculator_.LastExpression(), nullptr);

    EXPECT_FALSE(calculator_.Execute(u"null 1"));
    EXPECT_EQ(calculator_.GeneratorErrorCode(), kxrExpressionParserError);
    EXPECT_EQ(calculator_.ParserErrorCode(), kxpecBinaryOperationExpected);
    EXPECT_EQ(calculator_.CharIndex(), 6);
    EXPECT_EQ(calculator_.LastExpression(), nullptr);
  }
  EXPECT_EQ(test_.NamesParsed, 2);
  EXPECT_FALSE(calculator_.Execute(u"NULL + 1"));
}

// The codes narrow down level by level: evaluation failed, then an unknown name, then the
// callback's own code. Position 8 is the opening bracket of the name.
TEST_F(Calculator, TellsWhichCallbackFailed) {
  EXPECT_FALSE(calculator_.Execute(u"null + [no such]"));
  EXPECT_EQ(calculator_.GeneratorErrorCode(), kxrExpressionEvaluationError);
  EXPECT_EQ(calculator_.EvaluatorErrorCode(), kxreeUnknownVariableOrFunctionError);
  EXPECT_EQ(calculator_.IdentifierErrorCode(), kxrgeVariableUnknown);
  EXPECT_EQ(calculator_.LastIdentifier(), u"no such");
  EXPECT_EQ(calculator_.CharIndex(), 8);

  EXPECT_FALSE(calculator_.Execute(u"1 + fail()"));
  EXPECT_EQ(calculator_.IdentifierErrorCode(), kxrgeFuncBadParam);
  EXPECT_EQ(calculator_.LastIdentifier(), u"fail");
}

// The inner eval gives "7" + "8" = "78", the five waiting 2s go in front and "b" behind, and the
// outer 1 and 3 complete "12222278b3". Operands of the outer run must survive while the inner one
// works.
TEST_F(Calculator, ACallbackMayEvaluateWithTheSameCalculator) {
  EXPECT_EQ(calculator_.Execute(uR"x(1 + eval("2+(2+(2+(2+(2+eval(""7"", 8)))))", "b") + 3)x"),
            Variant(u"12222278b3"));
  // The nested text does not parse, but the outer one succeeds, so the final codes are those of
  // the outer run.
  EXPECT_EQ(calculator_.Execute(uR"(eval("1 +", "!"))"), Variant(u"?!"));
  EXPECT_EQ(calculator_.ParserErrorCode(), kxpecOK);

  EXPECT_FALSE(calculator_.Execute(uR"(eval("(", "") * 2)"));
  EXPECT_EQ(calculator_.GeneratorErrorCode(), kxrExpressionEvaluationError);
  EXPECT_EQ(calculator_.EvaluatorErrorCode(), kxreeWrongOperandType);
  // Position 15 is the "*" of the outer text, not a place in the nested one.
  EXPECT_EQ(calculator_.CharIndex(), 15);
}

TEST_F(Calculator, DescribesANestedFailureWhileItsCallerRuns) {
  EXPECT_EQ(calculator_.Execute(uR"(eval("2 * [nope]", "") + eval("1 +", ""))"), Variant(u"??"));
  EXPECT_EQ(test_.NestedErrors,
            (std::vector<std::string>{R"(unknown variable nope in "2 * [nope]" at position 5)",
                                      R"(Expected operand in "1 +" at position 4)"}));
  EXPECT_EQ(calculator_.ParserErrorCode(), kxpecOK);
  EXPECT_EQ(calculator_.EvaluatorErrorCode(), kxreeOK);
  EXPECT_NE(calculator_.LastExpression(), nullptr);
}

// Here eval gets a number where it asks for text, and the exception leaves Execute half way. The
// next call must start afresh.
TEST_F(Calculator, SurvivesAnExceptionInACallback) {
  EXPECT_ANY_THROW(calculator_.Execute(u"1 + eval(2, 3)"));
  EXPECT_EQ(calculator_.Execute(u"4"), Variant(4));
}

TEST_F(Calculator, DeepNestingNeedsNoCallStack) {
  TKXUnicodeString text;
  for (int i = 0; i < 100'000; ++i) text += u"-(";
  // An even number of minus signs cancels out, leaving 1. A parser or evaluator that recursed once
  // per bracket could exhaust the call stack here.
  EXPECT_EQ(calculator_.Execute(text + u"1" + TKXUnicodeString(100'000, u')')), Variant(1));
}

TEST_F(Calculator, AnyTextGivesAValueOrAnErrorWithAPosition) {
  const std::u16string_view pieces[] = {u"(", u")",   u")",     u",",      u"-",       u"!",  u"*",
                                        u"<", u"1",   u"1e308", u"lowest", u"no_date", u"\"", u"[",
                                        u" ", u"pi(", u"abs(",  u"mod(",   u"if("};
  // The default seed makes the sequence the same in each run, so a failure can be repeated.
  std::minstd_rand random;
  for (int i = 0; i < 20'000; ++i) {
    TKXUnicodeString text;
    for (int n = 1 + i % 7; n > 0; --n) text += pieces[random() % std::size(pieces)];
    if (calculator_.Execute(text)) continue;
    ASSERT_GE(calculator_.CharIndex(), 1) << ToUtf8(text);
    // An error at the end of the text is reported one past its last character.
    ASSERT_LE(calculator_.CharIndex(), std::ssize(text) + 1) << ToUtf8(text);
  }
}

TEST(Evaluator, EveryOperationTakesExtremeOperands) {
  struct TAlwaysTrue final : IKXTruthValues {
    std::optional<bool> EvaluateVariant(const Variant&) const override { return true; }
  } truth;
  TKXExpressionEvaluator evaluator(truth);
  using Limits = std::numeric_limits<std::int64_t>;
  const Variant extremes[] = {Null,          -1,       2,    Limits::min(),
                              Limits::max(), -1.7e308, u"x", TDateTime{1e300}};
  for (int i = kxpitAddition; i <= kxpitFalse; ++i) {
    const auto type = static_cast<TKXParserItemType>(i);
    const int operands = OpInfo(type).Operands;
    // Each choice is read as a number in base 8, one digit per operand: with two operands, choice
    // 10 has the digits 2 and 1 and picks extremes[2] and extremes[1]. An operation without
    // operands runs once.
    for (int choice = 0; choice < std::pow(std::size(extremes), operands); ++choice) {
      TKXExpressionItemList items;
      for (int n = 0, rest = choice; n < operands; ++n, rest /= std::ssize(extremes)) {
        items.push_back({.Value = extremes[rest % std::size(extremes)]});
      }
      items.push_back({.Type = type, .Operands = operands});
      // Extreme values may well cause an error, but not one of the codes from kxreeOperandNeeded
      // on.
      ASSERT_LT(evaluator.Execute(items).ErrorCode, kxreeOperandNeeded) << "item type " << i;
    }
  }
}

}  // namespace
}  // namespace quillmark
