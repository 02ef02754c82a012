#pragma once

#include "quillmark/engine/expression/aggregates.h"

namespace quillmark {

/// The aggregate function median: the middle value, or the mean of the two in the middle.
class TKXReportMedianCalculator final : public TKXReportCustomAggregateFunctionCalculator {
 public:
  std::optional<Variant> CalculateFunction(std::u16string_view function_name,
                                           const IKXReportValueMatrix& matrix,
                                           int value_id) override;
  TKXReportFieldType GetFunctionFieldType(std::u16string_view function_name,
                                          TKXReportFieldType param_type) const override;
};

void RegisterMedianFunction();
void UnregisterMedianFunction();

}  // namespace quillmark
