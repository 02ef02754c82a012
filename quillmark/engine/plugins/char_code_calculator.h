#pragma once

#include "quillmark/engine/core/expression_function.h"

namespace quillmark {

/// The expression function char(code): the character with that code point, or "?" for a control
/// character, a surrogate or a code beyond Unicode.
class TKXReportCharCodeCalculator final : public TKXReportCustomExpressionFunctionCalculator {
 public:
  TKXValueOrError CalculateFunction(std::u16string_view function_name, TKXFunctionArguments args,
                                    TKXReportGenerationSession* session) override;
  int GetFunctionArgCount(std::u16string_view function_name) const override;
  std::optional<TKXExpressionFunctionInfo> GetFunctionInfo(
      std::u16string_view function_name) const override;
};

void RegisterCharFunction();
void UnregisterCharFunction();

}  // namespace quillmark
