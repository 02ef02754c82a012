/*
 * Holds the process's default error texts and builds the category and message for an error code.
 * An expression error can pass through several rounds of formatting: the identifier goes into its
 * own text, that problem and its position go into the expression text, and the caller later fills
 * in what is left. A text inserted early must therefore survive the later rounds. The calculator
 * passed as the related object is read for the state of its last call, so it must not have
 * executed anything else since the error.
 */
#include "quillmark/engine/expression/error_texts.h"

#include "quillmark/engine/expression/calculator.h"
#include "quillmark/platform/document/omissions.h"
#include "quillmark/platform/runtime/format_text.h"

namespace quillmark {
namespace {

constexpr TKXReportGeneratorErrors Codes(TKXReportGeneratorError first,
                                         TKXReportGeneratorError last) {
  // Sets the bits from `first` to `last`, both included: for codes 2 to 4 it gives 32 - 4 = 28,
  // binary 11100. The bits have to fit an `unsigned long long`, so codes up to 63 can be grouped
  // this way.
  return (2ULL << last) - (1ULL << first);
}

/// Nothing for the codes that mean a fault of the evaluator.
std::optional<TKXUnicodeString> EvaluationProblem(const TKXExpressionCalculator& calculator,
                                                  const TKXReportGeneratorErrorStr& errors,
                                                  const TKXReportExprEvalErrorStr& eval_errors) {
  if (calculator.EvaluatorErrorCode() == kxreeUnknownVariableOrFunctionError) {
    // The result is itself part of a format, so a percent sign in the name has to be doubled. An
    // unknown field `a%b` makes "unknown field a%%b", which the caller's final formatting turns
    // back into `a%b`.
    return KXFormatW(errors.at(calculator.IdentifierErrorCode()),
                     {EscapePercents(calculator.LastIdentifier())});
  }
  const auto index = EvalErrorToLocalizationIndex(calculator.EvaluatorErrorCode());
  if (!index) return std::nullopt;
  return eval_errors[*index];
}

TKXUnicodeString CategoryText(TKXReportGeneratorError code,
                              const TKXReportGeneratorErrorTypeStr& texts) {
  // The first group that contains the code decides. A code in none of them gets an empty category
  // text, not an error.
  for (int type = 0; type < kErrorTypeCount; ++type) {
    if (KXReportGeneratorErrorGroups[type][code]) return texts[type];
  }
  return {};
}

}  // namespace

// Indexed by `TKXReportGeneratorErrorType`, as are the groups below, so an entry added to or moved
// in one list needs the same change in the other.
TKXReportGeneratorErrorTypeStr KXReportGeneratorErrorTypeStr = {
    u"Row generation rule error",
    u"Query execution error",
    u"Data field error",
    u"Field error",
    u"Variable error",
    u"Command error",
    u"Cross tabulation error",
    u"Function error",
    u"Expression error",
    u"",
};

// Each entry covers an unbroken range of codes. A new code placed between the ends of a range
// joins that category by itself, while one placed outside the ranges has to be added here to get a
// category.
std::array<TKXReportGeneratorErrors, kErrorTypeCount> KXReportGeneratorErrorGroups = {
    Codes(kxrgeRuleInvalidRange, kxrgeRuleOverlaps),
    Codes(kxrgeNoQueryProcessor, kxrgeRecordCountIsRequired),
    Codes(kxrgeFieldUnknown, kxrgeFieldUnknownRule),
    Codes(kxrgeInvalidTypeCast, kxrgeCustomFieldTypeError),
    Codes(kxrgeVariableUnknown, kxrgeVariableUnsupportedObject),
    Codes(kxrgeCommandUnknown, kxrgeCommandWrongContext),
    Codes(kxrgeCrossTabInvalid, kxrgeCrossTabTooManyTotalColumns),
    Codes(kxrgeFuncParenthesisExpected, kxrgeFuncCannotBeCalculated),
    Codes(kxrExpressionParserError, kxrExpressionEvaluationError),
    Codes(kxrgeInternalError, kxrgeInternalError),
};

// Indexed by `TKXReportGeneratorError`, so the order must match the codes. In most texts "%s"
// stands for the related text; the two expression texts take the problem, the expression and the
// position, in that order.
TKXReportGeneratorErrorStr KXReportGeneratorErrorStr = {
    u"invalid row or column range",
    u"overlapping rows",
    u"can't create query processor for %s",
    u"execution error for %s",
    u"this type of report requires a known record count before retrieving records",
    u"unknown variable %s",
    u"invalid value for %s",
    u"invalid name %s",
    u"unsupported object in %s",
    u"unknown field %s",
    u"invalid value for %s",
    u"unsupported field type for %s",
    u"invalid type in %s",
    u"unknown row generation rule in the field %s",
    u"invalid type casting in %s",
    u"invalid format string %s",
    u"invalid data or format string for a custom field type",
    u"unknown command %s",
    u"parameters are required in %s",
    u"this command must not have parameters: %s",
    u"wrong parameter value: %s",
    u"syntax error %s",
    u"unmatched command %s",
    u"a command must be in content affected by a query: %s",
    u"the command is not valid in its context: %s",
    u"invalid cross-tab definition",
    u"invalid cross-tab header location",
    u"at least one row generation rule is required",
    u"unknown field %s",
    u"cross-tab field must be in a cross-tab header",
    u"a record does not match the cross-tab columns (will be skipped)",
    u"two or more records match the same cross-tab cell (all but the first one will be skipped)",
    u"the same field is used both as a key field as a cross-tab header field: %s",
    u"no columns",
    u"too many columns in a group",
    u"too many total columns",
    u"parenthesis is expected in %s",
    u"unknown function %s",
    u"bad parameters in %s",
    u"function must be in a cross-tab summary rows or columns",
    u"function cannot be calculated",
    uR"(%s in "%s" at position %d)",
    uR"(%s in "%s" at position %d)",
    u"Internal error",
};

// Indexed directly by `TKXParserErrorCode`; the first element holds the place of `kxpecOK`, so
// that the codes need no offset.
TKXReportParserErrorStr KXReportParserErrorStr = {
    u"",
    u"Expected exponent",
    u"Unterminated string",
    u"Unterminated identifier",
    u"Expected binary operation",
    u"Expected operand",
    u"Function call requires \"(\"",
    u"Unexpected \",\"",
    u"Unmatched \")\"",
    u"Unmatched \"(\"",
    u"Expected function argument",
    u"Wrong argument count",
    u"Too many nested function calls",
    u"Expected expression",
};

// Follows `TKXReportEvaluatorErrorCodeForLocalization`, not the evaluator's own codes, which have
// to go through `EvalErrorToLocalizationIndex` first.
TKXReportExprEvalErrorStr KXReportExprEvalErrorStr = {
    u"Wrong operand type",    u"Wrong argument type", u"Division by zero",
    u"Incomparable operands", u"Overflow error",      u"Function argument is out of range",
};

TKXReportErrorString KXReportGetErrorString(
    TKXReportGeneratorError error_code, const TObject* related_object,
    const TKXReportGeneratorErrorTypeStr* error_type_strings,
    const TKXReportGeneratorErrorStr* error_strings,
    const TKXReportParserErrorStr* parser_error_strings,
    const TKXReportExprEvalErrorStr* eval_error_strings) {
  const auto& types = error_type_strings ? *error_type_strings : KXReportGeneratorErrorTypeStr;
  const auto& errors = error_strings ? *error_strings : KXReportGeneratorErrorStr;
  const auto& parser_errors = parser_error_strings ? *parser_error_strings : KXReportParserErrorStr;
  const auto& eval_errors = eval_error_strings ? *eval_error_strings : KXReportExprEvalErrorStr;

  // Its sentence is the related text, and has no category.
  if (dynamic_cast<const TKXOmission*>(related_object)) return {{}, u"%s"};
  // The code is looked up only now, so for an omission its value does not matter. `at` throws
  // `std::out_of_range` for a code beyond the table.
  TKXUnicodeString text = errors.at(error_code);
  if (const auto* calculator = dynamic_cast<const TKXExpressionCalculator*>(related_object)) {
    const auto locate = [&](const TKXUnicodeString& problem) {
      // The second argument puts a "%s" back in place of the expression, whose text the caller
      // supplies later. "Division by zero" at position 5 gives `Division by zero in "%s" at
      // position 5`.
      return KXFormatW(text, {problem, u"%s", calculator->CharIndex()});
    };
    if (error_code == kxrExpressionParserError) {
      text = locate(parser_errors[calculator->ParserErrorCode()]);
    } else if (error_code == kxrExpressionEvaluationError) {
      const auto problem = EvaluationProblem(*calculator, errors, eval_errors);
      // Without a problem text the message becomes that of the internal error and shows no
      // position. `error_code` itself is unchanged, so the category is still the one for
      // expression errors.
      text = problem ? locate(*problem) : errors[kxrgeInternalError];
    }
  }
  return {CategoryText(error_code, types), std::move(text)};
}

std::optional<TKXReportEvaluatorErrorCodeForLocalization> EvalErrorToLocalizationIndex(
    TKXReportEvaluatorErrorCode code) {
  switch (code) {
    case kxreeWrongOperandType:
      return kxreelWrongOperandType;
    case kxreeWrongArgumentType:
      return kxreelWrongArgumentType;
    case kxreeDivisionByZero:
      return kxreelDivisionByZero;
    case kxreeCompareMismatchedOperands:
      return kxreelCompareMismatchedOperands;
    case kxreeNumOverflow:
      return kxreelNumOverflow;
    case kxreeArgumentOutOfRange:
      return kxreelArgumentOutOfRange;
    // Covers `kxreeOK`, faults such as `kxreeOperandNeeded`, and also
    // `kxreeUnknownVariableOrFunctionError`, whose text `EvaluationProblem` takes from the
    // callback's code before it asks here.
    default:
      return std::nullopt;
  }
}

TKXUnicodeString EscapePercents(std::u16string_view text) { return ReplaceAll(text, u"%", u"%%"); }

}  // namespace quillmark
