/*
 * Looks an expression's text up in a cache, parses it on the first request, evaluates the items
 * and turns a failure into stored codes and a text position. The function-name callback serves the
 * parser, while the other two go to the evaluator. The accessors read what the latest returning
 * call of `Execute` stored, so a failure has to be described before the next call.
 */
#include "quillmark/engine/expression/calculator.h"

namespace quillmark {

TKXExpressionCalculator::TKXExpressionCalculator(const IKXTruthValues& truth_values,
                                                 TKXGetIdentifierValueEvent on_get_identifier_value,
                                                 TKXIsFunctionNameEvent on_get_function_info,
                                                 TKXCalculateFunctionEvent on_calculate_function)
    : on_get_function_info_(std::move(on_get_function_info)), evaluator_(truth_values) {
  evaluator_.OnGetIdentifierValue = std::move(on_get_identifier_value);
  evaluator_.OnCalculateFunction = std::move(on_calculate_function);
}

std::optional<Variant> TKXExpressionCalculator::Execute(std::u16string_view text) {
  const TKXParsedExpression& parsed = Parsed(text);
  if (parsed.ErrorCode != kxpecOK) {
    parser_error_code_ = parsed.ErrorCode;
    char_index_ = parsed.CharIndex;
    last_expression_ = nullptr;
    return std::nullopt;
  }

  // The outcome is recorded only afterwards, over whatever nested calls have left.
  TKXEvaluation evaluation = evaluator_.Execute(parsed.Items);
  parser_error_code_ = kxpecOK;
  evaluator_error_code_ = evaluation.ErrorCode;
  last_expression_ = &parsed.Items;
  if (evaluation.ErrorCode == kxreeOK) return std::move(evaluation.Value);

  identifier_error_code_ = evaluation.IdentifierErrorCode;
  last_identifier_ = evaluation.LastIdentifier;
  char_index_ = parsed.Items[evaluation.ErrorIndex].Position;
  return std::nullopt;
}

const TKXParsedExpression& TKXExpressionCalculator::Parsed(std::u16string_view text) {
  // Failed parses are kept too, so a bad text is not parsed twice. References into an
  // `unordered_map` survive a rehash, so nested calls may add texts while an outer call still uses
  // its own.
  if (const auto found = cache_.find(text); found != cache_.end()) return found->second;
  return cache_.emplace(text, ParseExpression(text, on_get_function_info_)).first->second;
}

}  // namespace quillmark
