/*
 * Checks a list of lines that doubles as a name=value table and can own an object for each line.
 */
#include "quillmark/platform/runtime/string_list.h"

#include <gmock/gmock.h>

#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

TEST(StringList, FindsValuesByNameInAnyCase) {
  TStringList list{u"plain", u"Name=a=b"};
  EXPECT_EQ(list.Value(u"NAME"), u"a=b");
  EXPECT_EQ(list.IndexOfName(u"plain"), -1);
  EXPECT_EQ(list.IndexOf(u"PLAIN"), 0);
  EXPECT_EQ(list.Name(0), u"");
  // Both arguments are taken from the line that is being rewritten. The value after the first = is
  // a=b, and cutting two characters leaves b.
  EXPECT_EQ(list.SetValue(list.Name(1), list.ValueFromIndex(1).substr(2)), 1);
  EXPECT_EQ(list.SetValue(u"x", u""), 2);
  EXPECT_EQ(list.Text(), u"plain\r\nName=b\r\nx=\r\n");
  EXPECT_THROW(list.Delete(3), EListError);
}

TEST(StringList, KeepsObjectsWithTheirLines) {
  TStringList list{u"first"};
  list.Add(u"a line that\nis two", std::make_unique<TStringList>());
  const TObject* object = list.Object(1);
  list.Delete(0);
  EXPECT_EQ(list.Object(0), object);
  // A copied list gets the lines but not the objects.
  EXPECT_EQ(TStringList(list).Object(0), nullptr);
  // The new text comes from the list that this call clears.
  list.SetText(list[0]);
  EXPECT_EQ(list, (TStringList{u"a line that", u"is two"}));
}

}  // namespace
}  // namespace quillmark
