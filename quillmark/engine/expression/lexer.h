#pragma once

#include <optional>

#include "quillmark/engine/expression/expression_errors.h"
#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

enum TKXTokenType : std::uint8_t {
  kxttIdentifier,
  kxttOperation,
  kxttNumber,
  kxttString,
  kxttOpenBracket,
  kxttCloseBracket,
  kxttParamDelimiter,
  kxttNothing,  ///< The end of the text, or a zero character.
};

enum TKXLexerOperationType : std::uint8_t {
  kxlotAddition,
  kxlotMinus,
  kxlotMultiplication,
  kxlotDivision,
  kxlotAnd,
  kxlotOr,
  kxlotNot,
  kxlotEqual,
  kxlotEqualStrict,
  kxlotNotEqual,
  kxlotNotEqualStrict,
  kxlotGreater,
  kxlotLess,
  kxlotGreaterOrEqual,
  kxlotLessOrEqual,
};

struct TKXToken {
  TKXTokenType TokenType = kxttNothing;
  /// A number, a string or a name. A quoted or bracketed name comes between single quotes, and a
  /// number too large for a float is infinite.
  Variant Value;
  TKXLexerOperationType Operation = kxlotAddition;  ///< With `kxttOperation`.
  TKXParserErrorCode ErrorCode = kxpecOK;

  // Positions count UTF-16 code units from 1.
  int Start = 0;  ///< The token's first character.
  int Next = 0;   ///< Where to go on reading, or where the error was found.
};

/// Throws `EKanthexError` for a character that is no operator.
TKXLexerOperationType OperationFromChar(char16_t c);
/// The operation of "==", "!=", "<>", ">=" or "<="; nothing for any other pair.
std::optional<TKXLexerOperationType> TwoCharOperation(char16_t first, char16_t second);

/// Reads the token at `position`, after any blanks. A position outside the text, other than the one
/// right after it, throws `EKanthexError`.
TKXToken GetNextToken(std::u16string_view text, int position);

}  // namespace quillmark
