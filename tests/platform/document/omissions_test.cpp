#include "quillmark/platform/document/omissions.h"

#include <gmock/gmock.h>

#include "quillmark/platform/document/root_data.h"

namespace quillmark {
namespace {

struct Case {
  TKXOmissionKind Kind;
  int Count;
  std::vector<TKXUnicodeString> Names;
  std::u16string_view Message;
};

TEST(Omissions, SaySentencesOfTheirCountsAndNames) {
  const Case kCases[] = {
      {kxokFootnotes,
       2,
       {},
       u"The template's 2 footnotes are left out of the report, with their marks"},
      {kxokEndnotes, 1, {}, u"The template's endnote is left out of the report, with its mark"},
      {kxokPageHeaders, 3, {}, u"The template's 3 page headers are left out of the report"},
      {kxokComments, 1, {}, u"The template's comment is left out of the report"},
      {kxokLargePictures,
       1,
       {u"media/plan.png"},
       u"The template's picture media/plan.png is left out of the report: it has more than "
       u"64,000,000 pixels"},
      {kxokUnreadablePictures,
       2,
       {u"a.png", u"b.png"},
       u"The template's 2 pictures a.png and b.png are left out of the report: they can't be read"},
      {kxokFieldsWithoutResult,
       3,
       {u"MACROBUTTON"},
       u"The template's 3 fields, such as MACROBUTTON, are left out of the report, with their "
       u"text: they have no result"},
      {kxokFieldsWithoutResult,
       1,
       {u"MACROBUTTON"},
       u"The template's field MACROBUTTON is left out of the report, with its text: it has no "
       u"result"},
      {kxokDecimalListNumbering,
       2,
       {u"upper-roman", u"chicago"},
       u"The template's 2 list numberings upper-roman and chicago are shown as decimal numbers in "
       u"the report"},
      {kxokMissingCharacters,
       1,
       {u"U+4E2D"},
       u"No installed font has the report's character U+4E2D: it is drawn as an empty box"},
      {kxokMissingCharacters,
       5,
       {u"U+4E2D"},
       u"No installed font has 5 of the report's characters (the first is U+4E2D): they are drawn "
       u"as empty boxes"},
  };
  for (const auto& [kind, count, names, message] : kCases) {
    TKXOmission omission(kind, count);
    omission.Names = names;
    EXPECT_EQ(ToUtf8(omission.Message()), ToUtf8(message));
  }
}

TEST(Omissions, AddUpByKindInTheOrderOfFirstNoticeAndKeepFewDistinctNames) {
  TKXOmissions omissions;
  omissions.Add(kxokComments, 0);  // Nothing to note.
  omissions.Add(kxokFootnotes);
  omissions.Add(kxokLargePictures, 1, u"a.png");
  omissions.Add(kxokFootnotes, 2);
  omissions.Add(kxokLargePictures, 1, u"a.png");
  for (int i = 0; i < 20; ++i) omissions.Add(kxokLargePictures, 1, FromUtf8(std::to_string(i)));
  omissions.Add(kxokLargePictures, INT32_MAX);

  const std::vector<TKXOmission> entries = omissions.Entries();
  ASSERT_EQ(entries.size(), 2U);
  EXPECT_EQ(entries[0].Kind, kxokFootnotes);
  EXPECT_EQ(entries[0].Count, 3);
  EXPECT_EQ(entries[1].Count, INT32_MAX);
  EXPECT_EQ(entries[1].Names.size(), 8U);
  EXPECT_EQ(entries[1].Names[1], u"0");
  EXPECT_FALSE(omissions.Find(kxokComments));
}

TEST(Omissions, GoWithTheContentThatADocumentTakes) {
  TKanthexKXData loaded;
  loaded.Omissions().Add(kxokComments, 4);
  TKanthexKXData document;
  document.Omissions().Add(kxokFootnotes);
  document.TakeContent(std::move(loaded));
  EXPECT_FALSE(document.Omissions().Find(kxokFootnotes));
  EXPECT_EQ(document.Omissions().Find(kxokComments)->Count, 4);
}

}  // namespace
}  // namespace quillmark
