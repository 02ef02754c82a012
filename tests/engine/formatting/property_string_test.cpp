/*
 * Checks the parsers for blank-separated property strings: a splitter that cuts off one item at a
 * time, and two readers that turn a whole string into a property set or a picture format. Both
 * readers clear Valid on an item they can't read but carry on with the items after it.
 */
#include "quillmark/engine/formatting/property_string.h"

#include <gtest/gtest.h>

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {
namespace {

TEST(ExtractNextItem, SplitsAtBlanksOutsideQuotes) {
  // The call skips leading blanks, cuts the item off the view and swallows one blank after it, so
  // one of the two blanks before e remains. A quote left open runs to the end.
  std::u16string_view rest = u"  a='b c'd  e 'f g";
  EXPECT_EQ(ExtractNextItem(rest), u"a='b c'd");
  EXPECT_EQ(rest, u" e 'f g");
  EXPECT_EQ(ExtractNextItem(rest), u"e");
  EXPECT_EQ(ExtractNextItem(rest), u"'f g");
  EXPECT_TRUE(rest.empty());
}

TEST(DocFormat, CollectsTheWordsItKnows) {
  const std::pair<std::u16string_view, TKXReportDocFormat> kCases[] = {
      {u" ", {}},
      {u"fontname  color ", {kxrfpFontName | kxrfpTextColor}},
      {u"FontSize BOLD backcolor", {kxrfpFontSize | kxrfpBackColor, false}},
  };
  for (const auto& [text, expected] : kCases) {
    const TKXReportDocFormat format = ProcessDocFormatString(text);
    EXPECT_EQ(format.Properties, expected.Properties) << ToUtf8(text);
    EXPECT_EQ(format.Valid, expected.Valid) << ToUtf8(text);
  }
}

TEST(PictureFormat, AppliesEveryItemThatItCanRead) {
  // A tab doesn't separate items, so the value in width=1\theight=2 is no number and neither size
  // is set. A repeated name overwrites the earlier value, but an unreadable repeat leaves it:
  // width=7 width=abc keeps 7. 3000000000 is refused as it exceeds a signed 32-bit integer, and
  // quotes around a value are not removed.
  const std::pair<std::u16string_view, TKXReportRectItemFormat> kCases[] = {
      {u"", {{.BorderColor = kBlack, .VAlign = kxvaBaseline}}},
      {u"padding=1 borderwidth=2 vspace=3 hspace=4 bordercolor=#FF0000 align=middle "
       u"width=5 height=6 minwidth=7 minheight=8 maxwidth=9 maxheight=10",
       {{1, 2, 3, 4, 0xFFFF0000, kxvaMiddle, 5, 6, 7, 8, 9, 10}}},
      {u"Width=1 WIDTH=-120 Align=AbsBottom", {{.VAlign = kxvaAbsBottom, .Width = -120}}},
      {u"width = 120", {{}, false}},
      {u"width=1\theight=2", {{}, false}},
      {u"width=7 width=abc height=50", {{.Width = 7, .Height = 50}, false}},
      {u"width=3000000000", {{}, false}},
      {u"align=right align='middle'", {{.VAlign = kxvaRight}, false}},
      {u"bordercolor=nope", {{}, false}},
      {u"depth=3", {{}, false}},
  };
  for (const auto& [text, expected] : kCases) {
    const TKXReportRectItemFormat format = ProcessRectItemString(text);
    EXPECT_EQ(format.Properties, expected.Properties) << ToUtf8(text);
    EXPECT_EQ(format.Valid, expected.Valid) << ToUtf8(text);
  }
}

}  // namespace
}  // namespace quillmark
