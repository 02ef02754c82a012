/*
 * Inserts items at a position inside a text and checks the pieces, their paragraph styles and the
 * position that comes after them. KXBeforeInsertInTextItem makes room and returns a state with the
 * index to insert at; the caller inserts its items there and passes their count to
 * KXAfterInsertInTextItem, which joins them to their surroundings.
 */
#include "quillmark/platform/document/insertion.h"

#include <gtest/gtest.h>

#include "quillmark/platform/document/document_builder.h"
#include "quillmark/platform/document/tables/table.h"
#include "tests/platform/document/document_outline.h"

namespace quillmark {
namespace {

/// "*" is a list marker and "#" a table; "\n" starts a paragraph of the next style.
int InsertSketch(TCustomKXData& data, int index, std::u16string_view sketch, int para_no) {
  TKanthexKXData items;
  TKXDocumentBuilder builder(items);
  builder.SetParaNo(para_no);
  for (const char16_t c : sketch) {
    if (c == u'*') {
      builder.SetMarker(0, 0);
    } else if (c == u'#') {
      builder.AddItem(std::make_unique<TKXTableItemInfo>(1, 1));
    } else if (c == u'\n') {
      builder.EndParagraph();
      builder.SetParaNo(++para_no);
    } else {
      builder.AddText({&c, 1});
    }
  }
  const int count = items.GetItemCount();
  // Taking an item out moves the rest up, so the next one is at 0 each time, while index + i keeps
  // their order.
  for (int i = 0; i < count; ++i) data.InsertItem(index + i, items.ExtractItem(0));
  return count;
}

TEST(Insertion, JoinsInsertedItemsToTheTextAroundThem) {
  // Text offsets count from 1, so {0, 2} lies between a and b; at an item that isn't text, 0 is
  // before it and 1 after. In the fourth case Y starts a paragraph of style 6, and the rest of the
  // old one, b, the tab and c, joins it.
  const struct {
    const char16_t* document;
    TKXPosition at;
    const char16_t* inserted;
    const char* expected;
    TKXPosition after;
  } cases[] = {
      {u"ab", {0, 2}, u"", "§0 ab", {0, 2}},
      {u"ab", {0, 2}, u"X", "§0 a|X|b", {1, 2}},
      {u"ab", {0, 1}, u"X", "§0 X|ab", {0, 2}},
      {u"ab\nc", {0, 3}, u"X", "§0 ab|X|¶1 c", {1, 2}},
      {u"ab\tc", {0, 2}, u"X\nY", "§0 a|X|¶6 Y|b|[-12]|c", {2, 2}},
      {u"ab", {0, 2}, u"*X", "§0 a|¶5 [-11]|X|b", {2, 2}},
      {u"*ab", {1, 1}, u"*X", "§5 [-11]|X|ab", {1, 2}},
      {u"*ab", {1, 1}, u"X", "§0 [-11]|X|ab", {1, 2}},
      {u"ab", {0, 2}, u"#", "§0 a|¶5 [-60]|¶0 b", {1, 1}},
      {u"ab", {0, 1}, u"#", "§5 [-60]|¶0 ab", {0, 1}},
      {u"\ta", {0, 1}, u"X", "§0 [-12]|X|a", {1, 2}},
      {u"\ta", {0, 0}, u"X", "§0 X|[-12]|a", {0, 2}},
  };
  for (const auto& [sketch, at, inserted, expected, after] : cases) {
    TKanthexKXData document;
    InsertSketch(document, 0, sketch, 0);
    // The page break has to stay at the start of the document even when something is inserted
    // before the first item.
    document.SetPageBreakBefore(0);

    const TKXInsertionState state = KXBeforeInsertInTextItem(document, at);
    // An empty sketch gives a count of 0, and the two halves of the text must become one item
    // again.
    const int count = InsertSketch(document, state.Index, inserted, 5);
    EXPECT_EQ(KXAfterInsertInTextItem(document, state, count), after) << expected;
    EXPECT_EQ(Outline(document), expected);
  }
}

TEST(Insertion, KeepsALinkOnEveryPieceAndABookmarkOnTheFirst) {
  // Offset 1 inserts before the whole text and 2 splits it. Either way the bookmark must be on
  // item 0 alone, even if that is the inserted X.
  for (const int offs : {1, 2}) {
    TKanthexKXData document;
    document.AddNL(u"ab").Strings.Edit() = {.LinkTarget = u"#there", .Bookmark = u"here"};
    KXInsertStringW(document, {0, offs}, u"X", 0);
    for (int i = 0; i < document.GetItemCount(); ++i) {
      EXPECT_EQ(document.GetItem(i).Strings->LinkTarget, u"#there");
      EXPECT_EQ(document.GetItem(i).Strings->Bookmark, i == 0 ? u"here" : u"");
    }
  }
}

}  // namespace
}  // namespace quillmark
