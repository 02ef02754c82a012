#pragma once

// What the evaluator computes operators and built-in functions with. Applications don't need it.

#include <optional>
#include <span>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/expression/callbacks.h"
#include "quillmark/engine/expression/expression_errors.h"
#include "quillmark/engine/expression/expression_items.h"

namespace quillmark {

/// A value or an error code: `return 42;` or `return kxreeDivisionByZero;`.
struct TOutcome {
  template <std::convertible_to<Variant> T>
  TOutcome(T value) : Value(std::move(value)) {}
  TOutcome(TKXReportEvaluatorErrorCode error) : Error(error) {}

  Variant Value;
  TKXReportEvaluatorErrorCode Error = kxreeOK;
};

/// The operands of one operation, from left to right, and the ways to read them.
class TOperands {
 public:
  TOperands(std::span<const Variant> values, const IKXTruthValues& truth_values)
      : values_(values), truth_values_(truth_values) {}

  const Variant& operator[](int index) const { return values_[index]; }

  TKXUnicodeString Text(int index) const { return VarToUStr(values_[index]); }
  std::optional<Variant> Number(int index) const { return VarToNumber(values_[index], false); }
  std::optional<std::int64_t> Integer(int index) const {
    const std::optional<Variant> number = VarToNumber(values_[index], true);
    return number ? std::optional(number->ToInt64()) : std::nullopt;
  }
  std::optional<bool> Truth(int index) const {
    return truth_values_.EvaluateVariant(values_[index]);
  }

 private:
  std::span<const Variant> values_;
  const IKXTruthValues& truth_values_;
};

// These leave two things to the evaluator: a result that is not finite, and the `EOverflow` of
// Variant arithmetic.

/// The operators, and the functions that decide as they do: minval, maxval, if, true and false.
TOutcome CalcOperator(TKXParserItemType type, const TOperands& operands);
TOutcome CalcMathFunction(TKXParserItemType type, const TOperands& operands);
TOutcome CalcTextFunction(TKXParserItemType type, const TOperands& operands);
TOutcome CalcDateFunction(TKXParserItemType type, const TOperands& operands);

}  // namespace quillmark
