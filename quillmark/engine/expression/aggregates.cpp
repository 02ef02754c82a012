/*
 * Finds an aggregate function by name and computes it over one value field of a matrix.
 * `GetAggregateFunction` yields either a plug-in calculator or a built-in code, and
 * `TKXAggregateFunction` sends calls to whichever it has. Built-in functions run through a
 * short-lived `TAggregator`, which walks the matrix anew for each pass and keeps no results. An
 * empty optional means that there is no result, be it for want of values, an unsuitable type or a
 * number out of range.
 */
#include "quillmark/engine/expression/aggregates.h"

#include <cmath>

#include "quillmark/engine/core/plugin_manager.h"
#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

/// Running results have more digits and range than the values, so that long sums stay exact.
using TReal = long double;

// Narrowing may overflow, so the check follows the cast. The sum of 1e308 and 1e308 gives nothing,
// while their average, 1e308, still fits because the running total holds 2e308.
std::optional<Variant> ToFloatResult(TReal value) {
  const auto result = static_cast<double>(value);
  if (!std::isfinite(result)) return std::nullopt;
  return result;
}

/// One value field over the range of a matrix.
class TAggregator {
 public:
  // Keeps a reference, so the matrix must outlive the aggregator.
  TAggregator(const IKXReportValueMatrix& matrix, int value_id)
      : matrix_(matrix), value_id_(value_id), type_(matrix.GetFieldType(value_id)) {}

  std::optional<Variant> Calculate(TKXReportFunction func) const {
    switch (func) {
      case kxrfMin:
        return Extreme(std::less());
      case kxrfMax:
        return Extreme(std::greater());
      case kxrfSum:
        // Integers are added as integers to stay exact. With no values at all, a sum is 0, whereas
        // an average, minimum or maximum is nothing.
        if (type_ == kxrftInteger) return IntegerSum();
        return type_ == kxrftFloat ? ToFloatResult(Total().Sum) : std::nullopt;
      case kxrfAverage: {
        const TTotal total = Total();
        return total.Count > 0 ? ToFloatResult(total.Mean()) : std::nullopt;
      }
      case kxrfVarS:
      case kxrfVarP:
      case kxrfStDevS:
      case kxrfStDevP:
        return Spread(func);
      case kxrfCount:
        return Count();
      // A plug-in's function is computed by its calculator, so there is nothing to do for this
      // code here.
      case kxrfCustomCalculator:
        break;
    }
    return std::nullopt;
  }

 private:
  struct TTotal {
    TReal Sum = 0;
    std::int64_t Count = 0;

    // Call it only when `Count` is above 0; the callers check that first.
    TReal Mean() const { return Sum / Count; }
  };

  std::optional<Variant> Extreme(auto beats) const {
    // Read as 64-bit integers because a double cannot tell 9007199254740993 from 9007199254740992.
    if (type_ == kxrftInteger) return Extreme(&Variant::ToInt64, beats);
    if (type_ != kxrftFloat) return std::nullopt;
    const std::optional<double> best = Extreme(&Variant::ToDouble, beats);
    return best ? ToFloatResult(*best) : std::nullopt;
  }

  // `beats` is strict, so the first of several equal values stays. Empty when the range has no
  // values.
  template <typename Number>
  std::optional<Number> Extreme(Number (Variant::*read)() const, auto beats) const {
    std::optional<Number> best;
    ForEachValue(matrix_, value_id_, [&](const Variant& value) {
      const Number number = (value.*read)();
      if (!best || beats(number, *best)) best = number;
    });
    return best;
  }

  std::optional<Variant> IntegerSum() const {
    std::int64_t sum = 0;
    std::int64_t wraps = 0;  // Counted with their signs: only the total has to fit.
    ForEachValue(matrix_, value_id_, [&](const Variant& value) {
      const std::int64_t number = value.ToInt64();
      // The sum is stored wrapped even on overflow, and only a number of the sum's own sign can
      // cause one, so its sign gives the direction. Adding 1 to the largest value wraps to the
      // smallest with `wraps` at 1; adding -1 then wraps back with `wraps` at 0, and the sum is
      // right again.
      if (__builtin_add_overflow(sum, number, &sum)) wraps += number > 0 ? 1 : -1;
    });
    if (wraps != 0) return std::nullopt;
    return sum;
  }

  TTotal Total() const {
    TTotal total;
    ForEachValue(matrix_, value_id_, [&total](const Variant& value) {
      total.Sum += value.ToDouble();
      ++total.Count;
    });
    return total;
  }

  // Makes two passes, one for the mean and one for the squared deviations, so the matrix must give
  // the same values both times. For 2 and 4 the mean is 3 and the squares add up to 2: the sample
  // variance is 2 / 1 = 2, that of the population 2 / 2 = 1.
  std::optional<Variant> Spread(TKXReportFunction func) const {
    const TTotal total = Total();
    const bool is_sample = func == kxrfVarS || func == kxrfStDevS;
    const std::int64_t divisor = is_sample ? total.Count - 1 : total.Count;
    // Stops an empty range before the mean would divide by zero, and a single value when a sample
    // is asked for. A population of one passes and has variance 0.
    if (divisor < 1) return std::nullopt;

    const TReal mean = total.Mean();
    TReal squares = 0;
    ForEachValue(matrix_, value_id_, [&](const Variant& value) {
      const TReal deviation = value.ToDouble() - mean;
      squares += deviation * deviation;
    });
    const TReal variance = squares / divisor;
    return ToFloatResult(func == kxrfVarS || func == kxrfVarP ? variance : std::sqrt(variance));
  }

  // Reads no numbers, so it works for a field of any type and text cannot make it fail.
  std::int64_t Count() const {
    std::int64_t count = 0;
    ForEachFilledCell(matrix_, value_id_, [&count](const Variant&) { ++count; });
    return count;
  }

  const IKXReportValueMatrix& matrix_;
  int value_id_;
  TKXReportFieldType type_;
};

}  // namespace

// The name is passed along so that one calculator can serve several functions. Its exceptions are
// not caught here, unlike the conversion errors of built-in functions.
std::optional<Variant> TKXAggregateFunction::Calculate(std::u16string_view name,
                                                       const IKXReportValueMatrix& matrix,
                                                       int value_id) const {
  return Calculator ? Calculator->CalculateFunction(name, matrix, value_id)
                    : CalculateAggregateFunction(Func, matrix, value_id);
}

TKXReportFieldType TKXAggregateFunction::ResultType(std::u16string_view name,
                                                    TKXReportFieldType param_type) const {
  return Calculator ? Calculator->GetFunctionFieldType(name, param_type)
                    : GetFunctionFieldType(Func, param_type);
}

std::optional<TKXAggregateFunction> GetAggregateFunction(std::u16string_view function_name) {
  // Plug-ins are asked first, so one registered under a built-in name replaces that function.
  if (auto* calculator = KXReportPluginManager().GetAggregateFunctionCalculator(function_name)) {
    return TKXAggregateFunction{kxrfCustomCalculator, calculator};
  }
  for (std::size_t i = 0; i < KXReportFunctionStr.size(); ++i) {
    if (SameText(function_name, KXReportFunctionStr[i])) {
      // The position in the table becomes the code, so `KXReportFunctionStr` must keep the order
      // of `TKXReportFunction`.
      return TKXAggregateFunction{static_cast<TKXReportFunction>(i)};
    }
  }
  return std::nullopt;
}

std::optional<Variant> CalculateAggregateFunction(TKXReportFunction func,
                                                  const IKXReportValueMatrix& matrix,
                                                  int value_id) {
  try {
    return TAggregator(matrix, value_id).Calculate(func);
  } catch (const EConvertError&) {  // A text that is no number.
    return std::nullopt;
  }
}

TKXReportFieldType GetFunctionFieldType(TKXReportFunction func, TKXReportFieldType param_type) {
  // Tested before the function is looked at, so even a count has no type when the parameter is not
  // a number.
  if (!IsNumberType(param_type)) return kxrftUnknown;
  switch (func) {
    case kxrfMin:
    case kxrfMax:
    case kxrfSum:
      return param_type;
    case kxrfCount:
      return kxrftInteger;
    case kxrfCustomCalculator:
      return kxrftUnknown;
    // The average, variances and deviations are fractions even over integers: 1 and 2 average 1.5.
    default:
      return kxrftFloat;
  }
}

}  // namespace quillmark
