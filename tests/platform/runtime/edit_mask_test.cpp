/*
 * Checks how an edit mask is split into its options and how a value is laid into it, with or
 * without the mask's literal characters.
 */
#include "quillmark/platform/runtime/edit_mask.h"

#include <gmock/gmock.h>

namespace quillmark {
namespace {

TEST(EditMask, ReadsItsOptions) {
  EXPECT_TRUE(MaskGetMaskSave(u"000"));
  // An escaped semicolon belongs to the mask and does not start the options.
  EXPECT_TRUE(MaskGetMaskSave(u"0\\;0"));
  EXPECT_FALSE(MaskGetMaskSave(u"000;0"));
  EXPECT_EQ(MaskGetMaskBlank(u"000;1;*"), u'*');
  for (const auto* mask : {u"", u"000;1", u"000;1;", u"0\\"})
    EXPECT_EQ(MaskGetMaskBlank(mask), u'_');
}

struct Case {
  std::u16string_view Mask;
  std::u16string_view Value;
  std::string_view Text;
};

TEST(EditMask, SpreadsAValueWithoutLiterals) {
  // Surplus characters are dropped and gaps take the blank. A leading ! moves the gaps to the
  // left, so 123 in !99-00 gives *1-23.
  const Case kCases[] = {
      {u"(000) 000-0000;0;_", u"5551234567", "(555) 123-4567"},
      {u"00-00", u"123", "12-3*"},
      {u"00-00", u"123456", "12-34"},
      {u"!99-00", u"123", "*1-23"},
      {u">LL<LL<>L", u"abCDe", "ABcde"},
      {u"\\A0_0\\", u"12", "A1 2"},
  };
  for (const auto& [mask, value, text] : kCases) {
    EXPECT_EQ(ToUtf8(MaskDoFormatText(mask, value, u'*')), text);
  }
}

TEST(EditMask, PadsAValueWithLiterals) {
  // A literal in the value closes its group early: the 5 in (5) 1 is padded to 5** before the
  // bracket.
  const Case kCases[] = {
      {u"(000) 000", u"(555) 123", "(555) 123"}, {u"(000) 000", u"(5) 1", "(5**) 1**"},
      {u"(000) 000", u"555123", "(555) 123"},    {u"!000-00", u"1-2", "**1-*2"},
      {u"00-00", u"12-3456", "12-34"},           {u"00-00", u"", "**-**"},
  };
  for (const auto& [mask, value, text] : kCases) {
    EXPECT_EQ(ToUtf8(PadInputLiterals(mask, value, u'*')), text);
  }
}

}  // namespace
}  // namespace quillmark
