/*
 * Computes a median over the values of an aggregate and registers it under the name `median`.
 * `Samples` turns the matrix into pairs of number and original value, and `CalculateFunction`
 * partitions these instead of sorting them all. No values, or one that is unusable, give no
 * result.
 */
#include "quillmark/engine/plugins/median_calculator.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <vector>

#include "quillmark/engine/core/plugin_manager.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

constexpr std::u16string_view kMedianName = u"median";

TKXReportMedianCalculator& MedianCalculator() {
  static TKXReportMedianCalculator calculator;
  return calculator;
}

// The pointer lets an odd count return the original variant with its own type, not a double made
// from it.
struct TSample {
  double Number;
  const Variant* Value;
};

/// Nothing when one of the values is not a finite number.
std::optional<std::vector<TSample>> Samples(const IKXReportValueMatrix& matrix, int value_id) {
  std::vector<TSample> samples;
  try {
    ForEachValue(matrix, value_id, [&samples](const Variant& value) {
      samples.push_back({value.ToDouble(), &value});
    });
  } catch (const EConvertError&) {
    return std::nullopt;
  }
  // A NaN would break the ordering that `nth_element` depends on.
  const auto is_finite = [](const TSample& sample) { return std::isfinite(sample.Number); };
  if (!std::ranges::all_of(samples, is_finite)) return std::nullopt;
  return samples;
}

}  // namespace

std::optional<Variant> TKXReportMedianCalculator::CalculateFunction(
    std::u16string_view, const IKXReportValueMatrix& matrix, int value_id) {
  std::optional<std::vector<TSample>> samples = Samples(matrix, value_id);
  if (!samples || samples->empty()) return std::nullopt;

  const auto middle = samples->begin() + std::ssize(*samples) / 2;
  // Afterwards nothing before `middle` is greater than it, so the lower middle value is the
  // maximum of that front part. For 7, 1, 5, 3 `middle` holds 5, the maximum before it is 3, and
  // the result is 4.
  std::ranges::nth_element(*samples, middle, {}, &TSample::Number);
  if (samples->size() % 2 == 1) return *middle->Value;
  const auto below = std::ranges::max_element(samples->begin(), middle, {}, &TSample::Number);
  return std::midpoint(below->Number, middle->Number);
}

TKXReportFieldType TKXReportMedianCalculator::GetFunctionFieldType(std::u16string_view,
                                                                   TKXReportFieldType) const {
  return kxrftFloat;
}

void RegisterMedianFunction() {
  KXReportPluginManager().RegisterAggregateFunctionCalculator(kMedianName, MedianCalculator());
}

void UnregisterMedianFunction() {
  KXReportPluginManager().UnRegisterAggregateFunctionCalculator(kMedianName, MedianCalculator());
}

}  // namespace quillmark
