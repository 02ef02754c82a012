#pragma once

#include <cstdint>

namespace quillmark {

/// What is wrong with the text of an expression. The first three errors come from the lexer.
enum TKXParserErrorCode : std::uint8_t {
  kxpecOK,
  kxpecNoExponent,
  kxpecUnterminatedString,
  kxpecUnterminatedIdentifier,
  kxpecBinaryOperationExpected,
  kxpecOperandExpected,
  kxpecFunRequiresBracket,
  kxpecUnexpectedArgDelimiter,
  kxpecUnmatchedCloseBracket,
  kxpecUnmatchedOpenBracket,
  kxpecArgumentExpected,
  kxpecWrongArgumentCount,
  kxpecTooManyNestedFunctionCalls,
  kxpecEmptyExpression,
};

/// Why a well-formed expression has no value. Users see the last four as an internal error.
enum TKXReportEvaluatorErrorCode : std::uint8_t {
  kxreeOK,
  kxreeWrongOperandType,
  kxreeWrongArgumentType,
  kxreeUnknownVariableOrFunctionError,  ///< A callback failed, with an error code of its own.
  kxreeDivisionByZero,
  kxreeCompareMismatchedOperands,
  kxreeNumOverflow,
  kxreeArgumentOutOfRange,
  kxreeOperandNeeded,
  kxreeTooManyOperands,
  kxreeUnknownOperation,
  kxreeUnknownFunction,
};

}  // namespace quillmark
