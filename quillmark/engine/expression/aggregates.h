#pragma once

#include <array>
#include <optional>

#include "quillmark/engine/expression/value_matrix.h"
#include "quillmark/platform/runtime/object.h"

namespace quillmark {

enum TKXReportFunction : std::uint8_t {
  kxrfMin,
  kxrfMax,
  kxrfSum,
  kxrfAverage,
  kxrfVarS,
  kxrfVarP,
  kxrfStDevS,
  kxrfStDevP,
  kxrfCount,
  kxrfCustomCalculator,
};

/// The names of the built-in functions, by `TKXReportFunction`.
inline constexpr std::array<std::u16string_view, kxrfCustomCalculator> KXReportFunctionStr = {
    u"min", u"max", u"sum", u"average", u"var.s", u"var.p", u"stdev.s", u"stdev.p", u"count"};

/// A plug-in that adds aggregate functions. One object may serve several names, and runs in several
/// threads. `ForEachValue` walks the cells for it.
class TKXReportCustomAggregateFunctionCalculator : public TObject {
 public:
  /// Nothing when the function cannot be computed.
  virtual std::optional<Variant> CalculateFunction(std::u16string_view function_name,
                                                   const IKXReportValueMatrix& matrix,
                                                   int value_id) = 0;

  /// The type of the result for a value field of `param_type`.
  virtual TKXReportFieldType GetFunctionFieldType(std::u16string_view function_name,
                                                  TKXReportFieldType param_type) const = 0;
};

/// A built-in function or a plug-in. The two methods serve both; `name` is for the plug-in.
struct TKXAggregateFunction {
  TKXReportFunction Func = kxrfCustomCalculator;
  TKXReportCustomAggregateFunctionCalculator* Calculator = nullptr;  ///< Null when built in.

  std::optional<Variant> Calculate(std::u16string_view name, const IKXReportValueMatrix& matrix,
                                   int value_id) const;
  TKXReportFieldType ResultType(std::u16string_view name, TKXReportFieldType param_type) const;
};

/// Finds a function without regard to case. A plug-in replaces a built-in function of its name.
std::optional<TKXAggregateFunction> GetAggregateFunction(std::u16string_view function_name);

/// Computes a built-in function; all but `count` skip Null values. Nothing when there are too few
/// values, they are not numbers, or the result overflows.
std::optional<Variant> CalculateAggregateFunction(TKXReportFunction func,
                                                  const IKXReportValueMatrix& matrix, int value_id);

/// The type of a built-in function's result; `kxrftUnknown` unless the field holds numbers.
TKXReportFieldType GetFunctionFieldType(TKXReportFunction func, TKXReportFieldType param_type);

}  // namespace quillmark
