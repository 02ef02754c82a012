/*
 * Turns the text of an expression into items in postfix order, so that "1 + 2 * 3" becomes 1, 2,
 * 3, "*", "+". Parse draws tokens from the lexer and passes each to Take, which checks it against
 * expected_ and hands it to the method for its kind. Operands go straight to output_, while
 * operators, functions and brackets wait in pending_ until a later token or the end releases them.
 * The first error ends the parse, and the result then holds no items.
 */
#include "quillmark/engine/expression/parser.h"

#include "quillmark/engine/expression/grammar.h"
#include "quillmark/engine/expression/lexer.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/format_text.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

/// By `TKXLexerOperationType`: what an operator means after an operand.
constexpr TKXParserItemType kInfixOperators[] = {
    kxpitAddition,
    kxpitSubtraction,
    kxpitMultiplication,
    kxpitDivision,
    kxpitAnd,
    kxpitOr,
    kxpitNot,
    kxpitEqual,
    kxpitEqualStrict,
    kxpitNotEqual,
    kxpitNotEqualStrict,
    kxpitGreater,
    kxpitLess,
    kxpitGreaterOrEqual,
    kxpitLessOrEqual,
};
// Checks only the number of entries; their order has to follow the lexer's enumeration by hand.
static_assert(std::size(kInfixOperators) == kxlotLessOrEqual + 1);

// Tells what an operator means where an operand is expected. The other operators have no such
// meaning, which TakeOperator reports as a missing operand.
std::optional<TKXParserItemType> PrefixOperator(TKXLexerOperationType operation) {
  if (operation == kxlotAddition) return kxpitPlus;
  if (operation == kxlotMinus) return kxpitMinus;
  if (operation == kxlotNot) return kxpitNot;
  return std::nullopt;
}

std::u16string_view Unquoted(std::u16string_view name) {
  // Takes off the outer quotes only. A name that starts with a quote came from the lexer with one
  // at each end, so its size is at least 2.
  return name.starts_with(u'\'') ? name.substr(1, name.size() - 2) : name;
}

/// An operator-precedence parser. It does not recurse, so no nesting can exhaust the call stack.
class TParser {
 public:
  // Keeps a reference to the callback, which must outlive the parser. The state is never reset, so
  // each text needs a parser of its own.
  explicit TParser(const TKXIsFunctionNameEvent& is_function_name)
      : is_function_name_(is_function_name) {}

  TKXParsedExpression Parse(std::u16string_view text) {
    TKXToken token = GetNextToken(text, 1);
    if (IsEnd(token)) return Failure(kxpecEmptyExpression, token.Start);
    for (; !IsEnd(token); token = GetNextToken(text, token.Next)) {
      if (const auto error = Take(token); error != kxpecOK) return Failure(error, token.Start);
    }

    if (expected_ == kCallBracket) return Failure(kxpecFunRequiresBracket, token.Start);
    if (expected_ != kOperator) return Failure(kxpecOperandExpected, token.Start);
    EmitUpToBracket();
    // What is left on top is the innermost bracket still open. For "(1 + (2" the position reported
    // is 6.
    if (!pending_.empty()) return Failure(kxpecUnmatchedOpenBracket, pending_.back().Position);
    return {std::move(output_), kxpecOK, token.Start};
  }

 private:
  enum TExpected : std::uint8_t {
    kOperand,
    kOperator,      // Or a comma, a closing bracket, the end.
    kCallBracket,   // After the name of a function.
    kEmptyCallEnd,  // After the opening bracket of a function without arguments.
  };

  static bool IsEnd(const TKXToken& token) {
    // An error token also has the type kxttNothing, so the type alone would make a lexer error
    // look like the end.
    return token.TokenType == kxttNothing && token.ErrorCode == kxpecOK;
  }

  static TKXParsedExpression Failure(TKXParserErrorCode error, int position) {
    return {{}, error, position};
  }

  TKXParserErrorCode Take(const TKXToken& token) {
    const TKXTokenType type = token.TokenType;
    if (token.ErrorCode != kxpecOK) return token.ErrorCode;
    // These two states allow a single kind of token, so they are settled before the switch: "sin +
    // 1" lacks its bracket, and "pi(1)" has an argument too many. The methods below then need to
    // tell only an expected operand from an expected operator.
    if (expected_ == kCallBracket && type != kxttOpenBracket) return kxpecFunRequiresBracket;
    if (expected_ == kEmptyCallEnd && type != kxttCloseBracket) return kxpecWrongArgumentCount;
    switch (type) {
      case kxttOperation:
        return TakeOperator(token);
      case kxttOpenBracket:
        return TakeOpenBracket(token);
      case kxttCloseBracket:
        return TakeCloseBracket();
      case kxttParamDelimiter:
        return TakeComma(token);
      default:
        return TakeOperand(token);
    }
  }

  TKXParserErrorCode TakeOperand(const TKXToken& token) {
    if (expected_ == kOperator) return kxpecBinaryOperationExpected;
    if (token.TokenType != kxttIdentifier) {
      output_.push_back({kxpitValue, token.Start, 0, token.Value});
    } else if (std::optional<TKXExpressionItem> function = AsFunction(token)) {
      return BeginCall(std::move(*function));
    } else {
      output_.push_back({kxpitVariable, token.Start, 0, Unquoted(token.Value.Text())});
    }
    expected_ = kOperator;
    return kxpecOK;
  }

  std::optional<TKXExpressionItem> AsFunction(const TKXToken& token) const {
    const TKXUnicodeString& name = token.Value.Text();
    // Built-in names are looked up first, so the callback cannot redefine them.
    if (const auto type = FindBuiltInFunction(name)) {
      return TKXExpressionItem{*type, token.Start, OpInfo(*type).Operands};
    }
    const std::optional<int> count = is_function_name_ ? is_function_name_(name) : std::nullopt;
    if (!count) return std::nullopt;
    // The count comes from the callback and not from the text, so a bad one throws instead of
    // becoming a parser error.
    if (*count < 0 || *count > kMaxFunctionArguments) {
      throw EKanthexError(KXFormatW(u"The function %s must have 0 to %d arguments, not %d",
                                    {name, kMaxFunctionArguments, *count}));
    }
    return TKXExpressionItem{kxpitFunction, token.Start, *count, name};
  }

  TKXParserErrorCode BeginCall(TKXExpressionItem function) {
    // Tested before the push, so exactly kMaxNestedFunctionCalls calls may be open at once.
    // Brackets that only group are not counted.
    if (std::ssize(arguments_left_) == kMaxNestedFunctionCalls)
      return kxpecTooManyNestedFunctionCalls;
    arguments_left_.push_back(function.Operands);
    pending_.push_back(std::move(function));
    expected_ = kCallBracket;
    return kxpecOK;
  }

  TKXParserErrorCode TakeOperator(const TKXToken& token) {
    const bool is_infix = expected_ == kOperator;
    const auto type = is_infix ? kInfixOperators[token.Operation] : PrefixOperator(token.Operation);
    if (!type) return kxpecOperandExpected;
    const TKXOperationInfo info = OpInfo(*type);
    // Releasing operators of equal priority groups from the left: in "2 - 3 - 4" the second minus
    // first emits the earlier one, giving 2, 3, "-", 4, "-". A prefix operator releases nothing,
    // because in "2 * -3" the product still waits for its right operand.
    if (is_infix) EmitFromPriority(info.RightAssoc ? info.Priority + 1 : info.Priority);
    pending_.push_back({*type, token.Start, info.Operands});
    expected_ = kOperand;
    return kxpecOK;
  }

  TKXParserErrorCode TakeOpenBracket(const TKXToken& token) {
    if (expected_ == kOperator) return kxpecBinaryOperationExpected;
    pending_.push_back({kxpitOpeningBracket, token.Start});
    // Reading arguments_left_ relies on the test before it: only after a function's name is its
    // last entry sure to belong to this bracket.
    expected_ = expected_ == kCallBracket && arguments_left_.back() == 0 ? kEmptyCallEnd : kOperand;
    return kxpecOK;
  }

  TKXParserErrorCode TakeCloseBracket() {
    if (expected_ == kOperand) return kxpecOperandExpected;
    EmitUpToBracket();
    if (pending_.empty()) return kxpecUnmatchedCloseBracket;
    // Has to be asked before the bracket is removed, since the answer depends on the item below
    // it.
    const bool ends_call = BracketBelongsToCall();
    pending_.pop_back();
    if (ends_call) {
      // The argument just read is still counted, so 1 is right for a complete call and 0 for one
      // without arguments. "if(a, b)" arrives here with 2 and is refused.
      if (arguments_left_.back() > 1) return kxpecWrongArgumentCount;
      arguments_left_.pop_back();
      // With its bracket gone, the function is on top and follows its arguments into the output.
      EmitTop();
    }
    expected_ = kOperator;
    return kxpecOK;
  }

  TKXParserErrorCode TakeComma(const TKXToken& token) {
    if (expected_ == kOperand) return kxpecOperandExpected;
    EmitUpToBracket();
    // Must come before the count is touched: outside a call arguments_left_ may be empty, or its
    // last entry may belong to an outer call.
    if (!BracketBelongsToCall()) return kxpecUnexpectedArgDelimiter;
    // The count reaches 0 when a comma follows the last argument: "sin(1, 2)" fails at the comma,
    // while "minval(1, 2)" goes from 2 to 1.
    if (--arguments_left_.back() == 0) return kxpecWrongArgumentCount;
    output_.push_back({kxpitArgSep, token.Start});
    expected_ = kOperand;
    return kxpecOK;
  }

  /// Asks about the opening bracket on top of the pending items.
  bool BracketBelongsToCall() const {
    // Nothing but a bracket may follow a function's name, so a call's bracket lies right above its
    // function. In "sin((1, 2))" the item below the inner bracket is another bracket, so that
    // comma belongs to no call.
    return pending_.size() >= 2 && IsFunctionItem(pending_[pending_.size() - 2].Type);
  }

  void EmitTop() {
    output_.push_back(std::move(pending_.back()));
    pending_.pop_back();
  }

  void EmitFromPriority(int priority) {
    while (!pending_.empty() && OpInfo(pending_.back().Type).Priority >= priority) EmitTop();
  }

  // An opening bracket has priority 0, so this releases everything above the nearest one and stops
  // there, or empties the list if there is none.
  void EmitUpToBracket() { EmitFromPriority(OpInfo(kxpitOpeningBracket).Priority + 1); }

  const TKXIsFunctionNameEvent& is_function_name_;
  TKXExpressionItemList output_;
  TKXExpressionItemList pending_;    // Operators, functions and brackets that wait for operands.
  std::vector<int> arguments_left_;  // For each open call, counting the argument being read.
  TExpected expected_ = kOperand;
};

}  // namespace

TKXParsedExpression ParseExpression(std::u16string_view text,
                                    const TKXIsFunctionNameEvent& is_function_name) {
  return TParser(is_function_name).Parse(text);
}

}  // namespace quillmark
