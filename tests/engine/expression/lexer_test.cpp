/*
 * Reads single tokens and checks their kind, value and Next, the 1-based position from which the
 * following call goes on. Feeding Next back in walks through a whole text. Errors in the text are
 * returned with the place where reading stopped, while a start position beyond the end throws.
 */
#include "quillmark/engine/expression/lexer.h"

#include <limits>

#include <gtest/gtest.h>

#include "quillmark/platform/runtime/exceptions.h"
#include "tests/support/printers.h"

namespace quillmark {
namespace {

// Names may hold dots, tabs and a closing bracket, and a name in square brackets gives the same
// value as one in single quotes. Numbers take the narrowest type that holds them: 2147483648 needs
// 64 bits and 2^63 becomes a double. A literal too large for a double is no error here but
// infinity.
TEST(Lexer, ReadsOperands) {
  const struct {
    std::u16string_view Text;
    TKXTokenType Type;
    Variant Value;
    int Next;
  } cases[] = {
      {u"   ", kxttNothing, {}, 1},
      {u" a.b:c#d e", kxttIdentifier, u"a.b:c#d", 9},
      {u"a\tb;", kxttIdentifier, u"a\tb", 4},
      {u"]x]", kxttIdentifier, u"]x", 3},
      {u".5", kxttIdentifier, u".5", 3},
      {u"'it''s'+", kxttIdentifier, u"'it's'", 8},
      {u"[first name]]", kxttIdentifier, u"'first name'", 13},
      {uR"("say ""hi""" x)", kxttString, uR"(say "hi")", 13},
      {u"12", kxttNumber, 12, 3},
      {u"12.", kxttNumber, 12, 4},
      {u"1.5.3", kxttNumber, 1.5, 4},
      {u"2.5E-2", kxttNumber, 0.025, 7},
      {u"12.e2", kxttNumber, 1200.0, 6},
      {u"1e3", kxttNumber, 1000.0, 4},
      {u"1e+x", kxttNumber, 1.0, 4},
      {u"2147483648", kxttNumber, 2147483648L, 11},
      {u"9223372036854775808", kxttNumber, 0x1p63, 20},
      {u"0.12345678901234567890", kxttNumber, 0.12345678901234567890, 23},
      {u"1e-99999999999", kxttNumber, 0.0, 15},
      {u"0.1e400", kxttNumber, std::numeric_limits<double>::infinity(), 8},
  };
  for (const auto& [text, type, value, next] : cases) {
    SCOPED_TRACE(ToUtf8(text));
    const TKXToken token = GetNextToken(text, 1);
    EXPECT_EQ(token.ErrorCode, kxpecOK);
    EXPECT_EQ(token.TokenType, type);
    EXPECT_EQ(token.Value, value);
    EXPECT_EQ(token.Next, next);
  }
}

// Any other neighbours stay apart: "=<" gives equal and less, "><" gives greater and less. A space
// also separates, so "! =" is two operations.
TEST(Lexer, JoinsOnlyTheFivePairsOfOperatorCharacters) {
  constexpr std::u16string_view kText = u"<> =< ! = >< >= <= == !=";
  std::vector<TKXLexerOperationType> operations;
  for (TKXToken token = GetNextToken(kText, 1); token.TokenType == kxttOperation;
       token = GetNextToken(kText, token.Next)) {
    operations.push_back(token.Operation);
  }
  EXPECT_EQ(operations, (std::vector{kxlotNotEqual, kxlotEqual, kxlotLess, kxlotNot, kxlotEqual,
                                     kxlotGreater, kxlotLess, kxlotGreaterOrEqual, kxlotLessOrEqual,
                                     kxlotEqualStrict, kxlotNotEqualStrict}));
}

TEST(Lexer, StopsWhereItFindsAnError) {
  const auto error_of = [](std::u16string_view text) {
    const TKXToken token = GetNextToken(text, 1);
    return std::pair(token.ErrorCode, token.Next);
  };
  EXPECT_EQ(error_of(u"1ex"), std::pair(kxpecNoExponent, 3));
  EXPECT_EQ(error_of(u"[abc"), std::pair(kxpecUnterminatedIdentifier, 5));
  // The doubled quote stands for one quote inside the name, so the name never closes and reading
  // ends one past the six characters.
  EXPECT_EQ(error_of(u"'abc''"), std::pair(kxpecUnterminatedIdentifier, 7));
  // The explicit length keeps the zero character in the view. The lexer stops on it at position 3,
  // before the closing quote.
  EXPECT_EQ(error_of({u"\"a\0\"", 4}), std::pair(kxpecUnterminatedString, 3));
  EXPECT_THROW(GetNextToken(u"a", 3), EKanthexError);
  EXPECT_THROW(OperationFromChar(u'^'), EKanthexError);
}

}  // namespace
}  // namespace quillmark
