/*
 * Checks the manager's two registries, of function calculators and of query processor class names.
 * In both, a name ignores case and belongs to its first owner until that owner is unregistered.
 * The tests also cover the order of listing and lookups during registration from another thread.
 */
#include "quillmark/engine/core/plugin_manager.h"

#include <thread>

#include <gtest/gtest.h>

namespace quillmark {
namespace {

// Answers to whatever name it is asked for and gives that name as the caption, so the listing test
// can read the order of the names from the captions.
struct TNamedFunction : TKXReportCustomExpressionFunctionCalculator {
  TKXValueOrError CalculateFunction(std::u16string_view name, TKXFunctionArguments,
                                    TKXReportGenerationSession*) override {
    return name;
  }
  int GetFunctionArgCount(std::u16string_view) const override { return 2; }
  std::optional<TKXExpressionFunctionInfo> GetFunctionInfo(
      std::u16string_view name) const override {
    return TKXExpressionFunctionInfo{kxefcOther, TKXUnicodeString(name)};
  }
};

class PluginManager : public testing::Test {
 protected:
  TKXReportPluginManager manager_;
  TNamedFunction first_, second_;
};

TEST_F(PluginManager, ANameBelongsToWhoeverTookItFirst) {
  EXPECT_TRUE(manager_.RegisterExpressionFunctionCalculator(u"größe", first_));
  // Registering again with the same owner succeeds, even in other case; only a different owner is
  // refused.
  EXPECT_TRUE(manager_.RegisterExpressionFunctionCalculator(u"GRÖßE", first_));
  EXPECT_FALSE(manager_.RegisterExpressionFunctionCalculator(u"Größe", second_));
  EXPECT_FALSE(manager_.UnRegisterExpressionFunctionCalculator(u"größe", second_));
  EXPECT_EQ(manager_.GetExpressionFunctionCalculator(u"grÖße"), &first_);
  EXPECT_EQ(manager_.GetExpressionFunctionArgCount(u"größe"), 2);

  EXPECT_TRUE(manager_.UnRegisterExpressionFunctionCalculator(u"Größe", first_));
  EXPECT_EQ(manager_.GetExpressionFunctionCalculator(u"größe"), nullptr);
  // An unknown function has no argument count at all, which differs from a count of 0.
  EXPECT_EQ(manager_.GetExpressionFunctionArgCount(u"größe"), std::nullopt);
}

TEST_F(PluginManager, ListsFunctionsInTheOrderOfTheirNames) {
  // Sorting by character code would put C before a, and both accented letters after b.
  for (const auto* name : {u"b", u"C", u"\u00E9", u"a", u"\u00C4"})
    manager_.RegisterExpressionFunctionCalculator(name, first_);
  TKXUnicodeString captions;
  // Ends at the first index without a function, so the indexes have to run from 0 without gaps.
  for (int i = 0; const auto info = manager_.GetExpressionFunctionInfo(i); ++i)
    captions += info->Caption;
  EXPECT_EQ(captions, u"a\u00C4bC\u00E9");  // As texts compare without case.
  EXPECT_FALSE(manager_.GetExpressionFunctionInfo(-1));
}

TEST_F(PluginManager, PrefixesAndClassNamesIgnoreCase) {
  EXPECT_TRUE(manager_.RegisterQueryProcessor(u"Days", "TDays"));
  EXPECT_TRUE(manager_.RegisterQueryProcessor(u"days", "TDAYS"));
  EXPECT_FALSE(manager_.RegisterQueryProcessor(u"days", "TOther"));
  EXPECT_FALSE(manager_.UnRegisterQueryProcessor(u"days", "TOther"));
  // The spelling of the first registration is kept; the later "TDAYS" counted as the same class
  // and changed nothing.
  EXPECT_EQ(manager_.GetQueryProcessorClassName(u"DAYS"), "TDays");
  // One call is enough, although the prefix was registered twice.
  EXPECT_TRUE(manager_.UnRegisterQueryProcessor(u"days", "tdays"));
  EXPECT_EQ(manager_.GetQueryProcessorClassName(u"Days"), "");
}

TEST_F(PluginManager, OneThreadLooksUpWhileAnotherRegisters) {
  manager_.RegisterExpressionFunctionCalculator(u"z", first_);
  // The thread is joined when this object is destroyed, also if the assertion below returns early,
  // so it can't outlive the manager. Its names are "0" to "199" and never touch z.
  const std::jthread writer([this] {
    for (int i = 0; i < 200; ++i)
      manager_.RegisterExpressionFunctionCalculator(IntToStr(i), second_);
  });
  for (int i = 0; i < 2000; ++i) ASSERT_EQ(manager_.GetExpressionFunctionCalculator(u"z"), &first_);
}

}  // namespace
}  // namespace quillmark
