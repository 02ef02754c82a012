/*
 * Computes the values of a level from its minimum, maximum and step on demand, storing none of
 * them. Count tells how many there are, and operator[] gives the one at an index below that count.
 * Both branch on the type of the minimum and rely on a range that is already valid: a zero step is
 * not caught here.
 */
#include "quillmark/engine/generator/crosstab/level_range.h"

#include <algorithm>
#include <cmath>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/core/query_processor.h"

namespace quillmark {
namespace {

// Unsigned arithmetic wraps, so it gives exact distances and sums anywhere in the signed range.
std::uint64_t Bits(const Variant& integer) { return static_cast<std::uint64_t>(integer.ToInt64()); }

long double Wide(const Variant& number) { return number.ToDouble(); }

}  // namespace

double TKXLevelRange::Count() const {
  const Variant& min = level_.MinValue;
  const Variant& max = level_.MaxValue;
  const TKXReportFieldType type = TKXReportQueryProcessor::GetVariantType(min);
  if (TKXReportQueryProcessor::AreEqualVariants(type, min, max, false)) return 1;
  if (min.IsBoolean()) return 2;
  if (min.IsInteger()) {
    // The step's sign picks the direction, and negating its bits gives its size: from 10 down to 1
    // by -3 is 9 / 3 = 3 steps, so 4 values.
    const std::uint64_t steps = level_.Step.ToInt64() > 0
                                    ? (Bits(max) - Bits(min)) / Bits(level_.Step)
                                    : (Bits(min) - Bits(max)) / -Bits(level_.Step);
    return static_cast<double>(steps) + 1;
  }
  // The tolerance keeps a last value that rounding would lose: 0.3 / 0.1 comes out just under 3.
  const long double steps =
      std::floor((Wide(max) - Wide(min)) / Wide(level_.Step) + kFloatTolerance);
  return static_cast<double>(std::min<long double>(steps + 1, std::numeric_limits<double>::max()));
}

Variant TKXLevelRange::operator[](int index) const {
  const Variant& min = level_.MinValue;
  if (index == 0) return min;
  if (min.IsBoolean()) return level_.MaxValue;
  if (min.IsInteger()) {
    return Variant::FromInteger(static_cast<std::int64_t>(Bits(min) + Bits(level_.Step) * index));
  }
  const double value = std::fma(level_.Step.ToDouble(), index, min.ToDouble());
  return min.IsDateTime() ? Variant(TDateTime{value}) : Variant(value);
}

}  // namespace quillmark
