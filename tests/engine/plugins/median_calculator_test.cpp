/*
 * Calculates the Median aggregate over small lists of values and checks its result type.
 */
#include <gtest/gtest.h>

#include "quillmark/engine/expression/aggregates.h"
#include "tests/support/fake_value_matrix.h"
#include "tests/support/printers.h"

namespace quillmark {
namespace {

TEST(Median, IsTheMiddleOfTheValuesThatAreNotNull) {
  const TKXAggregateFunction function = GetAggregateFunction(u"Median").value();
  const auto median = [&function](std::vector<Variant> values) {
    return function.Calculate(u"Median", TFakeValueMatrix(kxrftFloat, std::move(values)), 0);
  };
  // Sorted, the middle values are 4 and 5, hence 4.5.
  EXPECT_EQ(median({9, 4, 5, 2, 7, 4, 5, 4}), Variant(4.5));
  EXPECT_EQ(median({Null, 3.5, Null, 9.0, 1.0}), Variant(3.5));
  // The plain sum of the two would overflow to infinity, so their mean must be formed without it.
  EXPECT_EQ(median({1.7e308, 1.7e308}), Variant(1.7e308));
  EXPECT_EQ(median({Null}), std::nullopt);
  EXPECT_EQ(median({u"a", u"b"}), std::nullopt);
  EXPECT_EQ(function.ResultType(u"Median", kxrftInteger), kxrftFloat);
}

}  // namespace
}  // namespace quillmark
