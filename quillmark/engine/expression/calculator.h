#pragma once

#include <optional>
#include <unordered_map>

#include "quillmark/engine/expression/evaluator.h"
#include "quillmark/engine/expression/parser.h"
#include "quillmark/platform/runtime/object.h"

namespace quillmark {

/// Evaluates the expressions of one run, in one thread. Each distinct text is parsed once.
class TKXExpressionCalculator final : public TObject {
 public:
  /// `truth_values` must outlive the calculator.
  TKXExpressionCalculator(const IKXTruthValues& truth_values,
                          TKXGetIdentifierValueEvent on_get_identifier_value,
                          TKXIsFunctionNameEvent on_get_function_info,
                          TKXCalculateFunctionEvent on_calculate_function);
  TKXExpressionCalculator(const TKXExpressionCalculator&) = delete;
  TKXExpressionCalculator& operator=(const TKXExpressionCalculator&) = delete;

  /// The value, or nothing after an error, which the accessors below then describe. A callback may
  /// call this again; the accessors always tell of the call that returned last.
  std::optional<Variant> Execute(std::u16string_view text);

  /// `kxrExpressionParserError` or `kxrExpressionEvaluationError`: the code to report a failure by.
  TKXReportGeneratorError GeneratorErrorCode() const {
    return parser_error_code_ != kxpecOK ? kxrExpressionParserError : kxrExpressionEvaluationError;
  }
  TKXParserErrorCode ParserErrorCode() const { return parser_error_code_; }
  /// Meaningless after a syntax error.
  TKXReportEvaluatorErrorCode EvaluatorErrorCode() const { return evaluator_error_code_; }
  /// With `kxreeUnknownVariableOrFunctionError`: why the callback failed, and for which name.
  TKXReportGeneratorError IdentifierErrorCode() const { return identifier_error_code_; }
  const TKXUnicodeString& LastIdentifier() const { return last_identifier_; }
  /// Where in the text the error is, from 1.
  int CharIndex() const { return char_index_; }
  /// Null after a syntax error.
  const TKXExpressionItemList* LastExpression() const { return last_expression_; }

 private:
  const TKXParsedExpression& Parsed(std::u16string_view text);

  TKXIsFunctionNameEvent on_get_function_info_;
  TKXExpressionEvaluator evaluator_;
  std::unordered_map<TKXUnicodeString, TKXParsedExpression, TStringHash, std::equal_to<>> cache_;

  TKXParserErrorCode parser_error_code_ = kxpecOK;
  TKXReportEvaluatorErrorCode evaluator_error_code_ = kxreeOK;
  TKXReportGeneratorError identifier_error_code_ = kxrgeInternalError;
  TKXUnicodeString last_identifier_;
  int char_index_ = 0;
  const TKXExpressionItemList* last_expression_ = nullptr;
};

}  // namespace quillmark
