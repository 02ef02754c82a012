/*
 * Gets the Char function from the plugin manager and checks its results for valid, invalid and
 * missing codes.
 */
#include <gtest/gtest.h>

#include "quillmark/engine/core/plugin_manager.h"
#include "tests/support/printers.h"

namespace quillmark {
namespace {

TEST(CharFunction, GivesTheCharacterOrAQuestionMark) {
  auto* function = KXReportPluginManager().GetExpressionFunctionCalculator(u"Char");
  ASSERT_NE(function, nullptr);
  const auto call = [function](const Variant& code) {
    return function->CalculateFunction(u"Char", {&code, 1}, nullptr);
  };

  EXPECT_EQ(call(u"65").Value, Variant(u"A"));
  EXPECT_EQ(call(128512).Value, Variant(u"\U0001F600"));
  // A control character, surrogates and values outside Unicode all give a question mark.
  // 0x100000041 would turn into "A" if it were cut to 32 bits.
  for (const std::int64_t code : {-1L, 31L, 0xD800L, 0xDFFFL, 0x110000L, 0x100000041L}) {
    EXPECT_EQ(call(code).Value, Variant(u"?")) << code;
  }
  EXPECT_EQ(call(65.5).Error, kxrgeFuncBadParam);
  EXPECT_EQ(function->CalculateFunction(u"Char", {}, nullptr).Error, kxrgeFuncBadParam);
}

}  // namespace
}  // namespace quillmark
