/*
 * Computes the numeric built-in functions. CalcMathFunction picks a helper by the operands a
 * function takes: one number, two integers, or a number with a count of places for rounding. The
 * helpers convert their operands before any arithmetic and answer a failed conversion with
 * kxreeWrongOperandType. Some results are checked here for being finite; others, such as that of
 * exp, go to the evaluator as they are.
 */
#include <cmath>
#include <numbers>
#include <utility>

#include "quillmark/engine/expression/operations.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180;
constexpr double kDegreesPerRadian = 180 / std::numbers::pi;
/// From here on a float has no fraction.
constexpr double kFirstWholeFloat = 0x1p52;

// Drops the fraction and reports an overflow if the rest does not fit Integer. Floor and ceiling
// ask for 32 bits, so "floor(3000000000)" overflows, while trunc asks for 64.
template <typename Integer>
TOutcome WholePart(double value) {
  const std::optional<std::int64_t> whole = TryTrunc(value);
  if (!whole || !std::in_range<Integer>(*whole)) return kxreeNumOverflow;
  return static_cast<Integer>(*whole);
}

// Catches the NaN of "sqrt(-1)" as well as the infinity of "ln(0)".
TOutcome InRangeIfFinite(double value) {
  if (!std::isfinite(value)) return kxreeArgumentOutOfRange;
  return value;
}

// With 1234.567 and 1 place, the scale is 10, 12345.67 rounds to 12346, and the result is 1234.6.
// With 1250 and -2 places, 12.5 rounds away from zero to 13, which gives 1300.
double RoundToPlaces(double value, std::int64_t places) {
  // Tens are divided out rather than multiplied by 0.1, which no float holds exactly.
  const double scale = std::pow(10.0, std::abs(static_cast<double>(places)));
  const double scaled = std::round(places > 0 ? value * scale : value / scale);
  // Turns a negative zero into 0, and keeps 0 from being multiplied by an infinite scale, which
  // would give NaN.
  if (scaled == 0) return 0;
  // The comparison is negated so that NaN, which 0 times an infinite scale produces, also returns
  // the value unchanged.
  if (!(std::abs(scaled) < kFirstWholeFloat)) return value;
  return places > 0 ? scaled / scale : scaled * scale;
}

TOutcome Round(const TOperands& operands) {
  const std::optional<Variant> number = operands.Number(0);
  const std::optional<std::int64_t> places = operands.Integer(1);
  if (!number || !places) return kxreeWrongOperandType;
  if (*places != 0) return RoundToPlaces(number->ToDouble(), *places);
  // An integer is not passed through a float, which cannot hold every integer beyond 2^53.
  if (number->IsInteger()) return number->ToInt64();
  return WholePart<std::int64_t>(std::round(number->ToDouble()));
}

TOutcome FunctionOfTwoIntegers(TKXParserItemType type, const TOperands& operands) {
  const std::optional<std::int64_t> a = operands.Integer(0);
  const std::optional<std::int64_t> b = operands.Integer(1);
  if (!a || !b) return kxreeWrongOperandType;

  // The wider type holds every 64-bit integer, and makes log(1000, 10) come out as 3.
  const auto wide_a = static_cast<long double>(*a);
  const auto wide_b = static_cast<long double>(*b);
  // Returns before the zero check below, since 0 is a valid exponent.
  if (type == kxpitPower) return InRangeIfFinite(static_cast<double>(std::pow(wide_a, wide_b)));
  if (type == kxpitLog) {
    // The logarithm of a base of 1 is 0, which must not become the divisor.
    if (*a < 1 || *b < 2) return kxreeArgumentOutOfRange;
    return static_cast<double>(std::log(wide_a) / std::log(wide_b));
  }

  if (*b == 0) return kxreeDivisionByZero;
  // The processor traps on the lowest integer divided by -1, even for the remainder.
  if (*b == -1) return type == kxpitMod ? Variant(std::int64_t{0}) : -Variant(*a);
  // Division truncates toward zero and the remainder takes the sign of the dividend: -7 and 3 give
  // -2 and -1.
  return type == kxpitMod ? *a % *b : *a / *b;
}

TOutcome FunctionOfNumber(TKXParserItemType type, const TOperands& operands) {
  const std::optional<Variant> number = operands.Number(0);
  if (!number) return kxreeWrongOperandType;
  const double x = number->ToDouble();
  switch (type) {
    case kxpitAbs:
      return std::abs(x);
    case kxpitSign:
      return (x > 0) - (x < 0);
    case kxpitFloor:
      return WholePart<std::int32_t>(std::floor(x));
    case kxpitCeil:
      return WholePart<std::int32_t>(std::ceil(x));
    case kxpitTrunc:
      return number->IsInteger() ? number->ToInt64() : WholePart<std::int64_t>(x);
    case kxpitLog10:
      return InRangeIfFinite(std::log10(x));
    case kxpitLn:
      return InRangeIfFinite(std::log(x));
    case kxpitSqrt:
      return InRangeIfFinite(std::sqrt(x));
    case kxpitExp:
      return std::exp(x);
    case kxpitSin:
      return std::sin(x);
    case kxpitCos:
      return std::cos(x);
    case kxpitTan:
      return InRangeIfFinite(std::tan(x));
    case kxpitCotan:
      return InRangeIfFinite(1 / std::tan(x));
    case kxpitRadians:
      return x * kRadiansPerDegree;
    case kxpitDegrees:
      return x * kDegreesPerRadian;
    default:
      return kxreeUnknownOperation;
  }
}

}  // namespace

TOutcome CalcMathFunction(TKXParserItemType type, const TOperands& operands) {
  switch (type) {
    case kxpitPi:
      return std::numbers::pi;
    case kxpitRound:
      return Round(operands);
    case kxpitMod:
    case kxpitDiv:
    case kxpitPower:
    case kxpitLog:
      return FunctionOfTwoIntegers(type, operands);
    default:
      return FunctionOfNumber(type, operands);
  }
}

}  // namespace quillmark
