#include "quillmark/engine/expression/evaluator.h"

#include <cmath>

#include "quillmark/engine/expression/operations.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

TOutcome Dispatch(TKXParserItemType type, const TOperands& operands) {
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
    return kxreeNumOverflow;
  }
}

/// One check serves literals, data and results: no operation sees or yields a non-finite value, and
/// texts cannot pile up. `characters` counts those of the evaluation so far.
TKXReportEvaluatorErrorCode CheckValue(const Variant& value, std::size_t& characters) {
  if (value.IsFloat()) return std::isfinite(value.ToDouble()) ? kxreeOK : kxreeNumOverflow;
  if (value.IsString()) characters += value.Text().size();
  return characters <= kMaxExpressionCharacters ? kxreeOK : kxreeArgumentOutOfRange;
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
  stack.clear();
  spare_stacks_.push_back(std::move(stack));
  return result;
}

void TKXExpressionEvaluator::Run(const TKXExpressionItemList& expression, TValueStack& stack,
                                 TKXEvaluation& result) {
  std::size_t characters = 0;
  for (const TKXExpressionItem& item : expression) {
    if (item.Type == kxpitArgSep) continue;
    result.ErrorCode = Step(item, stack, result);
    if (result.ErrorCode == kxreeOK) result.ErrorCode = CheckValue(stack.back(), characters);
    if (result.ErrorCode != kxreeOK) {
      result.ErrorIndex = static_cast<int>(&item - expression.data());
      return;
    }
  }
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
    return OnGetIdentifierValue ? OnGetIdentifierValue(name) : kxrgeFieldUnknown;
  }
  return OnCalculateFunction ? OnCalculateFunction(name, args) : kxrgeFuncUnknown;
}

}  // namespace quillmark
