#pragma once

#include <vector>

#include "quillmark/engine/expression/callbacks.h"
#include "quillmark/engine/expression/expression_errors.h"
#include "quillmark/engine/expression/expression_items.h"

namespace quillmark {

struct TKXEvaluation {
  Variant Value;  ///< Unassigned after an error.
  TKXReportEvaluatorErrorCode ErrorCode = kxreeOK;
  int ErrorIndex = 0;  ///< The item at which evaluation stopped.
  /// What the callback answered, with `kxreeUnknownVariableOrFunctionError`.
  TKXReportGeneratorError IdentifierErrorCode = kxrgeInternalError;
  /// The last variable or declared function that was reached; points into the expression.
  std::u16string_view LastIdentifier;
};

/// Runs parsed expressions. Every operand is computed, even the branch that `if` does not take.
class TKXExpressionEvaluator {
 public:
  explicit TKXExpressionEvaluator(const IKXTruthValues& truth_values)
      : truth_values_(truth_values) {}

  /// A callback may call this again. What a callback throws passes through.
  TKXEvaluation Execute(const TKXExpressionItemList& expression);

  TKXGetIdentifierValueEvent OnGetIdentifierValue;
  TKXCalculateFunctionEvent OnCalculateFunction;

 private:
  using TValueStack = std::vector<Variant>;

  void Run(const TKXExpressionItemList& expression, TValueStack& stack, TKXEvaluation& result);
  TKXReportEvaluatorErrorCode Step(const TKXExpressionItem& item, TValueStack& stack,
                                   TKXEvaluation& result);
  TKXValueOrError CallBack(const TKXExpressionItem& item, TKXFunctionArguments args) const;

  const IKXTruthValues& truth_values_;
  // Each evaluation borrows a stack, so that a nested one cannot move the arguments of its caller.
  std::vector<TValueStack> spare_stacks_;
};

}  // namespace quillmark
