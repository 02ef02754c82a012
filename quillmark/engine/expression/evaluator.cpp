/*
 * Runs a parsed expression as a stack program: the items come in postfix order, and each takes its
 * operands from the top of the stack and leaves one value there. `Run` drives the loop and checks
 * each new value, and `Step` executes one item. Built-in operations go through `Dispatch`, while
 * variables and declared functions go to the callbacks. The first error ends the run.
 */
#include "quillmark/engine/expression/evaluator.h"

#include <cmath>

#include "quillmark/engine/expression/operations.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

TOutcome Dispatch(TKXParserItemType type, const TOperands& operands) {
  // The ranges rely on the order of `TKXParserItemType`, so a new function must be declared within
  // the range of its family. `kxpitMin` and `kxpitMax` are picked out first, so that no later
  // range can claim them.
  if (type < kxpitSin || type == kxpitMin || type == kxpitMax || type >= kxpitIf) {
    return CalcOperator(type, operands);
  }
  if (type <= kxpitSqrt) return CalcMathFunction(type, operands);
  if (type <= kxpitLen) return CalcTextFunction(type, operands);
  return CalcDateFunction(type, operands);
}

TOutcome Calculate(TKXParserItemType type, const TOperands& operands) {
  try {
    return Dispatch(type, operands);
  } catch (const EOverflow&) {
    // Only an overflow becomes an error code; any other exception passes through to the caller of
    // `Execute`.
    return kxreeNumOverflow;
  }
}

std::size_t TextLength(std::span<const Variant> values) {
  std::size_t length = 0;
  for (const Variant& value : values) {
    if (value.IsString()) length += value.Text().size();
  }
  return length;
}

/// One check serves literals, data and results: no operation sees or yields a non-finite value or
/// too long a text, and texts cannot pile up. `held` counts the characters of the texts on the
/// stack, `value` among them.
TKXReportEvaluatorErrorCode CheckValue(const Variant& value, std::size_t& held) {
  if (value.IsFloat()) return std::isfinite(value.ToDouble()) ? kxreeOK : kxreeNumOverflow;
  if (!value.IsString()) return kxreeOK;
  held += value.Text().size();
  const bool fits =
      value.Text().size() <= kMaxExpressionCharacters && held <= kMaxHeldExpressionCharacters;
  return fits ? kxreeOK : kxreeNumOverflow;
}

}  // namespace

TKXEvaluation TKXExpressionEvaluator::Execute(const TKXExpressionItemList& expression) {
  TValueStack stack;
  if (!spare_stacks_.empty()) {
    stack = std::move(spare_stacks_.back());
    spare_stacks_.pop_back();
  }
  TKXEvaluation result;
  Run(expression, stack, result);
  // Clearing keeps the capacity for the next evaluation. If a callback throws, this is not
  // reached: the borrowed stack is destroyed, and a later call makes a new one when no spare is
  // left.
  stack.clear();
  spare_stacks_.push_back(std::move(stack));
  return result;
}

void TKXExpressionEvaluator::Run(const TKXExpressionItemList& expression, TValueStack& stack,
                                 TKXEvaluation& result) {
  std::size_t held = 0;
  for (const TKXExpressionItem& item : expression) {
    if (item.Type == kxpitArgSep) continue;
    // The operands' texts leave the count before `Step` removes them, and `CheckValue` adds the
    // result's: joining "abc" and "de" subtracts 5 and adds 5. `last` needs that many elements to
    // exist, so with too few nothing is subtracted and `Step` reports the error.
    if (item.Operands <= std::ssize(stack))
      held -= TextLength(std::span(stack).last(item.Operands));
    result.ErrorCode = Step(item, stack, result);
    if (result.ErrorCode == kxreeOK) result.ErrorCode = CheckValue(stack.back(), held);
    if (result.ErrorCode != kxreeOK) {
      result.ErrorIndex = static_cast<int>(&item - expression.data());
      return;
    }
  }
  // An empty stack counts as a failure here too. `ErrorIndex` keeps its 0, so the error is placed
  // at the first item.
  if (stack.size() == 1) {
    result.Value = std::move(stack.back());
  } else {
    result.ErrorCode = kxreeTooManyOperands;
  }
}

TKXReportEvaluatorErrorCode TKXExpressionEvaluator::Step(const TKXExpressionItem& item,
                                                         TValueStack& stack,
                                                         TKXEvaluation& result) {
  if (item.Type == kxpitValue) {
    stack.push_back(item.Value);
    return kxreeOK;
  }
  if (item.Operands > std::ssize(stack)) return kxreeOperandNeeded;
  // This is a view into the stack and ends with the next change to it, so the result must be
  // complete before `replace_operands` runs.
  const TKXFunctionArguments operands = std::span(stack).last(item.Operands);
  const auto replace_operands = [&](Variant&& value) {
    stack.erase(stack.end() - item.Operands, stack.end());
    stack.push_back(std::move(value));
  };

  if (item.Type != kxpitVariable && item.Type != kxpitFunction) {
    TOutcome outcome = Calculate(item.Type, {operands, truth_values_});
    replace_operands(std::move(outcome.Value));
    return outcome.Error;
  }

  // Set before the callback runs, so that a failure can be reported with the name that caused it.
  result.LastIdentifier = item.Value.Text();
  TKXValueOrError answer = CallBack(item, operands);
  if (answer.Error) {
    result.IdentifierErrorCode = *answer.Error;
    return kxreeUnknownVariableOrFunctionError;
  }
  replace_operands(std::move(answer.Value));
  return kxreeOK;
}

TKXValueOrError TKXExpressionEvaluator::CallBack(const TKXExpressionItem& item,
                                                 TKXFunctionArguments args) const {
  const TKXUnicodeString& name = item.Value.Text();
  if (item.Type == kxpitVariable) {
    // Without a handler, any variable counts as an unknown field; functions are treated likewise
    // below.
    return OnGetIdentifierValue ? OnGetIdentifierValue(name) : kxrgeFieldUnknown;
  }
  return OnCalculateFunction ? OnCalculateFunction(name, args) : kxrgeFuncUnknown;
}

}  // namespace quillmark
