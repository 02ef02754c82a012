#include "quillmark/platform/document/paragraph_direction.h"

#include <gtest/gtest.h>

#include "quillmark/platform/document/root_data.h"

namespace quillmark {
namespace {

TEST(ParagraphDirection, TheFirstLetterThatShowsGivesIt) {
  struct Case {
    std::vector<std::u16string_view> items;  ///< "~" before a hidden one.
    TKXParaDirection direction;
  };
  const Case kCases[] = {
      {{u"ab אב"}, kxpdLeftToRight},
      {{u"12. אב"}, kxpdRightToLeft},
      {{u"é אב"}, kxpdLeftToRight},
      {{u"«سلام» ab"}, kxpdRightToLeft},
      {{u"12 ", u"", u"- אב"}, kxpdRightToLeft},
      {{u"~ab", u"אב"}, kxpdRightToLeft},
      {{u"12", u"~אב"}, kxpdFromText},
  };
  for (const Case& test : kCases) {
    TKanthexKXData document;
    for (std::u16string_view text : test.items) {
      const bool hidden = text.starts_with(u'~');
      const int para_no = document.GetItemCount() == 0 ? 0 : TCustomKXData::kSameParagraph;
      document.AddNL(hidden ? text.substr(1) : text, 0, para_no).Hidden = hidden;
    }
    EXPECT_EQ(DirectionOfText(document, 0, document.GetItemCount()), test.direction)
        << ToUtf8(test.items.front());
  }
}

}  // namespace
}  // namespace quillmark
