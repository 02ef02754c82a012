#pragma once

#include <vector>

#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

enum TKXParserItemType : std::uint8_t {
  // Operators
  kxpitAddition,
  kxpitSubtraction,
  kxpitMultiplication,
  kxpitDivision,
  kxpitMinus,
  kxpitPlus,
  kxpitAnd,
  kxpitOr,
  kxpitNot,
  kxpitEqual,
  kxpitEqualStrict,
  kxpitNotEqual,
  kxpitNotEqualStrict,
  kxpitGreater,
  kxpitLess,
  kxpitGreaterOrEqual,
  kxpitLessOrEqual,

  // Built-in functions
  kxpitSin,
  kxpitCos,
  kxpitTan,
  kxpitCotan,
  kxpitRadians,
  kxpitDegrees,
  kxpitPi,
  kxpitMin,
  kxpitMax,
  kxpitRound,
  kxpitMod,
  kxpitDiv,
  kxpitFloor,
  kxpitCeil,
  kxpitTrunc,
  kxpitAbs,
  kxpitSign,
  kxpitLog,
  kxpitLog10,
  kxpitLn,
  kxpitExp,
  kxpitPower,
  kxpitSqrt,
  kxpitUpper,
  kxpitLower,
  kxpitUpperFirst,
  kxpitToNumber,
  kxpitToText,
  kxpitTrim,
  kxpitLTrim,
  kxpitRTrim,
  kxpitSubstring,
  kxpitLeft,
  kxpitRight,
  kxpitRepeat,
  kxpitLen,
  kxpitNow,
  kxpitCurDate,
  kxpitCurTime,
  kxpitMakeDate,
  kxpitMakeTime,
  kxpitDateFromParts,
  kxpitGetDay,
  kxpitGetMonth,
  kxpitGetYear,
  kxpitGetHour,
  kxpitGetMinute,
  kxpitGetSecond,
  kxpitGetDayOfWeek,
  kxpitGetWeekOfMonth,
  kxpitMonthName,
  kxpitMonthShortName,
  kxpitDayOfWeekName,
  kxpitDayOfWeekShortName,
  kxpitIf,
  kxpitTrue,
  kxpitFalse,

  kxpitFunction,  ///< One that a callback declared.
  kxpitArgSep,
  kxpitOpeningBracket,  ///< Exists only while parsing.
  kxpitVariable,
  kxpitValue,
};

constexpr bool IsFunctionItem(TKXParserItemType type) {
  return type >= kxpitSin && type <= kxpitFunction;
}

struct TKXExpressionItem {
  TKXParserItemType Type = kxpitValue;
  int Position = 0;  ///< Of its token in the text, from 1.
  int Operands = 0;  ///< How many values an operator or a function takes.
  /// A literal, the name of a variable without quotes, or that of a declared function.
  Variant Value;
};

/// A parsed expression, in postfix order.
using TKXExpressionItemList = std::vector<TKXExpressionItem>;

}  // namespace quillmark
