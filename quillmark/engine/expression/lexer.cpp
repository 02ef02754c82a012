/*
 * Cuts the text of an expression into tokens, one for each call of GetNextToken. A call skips
 * spaces, lets a fresh TScanner read one token from the rest, and turns the scanned length into
 * positions in the whole text. No state survives the call, so the caller goes on by passing the
 * Next of one token as the next position. Malformed text, such as an unclosed string, comes back
 * as an error code in the token, while a position outside the text throws.
 */
#include "quillmark/engine/expression/lexer.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

struct TOperatorText {
  std::u16string_view Text;
  TKXLexerOperationType Operation;
};

constexpr TOperatorText kOperators[] = {
    {u"==", kxlotEqualStrict},
    {u"<>", kxlotNotEqual},
    {u"!=", kxlotNotEqualStrict},
    {u">=", kxlotGreaterOrEqual},
    {u"<=", kxlotLessOrEqual},
    {u"+", kxlotAddition},
    {u"-", kxlotMinus},
    {u"*", kxlotMultiplication},
    {u"/", kxlotDivision},
    {u"&", kxlotAnd},
    {u"|", kxlotOr},
    {u"!", kxlotNot},
    {u"=", kxlotEqual},
    {u">", kxlotGreater},
    {u"<", kxlotLess},
};

// Matches the whole text rather than a beginning of it, so the order of the table does not matter
// and the caller decides how many characters to try.
std::optional<TKXLexerOperationType> FindOperator(std::u16string_view text) {
  const auto* found = std::ranges::find(kOperators, text, &TOperatorText::Text);
  return found != std::end(kOperators) ? std::optional(found->Operation) : std::nullopt;
}

// A point is not among them, so "Orders.Total" is read as a single name.
constexpr std::u16string_view kIdentifierEnds = u" !\"&'()*+,-/;<=>[]|";

/// For a literal beyond the range of a float: whether it is too large, rather than too small.
bool IsHuge(std::string_view literal) {
  const std::string_view mantissa = literal.substr(0, literal.find_first_of("eE"));
  const std::string_view exponent_text = literal.substr(mantissa.size());
  // Kept as a float because an exponent with many digits would overflow an integer.
  double exponent = 0;
  for (const char c : exponent_text) {
    if (IsDigit(c)) exponent = exponent * 10 + (c - '0');
  }
  if (exponent_text.find('-') != exponent_text.npos) exponent = -exponent;
  const auto point = static_cast<double>(std::min(mantissa.find('.'), mantissa.size()));
  // Only a literal with a digit other than 0 can be out of range, so this search finds one.
  const auto first_digit = static_cast<double>(mantissa.find_first_of("123456789"));
  // This places the first nonzero digit relative to the decimal point. "1e400" gives 1 - 0 + 400 =
  // 401, so it is too large; "0.001e-400" gives 1 - 4 - 400 = -403, so it is too small.
  return point - first_digit + exponent > 0;
}

double ReadFloat(std::u16string_view text) {
  const std::string literal = ToUtf8(text);
  double value = 0;
  const auto result = std::from_chars(literal.data(), literal.data() + literal.size(), value);
  if (result.ec == std::errc()) return value;
  // from_chars reports a number that is too large and one that is too small with the same error,
  // and leaves the value unchanged for both.
  return IsHuge(literal) ? std::numeric_limits<double>::infinity() : 0;
}

/// Reads one token from the start of a text.
class TScanner {
 public:
  explicit TScanner(std::u16string_view text) : text_(text) {}

  TKXToken Read() {
    if (Peek() == 0) return {kxttNothing};
    if (IsDigit(Peek())) return ReadNumber();
    if (Accept(u'(')) return {kxttOpenBracket};
    if (Accept(u')')) return {kxttCloseBracket};
    if (Accept(u',')) return {kxttParamDelimiter};
    if (Accept(u'"')) return ReadString();
    if (Accept(u'\'')) return ReadQuotedIdentifier(u'\'');
    if (Accept(u'[')) return ReadQuotedIdentifier(u']');
    // One character is enough to decide, as every two-character operator begins with a character
    // that is an operator by itself.
    return FindOperator(text_.substr(0, 1)) ? ReadOperator() : ReadIdentifier();
  }

  int Length() const { return static_cast<int>(length_); }

 private:
  // Gives 0 at the end, so callers need no bounds check of their own.
  char16_t Peek() const { return length_ < text_.size() ? text_[length_] : 0; }
  std::u16string_view Scanned() const { return text_.substr(0, length_); }

  bool Accept(char16_t c) {
    if (Peek() != c) return false;
    ++length_;
    return true;
  }

  bool AcceptDigits() {
    const std::size_t start = length_;
    while (IsDigit(Peek())) ++length_;
    return length_ > start;
  }

  TKXToken ReadOperator() {
    const char16_t first = text_[length_++];
    // The longer operator wins: "<=" becomes one token, while "<-" gives "<" and leaves the minus
    // for the next call. At the end of the text the second character is 0, which completes no
    // pair.
    const auto pair = TwoCharOperation(first, Peek());
    if (pair) ++length_;
    return {.TokenType = kxttOperation, .Operation = pair ? *pair : OperationFromChar(first)};
  }

  TKXToken ReadNumber() {
    AcceptDigits();
    const std::u16string_view whole_part = Scanned();
    // In "5." the point is consumed, but without digits after it the number stays whole.
    bool is_float = Accept(u'.') && AcceptDigits();
    if (Accept(u'e') || Accept(u'E')) {
      const bool has_sign = Accept(u'+') || Accept(u'-');
      if (!AcceptDigits() && !has_sign) return {.ErrorCode = kxpecNoExponent};
      is_float = true;
    }
    const std::optional<Variant> whole = is_float ? std::nullopt : DigitsToNumber(whole_part);
    // Whole digits for which DigitsToNumber has no value are read as a float instead.
    return {kxttNumber, whole ? *whole : ReadFloat(Scanned())};
  }

  /// Up to the closing character. A quote, but not a bracket, is doubled to stand for itself.
  std::optional<TKXUnicodeString> ReadUntil(char16_t closing) {
    TKXUnicodeString content;
    while (const char16_t c = Peek()) {
      ++length_;
      // In "a""b" the first quote of the pair is in c and Accept takes the second, so a single
      // quote joins the content. For a bracket the test ends before Accept, and the first "]"
      // closes the name.
      if (c == closing && (closing == u']' || !Accept(closing))) return content;
      content += c;
    }
    return std::nullopt;
  }

  TKXToken ReadString() {
    std::optional<TKXUnicodeString> content = ReadUntil(u'"');
    if (!content) return {.ErrorCode = kxpecUnterminatedString};
    return {kxttString, std::move(*content)};
  }

  TKXToken ReadQuotedIdentifier(char16_t closing) {
    const std::optional<TKXUnicodeString> name = ReadUntil(closing);
    if (!name) return {.ErrorCode = kxpecUnterminatedIdentifier};
    // The added quotes let the parser tell this name from a bare one, so "[sin]" is not mistaken
    // for the built-in function.
    return {kxttIdentifier, u'\'' + *name + u'\''};
  }

  TKXToken ReadIdentifier() {
    ++length_;  // The first character belongs to the name even if it would end one.
    while (Peek() != 0 && kIdentifierEnds.find(Peek()) == kIdentifierEnds.npos) ++length_;
    return {kxttIdentifier, Scanned()};
  }

  std::u16string_view text_;
  std::size_t length_ = 0;
};

}  // namespace

TKXLexerOperationType OperationFromChar(char16_t c) {
  const auto operation = FindOperator({&c, 1});
  if (!operation) throw EKanthexError("Unknown operation");
  return *operation;
}

std::optional<TKXLexerOperationType> TwoCharOperation(char16_t first, char16_t second) {
  const char16_t pair[] = {first, second};
  return FindOperator({pair, 2});
}

TKXToken GetNextToken(std::u16string_view text, int position) {
  if (position < 1 || position > std::ssize(text) + 1) throw EKanthexError("Lexer error");
  const std::size_t blanks_end = std::min(text.find_first_not_of(u' ', position - 1), text.size());
  TScanner scanner(text.substr(blanks_end));
  TKXToken token = scanner.Read();
  token.Start = static_cast<int>(blanks_end) + 1;
  // For "a + 12" at position 4, the token starts at 5, is 2 long, and Next becomes 7, the place
  // right after the text.
  token.Next = scanner.Length() > 0 ? token.Start + scanner.Length() : position;
  return token;
}

}  // namespace quillmark
