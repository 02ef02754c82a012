/*
 * Checks the parser without evaluating anything: the postfix order of the items it produces, and
 * the code and 1-based position of the first error. A callback tells which names are functions and
 * how many arguments they take; other names become variables. Wrong text is reported in the
 * result, but a callback that declares too many arguments throws.
 */
#include "quillmark/engine/expression/parser.h"

#include <gtest/gtest.h>

#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

std::optional<int> DeclareF(std::u16string_view name) {
  return name == u"f" ? std::optional(1) : std::nullopt;
}

// Keeps the item types alone and ignores the error code, so it suits valid texts.
std::vector<TKXParserItemType> Postfix(std::u16string_view text) {
  std::vector<TKXParserItemType> types;
  for (const auto& item : ParseExpression(text, DeclareF).Items) types.push_back(item.Type);
  return types;
}

// An operator follows its operands, and a separator item follows each argument but the last. Less
// and equal have the same rank and group from the left. Built-in names ignore case, and a name in
// brackets or quotes is a variable even if a function is called so: 'f' inside f('f').
TEST(Parser, GivesPostfixOrder) {
  using std::vector;
  constexpr auto kName = kxpitVariable;
  EXPECT_EQ(Postfix(u"maxval(a + 1, b)"),
            (vector{kName, kxpitValue, kxpitAddition, kxpitArgSep, kName, kxpitMax}));
  EXPECT_EQ(Postfix(u"-a * b"), (vector{kName, kxpitMinus, kName, kxpitMultiplication}));
  EXPECT_EQ(Postfix(u"a < b = c"), (vector{kName, kName, kxpitLess, kName, kxpitEqual}));
  EXPECT_EQ(Postfix(u"a | !b & c"), (vector{kName, kName, kxpitNot, kName, kxpitAnd, kxpitOr}));
  EXPECT_EQ(Postfix(u"SIN([sin]) + f('f')"),
            (vector{kName, kxpitSin, kName, kxpitFunction, kxpitAddition}));
}

// Too few arguments are noticed at the closing bracket, too many at the comma that starts the
// extra one. An undeclared name is a variable, so "unknown(1)" fails at its bracket, where an
// operator should stand. Built-in calls count towards the nesting limit too: abs is the tenth open
// call and the f at position 23 the eleventh.
TEST(Parser, ReportsTheFirstErrorAndItsPosition) {
  const struct {
    std::u16string_view Text;
    TKXParserErrorCode Error;
    int Position;
  } cases[] = {
      {u"", kxpecEmptyExpression, 1},
      {u"  ", kxpecEmptyExpression, 3},
      {u"1 + ", kxpecOperandExpected, 5},
      {u"* 2", kxpecOperandExpected, 1},
      {u"sin()", kxpecOperandExpected, 5},
      {u"maxval(1,)", kxpecOperandExpected, 10},
      {u"maxval(,1)", kxpecOperandExpected, 8},
      {u"pi(", kxpecOperandExpected, 4},
      {u"1 2", kxpecBinaryOperationExpected, 3},
      {u"unknown(1)", kxpecBinaryOperationExpected, 8},
      {u"pi", kxpecFunRequiresBracket, 3},
      {u"f + 1", kxpecFunRequiresBracket, 3},
      {u"pi(1)", kxpecWrongArgumentCount, 4},
      {u"maxval(1)", kxpecWrongArgumentCount, 9},
      {u"maxval(1,2,3)", kxpecWrongArgumentCount, 11},
      {u"1 + (2 * (3)", kxpecUnmatchedOpenBracket, 5},
      {u"1)", kxpecUnmatchedCloseBracket, 2},
      {u"1, 2", kxpecUnexpectedArgDelimiter, 2},
      {u"maxval((1, 2), 3)", kxpecUnexpectedArgDelimiter, 10},
      {u"1 + 2ex", kxpecNoExponent, 5},
      {u" \"abc", kxpecUnterminatedString, 2},
      {u"f(f(f(f(f(f(f(f(f(abs(f(1)))))))))))", kxpecTooManyNestedFunctionCalls, 23},
  };
  for (const auto& [text, error, position] : cases) {
    const TKXParsedExpression parsed = ParseExpression(text, DeclareF);
    EXPECT_EQ(std::pair(parsed.ErrorCode, parsed.CharIndex), std::pair(error, position))
        << ToUtf8(text);
  }
  // A closed call frees its level, so f(2) may stand as deep as f(1) before it.
  EXPECT_EQ(ParseExpression(u"f(f(f(f(f(f(f(f(f(f(1) + f(2))))))))))", DeclareF).ErrorCode,
            kxpecOK);
}

// Nine arguments are the most a callback may declare. The declared number alone causes the
// exception, as the text passes just one. Without a callback, f is an ordinary variable.
TEST(Parser, ThrowsWhenACallbackDeclaresTooManyArguments) {
  EXPECT_EQ(ParseExpression(u"f(1,2,3,4,5,6,7,8,9)", [](auto) { return 9; }).ErrorCode, kxpecOK);
  EXPECT_THROW(ParseExpression(u"f(1)", [](auto) { return 10; }), EKanthexError);
  EXPECT_EQ(ParseExpression(u"f", nullptr).ErrorCode, kxpecOK);
}

}  // namespace
}  // namespace quillmark
