/*
 * Checks that an index over typed values finds a key exactly when equality for the field type says
 * so. One test asks a new index about single pairs of values; the other holds it against a linear
 * search over random two-column float keys.
 */
#include "quillmark/engine/generator/crosstab/value_index.h"

#include <algorithm>
#include <random>

#include <gtest/gtest.h>

#include "quillmark/engine/core/query_processor.h"
#include "tests/support/printers.h"

namespace quillmark {
namespace {

TEST(ValueIndex, ReadsValuesAsItsType) {
  const struct {
    TKXReportFieldType type;
    Variant added;
    Variant asked;
    bool found;
    bool case_sensitive = false;
  } kCases[] = {
      {kxrftText, u"Ärger", u"äRGER", true},
      {kxrftText, u"Ärger", u"äRGER", false, true},
      {kxrftText, u"Ärger", u"Arger", false},
      {kxrftText, 12, u"12", true},
      {kxrftText, u"", Null, false},
      {kxrftText, Variant(), Null, true},
      {kxrftInteger, 2.0, 2, true},
      {kxrftInteger, 2.5, 2, false},
      {kxrftInteger, u"7", 7, true},
      {kxrftInteger, u"seven", 7, false},
      {kxrftInteger, 9'007'199'254'740'993, 9'007'199'254'740'992, false},
      {kxrftBoolean, 1, true, true},
      {kxrftFloat, 0, -0.0, true},
      {kxrftFloat, 0.3, 0.1 + 0.2, true},
      {kxrftFloat, 1e300, 1e300, true},
      {kxrftFloat, 1.0, 1.00000002, false},
      {kxrftDate, TDateTime{45000}, TDateTime{45000.000000001}, true},
      {kxrftDate, TDateTime{45000}, TDateTime{45000.001}, false},
  };
  for (const auto& [type, added, asked, found, case_sensitive] : kCases) {
    TKXValueIndex index({type}, case_sensitive);
    index.Add(added);
    EXPECT_EQ(index.Find(asked).has_value(), found)
        << testing::PrintToString(added) << ' ' << testing::PrintToString(asked);
  }
}

TEST(ValueIndex, AgreesWithALinearSearchForFloatsAtTheEdgeOfABucket) {
  std::mt19937 random(1);
  // Steps of 3e-9 reach 6e-8 to either side of 2^-21. The cast precedes the subtraction because an
  // unsigned remainder below 20 would wrap round.
  const auto near_edge = [&] { return 0x1p-21 + (static_cast<int>(random() % 41) - 20) * 3e-9; };
  const auto equal = [](const Variant& a, const Variant& b) {
    return TKXReportQueryProcessor::AreEqualVariants(kxrftFloat, a, b, false);
  };
  TKXValueIndex index({kxrftFloat, kxrftFloat}, false);
  std::vector<std::vector<Variant>> keys;
  for (int i = 0; i < 2000; ++i) {
    const std::vector<Variant> key = {near_edge(), near_edge()};
    const auto first = std::ranges::find_if(
        keys, [&](const auto& other) { return std::ranges::equal(key, other, equal); });
    const std::optional<int> found = index.Find(key);
    // Under near equality a key can match several stored ones, so Find has to give the earliest. A
    // miss becomes keys.size(), the same as find_if's end.
    ASSERT_EQ(found.value_or(keys.size()), first - keys.begin());
    // Storing only unmatched keys keeps the positions of both sides in step. With 41 * 41 = 1681
    // possible keys, 2000 draws are sure to bring hits.
    if (found) continue;
    index.Add(key);
    keys.push_back(key);
  }
}

}  // namespace
}  // namespace quillmark
