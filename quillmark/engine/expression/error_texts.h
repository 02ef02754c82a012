#pragma once

#include <array>
#include <optional>

#include "quillmark/engine/core/error_codes.h"
#include "quillmark/engine/expression/expression_errors.h"
#include "quillmark/engine/language/localizable.h"
#include "quillmark/platform/runtime/object.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

enum TKXReportGeneratorErrorType : std::uint8_t {
  kxretRuleError,
  kxreportQueryError,
  kxretDataFieldError,
  kxretFieldError,
  kxretVariableError,
  kxretCommandError,
  kxretCrossTabError,
  kxretFunctionError,
  kxretExpressionError,
  kxretOtherError,
};

inline constexpr int kErrorTypeCount = kxretOtherError + 1;

/// The evaluation errors that have a text of their own.
enum TKXReportEvaluatorErrorCodeForLocalization : std::uint8_t {
  kxreelWrongOperandType,
  kxreelWrongArgumentType,
  kxreelDivisionByZero,
  kxreelCompareMismatchedOperands,
  kxreelNumOverflow,
  kxreelArgumentOutOfRange,
};

using TKXReportGeneratorErrorTypeStr = std::array<TKXUnicodeString, kErrorTypeCount>;
using TKXReportGeneratorErrorStr = std::array<TKXUnicodeString, kGeneratorErrorCount>;
using TKXReportParserErrorStr = std::array<TKXUnicodeString, kxpecEmptyExpression + 1>;
using TKXReportExprEvalErrorStr = std::array<TKXUnicodeString, kxreelArgumentOutOfRange + 1>;

// The process's texts, English until the application replaces them. No run reads them, and no lock
// guards them: change them before other threads ask for error strings.
extern TKXReportGeneratorErrorTypeStr KXReportGeneratorErrorTypeStr;
extern TKXReportGeneratorErrorStr KXReportGeneratorErrorStr;
extern TKXReportParserErrorStr KXReportParserErrorStr;
extern TKXReportExprEvalErrorStr KXReportExprEvalErrorStr;
/// The codes of each category.
extern std::array<TKXReportGeneratorErrors, kErrorTypeCount> KXReportGeneratorErrorGroups;

/// Fills the arrays in the generator's language; the texts of `kxretOtherError` and `kxpecOK` stay.
/// A null generator stands for the default language, a null array for the process's.
void QMA_LocalizeErrorMessages(const IKXLocalizable* generator = nullptr,
                               TKXReportGeneratorErrorTypeStr* error_type_strings = nullptr,
                               TKXReportGeneratorErrorStr* error_strings = nullptr,
                               TKXReportParserErrorStr* parser_error_strings = nullptr,
                               TKXReportExprEvalErrorStr* eval_error_strings = nullptr);

struct TKXReportErrorString {
  TKXUnicodeString ErrorTypeText;
  /// A format for `KXFormatW`: any "%s" stands for the error's related text.
  TKXUnicodeString ErrorText;
};

/// Describes what `OnError` received. For the two expression errors the related object is the
/// calculator, which tells what went wrong and where. For a part of the template that the report
/// leaves out it is a `TKXOmission`, and the message is the related text alone. A null array stands
/// for the process's.
TKXReportErrorString KXReportGetErrorString(
    TKXReportGeneratorError error_code, const TObject* related_object = nullptr,
    const TKXReportGeneratorErrorTypeStr* error_type_strings = nullptr,
    const TKXReportGeneratorErrorStr* error_strings = nullptr,
    const TKXReportParserErrorStr* parser_error_strings = nullptr,
    const TKXReportExprEvalErrorStr* eval_error_strings = nullptr);

std::optional<TKXReportEvaluatorErrorCodeForLocalization> EvalErrorToLocalizationIndex(
    TKXReportEvaluatorErrorCode code);

/// Doubles every "%", so that the text comes through `KXFormatW` unchanged.
TKXUnicodeString EscapePercents(std::u16string_view text);

}  // namespace quillmark
