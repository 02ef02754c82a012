/*
 * Runs the aggregate functions over small fake matrices and compares whole result lists or single
 * values. A function is looked up by name and then calculated, or called directly by its code;
 * either way an empty optional means that the result cannot be computed. The last test changes the
 * shared plug-in manager and has to restore it.
 */
#include "quillmark/engine/expression/aggregates.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "quillmark/engine/core/plugin_manager.h"
#include "quillmark/engine/plugins/median_calculator.h"
#include "tests/support/fake_value_matrix.h"
#include "tests/support/printers.h"

namespace quillmark {
namespace {

constexpr auto kNone = std::nullopt;
using TResults = std::vector<std::optional<Variant>>;

/// min, max, sum, average, var.s, var.p, stdev.s, stdev.p, count
TResults AllOf(const TFakeValueMatrix& matrix) {
  TResults results;
  for (const std::u16string_view name : KXReportFunctionStr) {
    results.push_back(GetAggregateFunction(name).value().Calculate(name, matrix, 0));
  }
  return results;
}

// The eight numbers add up to 40 with a mean of 5, and their squared deviations to 32. That gives
// 32 / 7 for the sample variance and 32 / 8 = 4 for the population, while the count of 9 includes
// the null.
TEST(Aggregates, SkipNullValuesButCountThem) {
  EXPECT_EQ(AllOf({kxrftInteger, {Null, 4, 2, 4, 4, 5, 9, 5, 7}}),
            (TResults{2L, 9L, 40L, 5.0, 32.0 / 7, 4.0, std::sqrt(32.0 / 7), 2.0, 9L}));
}

// Sample variance divides by n - 1 and so needs two values. Without any value, the sum is still 0.
TEST(Aggregates, NeedEnoughValues) {
  EXPECT_EQ(AllOf({kxrftFloat, {-1.5}}),
            (TResults{-1.5, -1.5, -1.5, -1.5, kNone, 0.0, kNone, 0.0, 1L}));
  EXPECT_EQ(AllOf({kxrftFloat, {}}),
            (TResults{kNone, kNone, 0.0, kNone, kNone, kNone, kNone, kNone, 0L}));
}

TEST(Aggregates, OnlyCountTakesTexts) {
  EXPECT_EQ(AllOf({kxrftText, {u"a", u"b"}}),
            (TResults{kNone, kNone, kNone, kNone, kNone, kNone, kNone, kNone, 2L}));
}

// Rows holds indexes into the value list, with -1 for an empty cell. Rows 1 to 2 and columns 1 to
// 2 cover the indexes 2, -1, -1 and 3, hence 100 + 1000. A last row before the first makes the
// range empty.
TEST(Aggregates, SeeOnlyTheFilledCellsOfTheRange) {
  TFakeValueMatrix matrix(kxrftInteger, {1, 10, 100, 1000, 10000});
  matrix.Rows = {{0, 0, 0}, {1, 2, -1}, {4, -1, 3}};
  matrix.Range = {.FirstRow = 1, .LastRow = 2, .FirstColumn = 1, .LastColumn = 2};
  EXPECT_EQ(CalculateAggregateFunction(kxrfSum, matrix, 0), Variant(1100L));
  matrix.Range.LastRow = 0;
  EXPECT_EQ(CalculateAggregateFunction(kxrfCount, matrix, 0), Variant(0L));
}

TEST(Aggregates, ASumThatDoesNotFitIsNotComputable) {
  const auto sum = [](const TFakeValueMatrix& matrix) {
    return CalculateAggregateFunction(kxrfSum, matrix, 0);
  };
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  EXPECT_EQ(sum({kxrftInteger, {kMax, 1}}), kNone);
  // The running total passes the limit on the way, but only the final sum has to fit.
  EXPECT_EQ(sum({kxrftInteger, {kMax, 1, -1}}), Variant(kMax));
  EXPECT_EQ(sum({kxrftFloat, {1e308, 1e308}}), kNone);
}

TEST(Aggregates, ResultTypes) {
  EXPECT_EQ(GetFunctionFieldType(kxrfSum, kxrftInteger), kxrftInteger);
  EXPECT_EQ(GetFunctionFieldType(kxrfAverage, kxrftInteger), kxrftFloat);
  EXPECT_EQ(GetFunctionFieldType(kxrfCount, kxrftFloat), kxrftInteger);
  EXPECT_EQ(GetFunctionFieldType(kxrfMin, kxrftDate), kxrftUnknown);
}

TEST(Aggregates, APlugInReplacesTheBuiltInFunctionOfItsName) {
  TKXReportMedianCalculator plugin;
  KXReportPluginManager().RegisterAggregateFunctionCalculator(u"min", plugin);
  EXPECT_EQ(GetAggregateFunction(u"MIN").value().Calculator, &plugin);
  // The plug-in is a local object, so it must be unregistered before the test ends, or the manager
  // would keep a pointer to a dead object.
  KXReportPluginManager().UnRegisterAggregateFunctionCalculator(u"min", plugin);
  EXPECT_EQ(GetAggregateFunction(u"MIN").value().Func, kxrfMin);
  EXPECT_FALSE(GetAggregateFunction(u"minimum"));
}

}  // namespace
}  // namespace quillmark
