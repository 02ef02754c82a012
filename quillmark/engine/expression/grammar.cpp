/*
 * Tells the parser how tightly an item binds, how many operands it takes, and which built-in
 * function a name stands for. Functions are described by one constant table, which is searched by
 * name and indexed by item type. Operators get their priority and operand count from the switch in
 * OpInfo. Nothing here keeps state, so calls may come in any order.
 */
#include "quillmark/engine/expression/grammar.h"

#include <algorithm>

#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

// Starts at 1 because OpInfo gives 0 to an opening bracket, and the parser relies on a bracket
// ranking below every operator. The order makes "a = 1 & b = 2" group as "(a = 1) & (b = 2)".
enum TPriority : std::uint8_t { kOr = 1, kAnd, kComparison, kSum, kProduct, kPrefix, kCall };

struct TBuiltInFunction {
  TKXParserItemType Type;
  std::u16string_view Name;
  int Arguments;
};

// Each entry must stand where its type stands in the enumeration, so a new function goes into both
// at the same place.
constexpr TBuiltInFunction kBuiltInFunctions[] = {
    {kxpitSin, u"sin", 1},
    {kxpitCos, u"cos", 1},
    {kxpitTan, u"tan", 1},
    {kxpitCotan, u"cotan", 1},
    {kxpitRadians, u"radians", 1},
    {kxpitDegrees, u"degrees", 1},
    {kxpitPi, u"pi", 0},
    {kxpitMin, u"minval", 2},
    {kxpitMax, u"maxval", 2},
    {kxpitRound, u"round", 2},
    {kxpitMod, u"mod", 2},
    {kxpitDiv, u"div", 2},
    {kxpitFloor, u"floor", 1},
    {kxpitCeil, u"ceiling", 1},
    {kxpitTrunc, u"trunc", 1},
    {kxpitAbs, u"abs", 1},
    {kxpitSign, u"sign", 1},
    {kxpitLog, u"log", 2},
    {kxpitLog10, u"log10", 1},
    {kxpitLn, u"ln", 1},
    {kxpitExp, u"exp", 1},
    {kxpitPower, u"power", 2},
    {kxpitSqrt, u"sqrt", 1},
    {kxpitUpper, u"upper", 1},
    {kxpitLower, u"lower", 1},
    {kxpitUpperFirst, u"upperfirst", 1},
    {kxpitToNumber, u"tonumber", 1},
    {kxpitToText, u"totext", 1},
    {kxpitTrim, u"trim", 1},
    {kxpitLTrim, u"ltrim", 1},
    {kxpitRTrim, u"rtrim", 1},
    {kxpitSubstring, u"substring", 3},
    {kxpitLeft, u"left", 2},
    {kxpitRight, u"right", 2},
    {kxpitRepeat, u"repeat", 2},
    {kxpitLen, u"len", 1},
    {kxpitNow, u"now", 0},
    {kxpitCurDate, u"curdate", 0},
    {kxpitCurTime, u"curtime", 0},
    {kxpitMakeDate, u"makedate", 2},
    {kxpitMakeTime, u"maketime", 3},
    {kxpitDateFromParts, u"datefromparts", 3},
    {kxpitGetDay, u"getday", 1},
    {kxpitGetMonth, u"getmonth", 1},
    {kxpitGetYear, u"getyear", 1},
    {kxpitGetHour, u"gethour", 1},
    {kxpitGetMinute, u"getminutes", 1},
    {kxpitGetSecond, u"getseconds", 1},
    {kxpitGetDayOfWeek, u"getdayofweek", 1},
    {kxpitGetWeekOfMonth, u"getweekofmonth", 1},
    {kxpitMonthName, u"monthname", 1},
    {kxpitMonthShortName, u"monthshortname", 1},
    {kxpitDayOfWeekName, u"dayofweekname", 1},
    {kxpitDayOfWeekShortName, u"dayofweekshortname", 1},
    {kxpitIf, u"if", 3},
    {kxpitTrue, u"true", 0},
    {kxpitFalse, u"false", 0},
};

// `OpInfo` indexes the table by item type.
static_assert(std::size(kBuiltInFunctions) == kxpitFunction - kxpitSin &&
              std::ranges::is_sorted(kBuiltInFunctions, {}, &TBuiltInFunction::Type));

}  // namespace

TKXOperationInfo OpInfo(TKXParserItemType type) {
  if (type >= kxpitEqual && type <= kxpitLessOrEqual) return {kComparison, 2};
  switch (type) {
    case kxpitOr:
      return {kOr, 2};
    case kxpitAnd:
      return {kAnd, 2};
    case kxpitAddition:
    case kxpitSubtraction:
      return {kSum, 2};
    case kxpitMultiplication:
    case kxpitDivision:
      return {kProduct, 2};
    case kxpitMinus:
    case kxpitPlus:
    case kxpitNot:
      // Prefix operators bind tighter than products and comparisons: "!a = b" means "(!a) = b".
      return {kPrefix, 1, true};
    case kxpitFunction:
      return {kCall, 0};
    default:
      if (!IsFunctionItem(type)) return {};
      // For minval the index is kxpitMin - kxpitSin = 7, the eighth entry, which gives 2
      // arguments.
      return {kCall, kBuiltInFunctions[type - kxpitSin].Arguments};
  }
}

// A quoted name arrives with its quotes still on, so "'sin'" matches no entry and the parser can
// take it for a variable.
std::optional<TKXParserItemType> FindBuiltInFunction(std::u16string_view name) {
  for (const TBuiltInFunction& function : kBuiltInFunctions) {
    if (SameText(name, function.Name)) return function.Type;
  }
  return std::nullopt;
}

}  // namespace quillmark
