/*
 * Replaces the error texts in four arrays with messages in the generator's language, taking
 * consecutive message ids for consecutive elements. A null array pointer selects the process's own
 * array, which is then overwritten in place.
 */
#include <span>

#include "quillmark/engine/expression/error_texts.h"
#include "quillmark/engine/language/languages.h"

namespace quillmark {
namespace {

/// The extent makes sure that there are as many texts as messages.
template <TQMMessageID First, TQMMessageID Last>
void Fill(std::span<TKXUnicodeString, Last - First + 1> texts, const IKXLocalizable* generator) {
  // The ids run on by one, so the messages have to be declared in the order of the error codes;
  // the extent checks only their number.
  int id = First;
  for (TKXUnicodeString& text : texts) text = QMA_GetUS(static_cast<TQMMessageID>(id++), generator);
}

}  // namespace

void QMA_LocalizeErrorMessages(const IKXLocalizable* generator,
                               TKXReportGeneratorErrorTypeStr* error_type_strings,
                               TKXReportGeneratorErrorStr* error_strings,
                               TKXReportParserErrorStr* parser_error_strings,
                               TKXReportExprEvalErrorStr* eval_error_strings) {
  // Both branches are lvalues of one type, so the span refers to the chosen array itself and not
  // to a copy.
  const std::span types(error_type_strings ? *error_type_strings : KXReportGeneratorErrorTypeStr);
  const std::span errors(error_strings ? *error_strings : KXReportGeneratorErrorStr);
  const std::span parser(parser_error_strings ? *parser_error_strings : KXReportParserErrorStr);
  const std::span evaluator(eval_error_strings ? *eval_error_strings : KXReportExprEvalErrorStr);

  Fill<qmm_et_RuleError, qmm_et_ExpressionError>(types.first<kxretOtherError>(), generator);
  Fill<qmm_err_RuleInvalidRange, qmm_err_InternalError>(errors, generator);
  Fill<qmm_perr_NoExponent, qmm_perr_EmptyExpression>(parser.subspan<kxpecNoExponent>(), generator);
  Fill<qmm_eerr_WrongOperandType, qmm_eerr_ArgumentOutOfRange>(evaluator, generator);
}

}  // namespace quillmark
