/*
 * Evaluates the text functions of expressions. The item type picks the work, operands are read by
 * index from 0, and TOutcome carries back either a value or an error code. Counts are checked
 * before the text is cut or repeated, so a bad one ends in an error code.
 */
#include <algorithm>

#include "quillmark/engine/expression/operations.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

TKXUnicodeString UpperFirst(TKXUnicodeString text) {
  // A surrogate pair must reach the case conversion whole. On empty text the length of 1 is cut to
  // nothing.
  const std::size_t length = StartsWithSurrogatePair(text) ? 2 : 1;
  return text.replace(0, length, KXUpperCaseW(text.substr(0, length)));
}

TOutcome Repeat(const TKXUnicodeString& text, std::int64_t count) {
  if (text.empty()) return text;
  // Dividing the limit avoids overflow in size times count: with a limit of 10 and 3 units of
  // text, counts up to 3 pass. Empty text must have left already, or this would divide by zero.
  if (count > kMaxRepeatLength / std::ssize(text)) return kxreeArgumentOutOfRange;
  TKXUnicodeString result;
  result.reserve(text.size() * count);
  for (std::int64_t i = 0; i < count; ++i) result += text;
  return result;
}

TOutcome FunctionOfTextAndCount(TKXParserItemType type, const TOperands& operands) {
  const std::optional<std::int64_t> count = operands.Integer(1);
  if (!count) return kxreeWrongArgumentType;
  if (*count < 0) return kxreeArgumentOutOfRange;
  const TKXUnicodeString text = operands.Text(0);
  if (type == kxpitRepeat) return Repeat(text, *count);
  // The cap keeps the start of a right-hand part from wrapping below zero: 2 of 5 units start at
  // 3, and a count of 9 takes all 5.
  const auto length = std::min<std::size_t>(*count, text.size());
  return text.substr(type == kxpitLeft ? 0 : text.size() - length, length);
}

TOutcome Substring(const TOperands& operands) {
  const std::optional<std::int64_t> start = operands.Integer(1);
  const std::optional<std::int64_t> count = operands.Integer(2);
  if (!start || !count) return kxreeWrongOperandType;
  if (*count < 0) return kxreeArgumentOutOfRange;
  const TKXUnicodeString text = operands.Text(0);
  // Positions count from 1. A start of 0 or less becomes 1 without shortening the count, and size
  // + 1 is still a valid start that gives empty text.
  return text.substr(std::clamp<std::int64_t>(*start, 1, std::ssize(text) + 1) - 1, *count);
}

TOutcome ToNumber(const TOperands& operands) {
  const std::optional<Variant> number = operands.Number(0);
  if (!number) return kxreeWrongArgumentType;
  return *number;
}

}  // namespace

TOutcome CalcTextFunction(TKXParserItemType type, const TOperands& operands) {
  switch (type) {
    case kxpitUpper:
      return KXUpperCaseW(operands.Text(0));
    case kxpitLower:
      return KXLowerCaseW(operands.Text(0));
    case kxpitUpperFirst:
      return UpperFirst(operands.Text(0));
    case kxpitTrim:
      return Trim(operands.Text(0));
    case kxpitLTrim:
      return TrimLeft(operands.Text(0));
    case kxpitRTrim:
      return TrimRight(operands.Text(0));
    case kxpitLen:
      // Counts UTF-16 units, so a surrogate pair counts as 2.
      return static_cast<std::int32_t>(operands.Text(0).size());
    case kxpitLeft:
    case kxpitRight:
    case kxpitRepeat:
      return FunctionOfTextAndCount(type, operands);
    case kxpitSubstring:
      return Substring(operands);
    case kxpitToNumber:
      return ToNumber(operands);
    case kxpitToText:
      return operands.Text(0);
    default:
      return kxreeUnknownOperation;
  }
}

}  // namespace quillmark
