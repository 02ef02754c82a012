#include "quillmark/platform/document/items/item_list.h"

#include <gmock/gmock.h>

#include "quillmark/platform/document/items/text_item.h"

namespace quillmark {
namespace {

TKXItemPtr Text(std::u16string_view text) {
  return std::make_unique<TKXTextItemInfo>(TKXUnicodeString(text));
}

std::u16string Texts(const TKXItemList& items) {
  std::u16string texts;
  for (int i = 0; i < items.Count(); ++i) texts += static_cast<TKXTextItemInfo&>(items[i]).Text;
  return texts;
}

TEST(ItemList, GoesFromOneItemToSeveralAndBack) {
  TKXItemList items;
  EXPECT_EQ(items.Count(), 0);
  items.Insert(0, Text(u"b"));
  EXPECT_EQ(Texts(items), u"b");
  items.Insert(0, Text(u"a"));
  items.Insert(2, Text(u"c"));
  EXPECT_EQ(Texts(items), u"abc");

  items.Erase(0, 2);
  EXPECT_EQ(Texts(items), u"c");
  items.Insert(1, Text(u"d"));
  EXPECT_EQ(Texts(items), u"cd");

  const TKXItemPtr d = items.Extract(1);
  EXPECT_EQ(static_cast<TKXTextItemInfo&>(*d).Text, u"d");
  const TKXItemPtr c = items.Extract(0);
  EXPECT_EQ(static_cast<TKXTextItemInfo&>(*c).Text, u"c");
  EXPECT_EQ(items.Count(), 0);

  items.Insert(0, Text(u"e"));
  items.Insert(1, Text(u"f"));
  items.Erase(0, 2);
  EXPECT_EQ(items.Count(), 0);
}

TEST(ItemList, MovesItsItemsWhetherOneOrSeveral) {
  TKXItemList one;
  one.Insert(0, Text(u"a"));
  TKXItemList several;
  several.Insert(0, Text(u"b"));
  several.Insert(1, Text(u"c"));

  std::swap(one, several);
  EXPECT_EQ(Texts(one), u"bc");
  EXPECT_EQ(Texts(several), u"a");
  several = std::move(one);
  EXPECT_EQ(Texts(several), u"bc");
  EXPECT_EQ(one.Count(), 0);  // NOLINT(bugprone-use-after-move): a moved-from list is empty.
  several = {};
  EXPECT_EQ(several.Count(), 0);
}

}  // namespace
}  // namespace quillmark
