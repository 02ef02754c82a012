/*
 * Numbers the problems that a run can report and sizes a bit set to match. The enumerators have no
 * explicit values, so they count from 0 in the order written, and a code is also the position of
 * its bit in `TKXReportGeneratorErrors`. Inserting or moving a code therefore renumbers those
 * after it.
 */
#pragma once

#include <bitset>
#include <cstdint>

namespace quillmark {

/// What a run reports through `OnError`.
enum TKXReportGeneratorError : std::uint8_t {
  kxrgeRuleInvalidRange,
  kxrgeRuleOverlaps,
  kxrgeNoQueryProcessor,
  kxrgeQueryExecution,
  kxrgeRecordCountIsRequired,
  kxrgeVariableUnknown,
  kxrgeVariableInvalidValue,
  kxrgeVariableInvalidName,
  kxrgeVariableUnsupportedObject,
  kxrgeFieldUnknown,
  kxrgeFieldInvalidValue,
  kxrgeFieldUnsupportedType,
  kxrgeFieldUnknownType,
  kxrgeFieldUnknownRule,
  kxrgeInvalidTypeCast,
  kxrgeInvalidFormatString,
  kxrgeCustomFieldTypeError,
  kxrgeCommandUnknown,
  kxrgeCommandNeedsParam,
  kxrgeCommandDoesNotNeedParam,
  kxrgeCommandWrongParamValue,
  kxrgeCommandSyntaxError,
  kxrgeCommandUnmatched,
  kxrgeCommandMustBeInQuery,
  kxrgeCommandWrongContext,
  kxrgeCrossTabInvalid,
  kxrgeCrossTabInvalidPosition,
  kxrgeCrossTabNoRules,
  kxrgeCrossTabUnknownField,
  kxrgeCrossTabWrongContext,
  kxrgeCrossTabRecordDoesNotMatch,
  kxrgeCrossTabDuplicateRecords,
  kxrgeCrossTabKeyFieldInCrossTabColumn,
  kxrgeCrossTabNoCrossTabColumns,
  kxrgeCrossTabTooManyColumns,
  kxrgeCrossTabTooManyTotalColumns,
  kxrgeFuncParenthesisExpected,
  kxrgeFuncUnknown,
  kxrgeFuncBadParam,
  kxrgeFuncMustBeInCrossTabSummary,
  kxrgeFuncCannotBeCalculated,
  kxrExpressionParserError,
  kxrExpressionEvaluationError,
  kxrgeInternalError,
};

// Relies on `kxrgeInternalError` staying last: it is 43, which gives 44 bits, 0 to 43. A code
// placed after it would have no bit in the set.
inline constexpr int kGeneratorErrorCount = kxrgeInternalError + 1;

/// A set of codes: `errors[kxrgeFieldUnknown]`.
using TKXReportGeneratorErrors = std::bitset<kGeneratorErrorCount>;

}  // namespace quillmark
