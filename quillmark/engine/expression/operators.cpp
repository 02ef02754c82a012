/*
 * Computes the operators and the built-in functions that choose between values. CalcOperator maps
 * an item type to a helper, and the helpers read their operands through TOperands, which converts
 * them to numbers, texts or truth values. An operand that cannot be converted ends the operation
 * with an error code. Comparisons all go through Compare, which minval and maxval use too, so they
 * order values just as "<=" and ">" do.
 */
#include <array>
#include <cmath>
#include <functional>

#include "quillmark/engine/core/query_processor.h"
#include "quillmark/engine/core/types.h"
#include "quillmark/engine/expression/operations.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

// Two numbers go to the operation directly; otherwise both operands are converted first, and it
// runs only if both conversions succeed.
TOutcome Arithmetic(const TOperands& operands, auto operation) {
  if (operands[0].IsNumber() && operands[1].IsNumber()) return operation(operands[0], operands[1]);
  const std::optional<Variant> a = operands.Number(0);
  const std::optional<Variant> b = operands.Number(1);
  if (!a || !b) return kxreeWrongOperandType;
  return operation(*a, *b);
}

/// Refuses a text that would be too long before making it, and copies each operand once.
TOutcome Join(const TOperands& operands) {
  // Holds the text of each operand that is not a string. The views below point into it, so it has
  // to live until the texts are joined.
  std::array<TKXUnicodeString, 2> converted;
  std::array<std::u16string_view, 2> texts;
  for (const int i : {0, 1}) {
    texts[i] = operands[i].IsString() ? operands[i].Text() : (converted[i] = operands.Text(i));
  }
  if (texts[0].size() + texts[1].size() > kMaxExpressionCharacters) return kxreeNumOverflow;
  TKXUnicodeString joined;
  joined.reserve(texts[0].size() + texts[1].size());
  joined.append(texts[0]).append(texts[1]);
  return joined;
}

// One string is enough to make this a joining of texts: "1" + 2 is the text 12, not the number 3.
// As sums group from the left, 1 + 2 + "a" adds first and gives 3a.
TOutcome Add(const TOperands& operands) {
  if (operands[0].IsString() || operands[1].IsString()) return Join(operands);
  return Arithmetic(operands, std::plus());
}

TOutcome Divide(const Variant& dividend, const Variant& divisor) {
  // A divisor within the tolerance counts as zero, not just an exact 0.
  if (std::abs(divisor.ToDouble()) <= kFloatTolerance) return kxreeDivisionByZero;
  // The quotient is a float even for two integers, so 7 / 2 is 3.5.
  const double quotient = dividend.ToDouble() / divisor.ToDouble();
  if (!std::isfinite(quotient)) return kxreeDivisionByZero;
  return quotient;
}

// A plus is not without effect: it also converts its operand to a number, and fails if that cannot
// be done.
TOutcome ApplySign(TKXParserItemType sign, const TOperands& operands) {
  const std::optional<Variant> number = operands.Number(0);
  if (!number) return kxreeWrongOperandType;
  return sign == kxpitMinus ? -*number : *number;
}

// Both truth values are needed even when one would settle the result, so an operand without a
// truth value is an error on either side.
TOutcome Logical(const TOperands& operands, auto operation) {
  const std::optional<bool> a = operands.Truth(0);
  const std::optional<bool> b = operands.Truth(1);
  if (!a || !b) return kxreeWrongOperandType;
  return operation(*a, *b);
}

TOutcome LogicalNot(const TOperands& operands) {
  const std::optional<bool> truth = operands.Truth(0);
  if (!truth) return kxreeWrongOperandType;
  return !*truth;
}

// Translates an order below, equal to or above zero into the answer of one operator. An operation
// that the switch does not name never holds.
bool Holds(TKXCompareOperation operation, int order) {
  switch (operation) {
    case kxcpEqual:
      return order == 0;
    case kxcpNotEqual:
      return order != 0;
    case kxcpLess:
      return order < 0;
    case kxcpLessOrEqual:
      return order <= 0;
    case kxcpGreater:
      return order > 0;
    case kxcpGreaterOrEqual:
      return order >= 0;
  }
  return false;
}

TOutcome Compare(const TOperands& operands, TKXCompareOperation operation) {
  const auto compare = [operation](const Variant& a, const Variant& b) -> TOutcome {
    const std::optional<int> order = TKXReportQueryProcessor::CompareVariantsEx(a, b, false);
    if (!order) return kxreeCompareMismatchedOperands;
    return Holds(operation, *order);
  };
  const Variant& a = operands[0];
  const Variant& b = operands[1];
  // Has to come first, so that a null is compared as it is and never goes through the conversions
  // below.
  if (VarIsClearOrNull(a) || VarIsClearOrNull(b)) return compare(a, b);

  // One boolean makes this a comparison of truth values, so the other operand needs a truth value
  // too. This precedes the test for text and numbers, which would not match a boolean.
  if (a.IsBoolean() || b.IsBoolean()) {
    const std::optional<bool> truth_a = a.IsBoolean() ? a.ToBoolean() : operands.Truth(0);
    const std::optional<bool> truth_b = b.IsBoolean() ? b.ToBoolean() : operands.Truth(1);
    if (!truth_a || !truth_b) return kxreeCompareMismatchedOperands;
    return compare(*truth_a, *truth_b);
  }
  // A text next to a number is compared as a number: "10" > 9 compares 10 with 9. Two texts skip
  // this branch and are compared as texts.
  if ((a.IsString() && b.IsNumber()) || (a.IsNumber() && b.IsString())) {
    const std::optional<Variant> number_a = operands.Number(0);
    const std::optional<Variant> number_b = operands.Number(1);
    if (!number_a || !number_b) return kxreeWrongArgumentType;
    return compare(*number_a, *number_b);
  }
  return compare(a, b);
}

/// The first operand if the comparison holds, else the second.
TOutcome Pick(const TOperands& operands, TKXCompareOperation operation) {
  const TOutcome holds = Compare(operands, operation);
  if (holds.Error != kxreeOK) return holds.Error;
  // The chosen operand is returned as it came, without the conversion made for comparing. On a
  // tie, minval asks for "<=" and gives the first operand, while maxval asks for ">" and gives the
  // second.
  return operands[holds.Value.ToBoolean() ? 0 : 1];
}

TOutcome If(const TOperands& operands) {
  const std::optional<bool> condition = operands.Truth(0);
  if (!condition) return kxreeWrongArgumentType;
  // Operand 1 is the value for a true condition and operand 2 the one for a false condition. Both
  // were computed before this choice.
  return operands[*condition ? 1 : 2];
}

}  // namespace

// The caller must pass as many operands as OpInfo gives for the type, because the helpers index
// them without a check.
TOutcome CalcOperator(TKXParserItemType type, const TOperands& operands) {
  switch (type) {
    case kxpitAddition:
      return Add(operands);
    case kxpitSubtraction:
      return Arithmetic(operands, std::minus());
    case kxpitMultiplication:
      return Arithmetic(operands, std::multiplies());
    case kxpitDivision:
      return Arithmetic(operands, Divide);
    case kxpitMinus:
    case kxpitPlus:
      return ApplySign(type, operands);
    case kxpitAnd:
      return Logical(operands, std::logical_and());
    case kxpitOr:
      return Logical(operands, std::logical_or());
    case kxpitNot:
      return LogicalNot(operands);
    case kxpitEqual:
    // Both spellings share one comparison, including the conversions it makes.
    case kxpitEqualStrict:
      return Compare(operands, kxcpEqual);
    case kxpitNotEqual:
    case kxpitNotEqualStrict:
      return Compare(operands, kxcpNotEqual);
    case kxpitGreater:
      return Compare(operands, kxcpGreater);
    case kxpitLess:
      return Compare(operands, kxcpLess);
    case kxpitGreaterOrEqual:
      return Compare(operands, kxcpGreaterOrEqual);
    case kxpitLessOrEqual:
      return Compare(operands, kxcpLessOrEqual);
    case kxpitMin:
      return Pick(operands, kxcpLessOrEqual);
    case kxpitMax:
      return Pick(operands, kxcpGreater);
    case kxpitIf:
      return If(operands);
    case kxpitTrue:
      return true;
    case kxpitFalse:
      return false;
    default:
      return kxreeUnknownOperation;
  }
}

}  // namespace quillmark
