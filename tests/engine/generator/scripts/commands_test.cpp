/*
 * Checks the commands that a report's text can hold: conditions, variable assignments and list
 * resets. The first two tests pass texts to ExpectReports with the result and the errors each
 * should give. The tests on Conditions build the document item by item instead, generate, and look
 * at the items that remain, because styles and page breaks belong to items and paragraphs.
 */
#include "tests/engine/generator/field_cases.h"

namespace quillmark {
namespace {

TEST(Commands, ConditionsKeepOneBranch) {
  // A line left with nothing but commands goes away whole, break included. An expected '|' parts
  // two items on one line: in 'a{$if 1}b{$else}c\td{$endif}e' the tab splits the text, so the
  // condition opens in one item and closes in another, and 'ab' and 'e' stay apart. In a dropped
  // branch '{{$endif}' is plain text and closes nothing, while '{$ifdef X}' still nests, though
  // the unknown X is not reported.
  const TFieldCase kCases[] = {
      {u"a{$if N > 1}b{$endif}c{$if N < 1}d{$endif}e", "abce"},
      {u"{$IF Paid}{Name}{$Else}{X}{$EndIf}.", "Ann."},
      {u"{$if 0}{X}{$else}{Name}{$endif}.", "Ann."},
      {u"{$if 1}a{$if 0}b{$else}c{$endif}d{$else}{$if 1}e{$endif}{$endif}f", "acdf"},
      {u"{$if 0}{{$endif}{$ifdef X}{$else}{$endif}{$endif}a", "a"},
      {u"{$ifdef Name}1{$endif}{$ifdef Blank}2{$endif}{$ifndef Nothing}3{$endif}", "13"},
      {u"{$ifdef %City}1{$endif}{$ifdef %Empty}2{$endif}{$ifndef %x}3{$endif}", "13"},
      {u"a\n{$if 1}\nb\n{$else}\nc\n{$endif}\nd", "a\nb\nd"},
      {u"a\n{$if 0}\nb\n{$else}\nc\n{$endif}\nd", "a\nc\nd"},
      {u"a\n{$if 0}b{$endif}\n{N}", "a\n90"},
      {u"a{$if 0}b\nc\nd{$endif}{N}", "a|90"},
      {u"a{$if 1}b{$else}c\nd{$endif}e\nf", "ab|e\nf"},
      {u"a{$if 0}b\n{$else}c\n{$endif}\nd", "a|c\nd"},
      {u"{Photo}{$if 0}\n{$endif}a", "(picture)|a"},
      {u"a\n{$if 0}b\nc{$endif}d", "a\nd"},
      {u"a{$if 1}b{$else}c\td{$endif}e", "ab|e"},
      {u"{N \"[red]\"}{$if 0}a\tb{$endif}{N}", "<90>|90"},
      {u"{$if 0}a{$endif}", ""},
      {u"{$set %x = N + 1}{$SET %city to Name}{%x} {%City}", "91 Ann"},
  };
  ExpectReports(kCases);
}

TEST(Commands, OneThatFailsStaysAsText) {
  // In '$set', 'to' needs a variable that exists, while '=' can make a new one: '%x to 1' fails
  // where '%x = 1/0' gets as far as the division. The '=' must stand apart from the name, so
  // '%x=1' is a syntax error.
  const struct {
    std::u16string_view text;
    TReportedErrors errors;
  } kCases[] = {
      {u".{$header}", {{kxrgeCommandUnknown, u"header"}}},
      {u"a{$if 1}b", {{kxrgeCommandUnmatched, u"$if 1"}}},
      {u"{$else}{$endif}", {{kxrgeCommandUnmatched, u"$else"}, {kxrgeCommandUnmatched, u"$endif"}}},
      {u"{$if 1}{$else}{$else}",
       {{kxrgeCommandUnmatched, u"{else"},
        {kxrgeCommandUnmatched, u"$else"},
        {kxrgeCommandUnmatched, u"$else"}}},
      {u"{$if 1}{$endif x}",
       {{kxrgeCommandDoesNotNeedParam, u"{endif x"}, {kxrgeCommandUnmatched, u"$endif x"}}},
      {u"{$if Name}", {{kxrgeCommandWrongParamValue, u"Name"}}},
      {u"{$if 1 +}", {{kxrExpressionParserError, u"1 +"}}},
      {u"{$ifdef}", {{kxrgeCommandNeedsParam, u"ifdef"}}},
      {u"{$ifdef X}", {{kxrgeFieldUnknown, u"X"}}},
      {u"{$ifdef #X}", {{kxrgeCrossTabUnknownField, u"X"}}},
      {u"{$set}", {{kxrgeCommandNeedsParam, u"set"}}},
      {u"{$set x = 1}", {{kxrgeVariableInvalidName, u"x"}}},
      {u"{$set %x=1}", {{kxrgeCommandSyntaxError, u"set %x=1"}}},
      {u"{$set %x = }", {{kxrgeCommandNeedsParam, u"set %x = "}}},
      {u"{$set %x = 1/0}", {{kxrExpressionEvaluationError, u"1/0"}}},
      {u"{$set %x to 1}", {{kxrgeVariableUnknown, u"x"}}},
      {u"{$listreset x}", {{kxrgeCommandSyntaxError, u"listreset x"}}},
      {u"{$listreset 1}", {{kxrgeCommandWrongParamValue, u"$listreset 1"}}},
      {u"{$listreset}", {{kxrgeCommandWrongContext, u"$listreset"}}},
  };
  for (const auto& [text, errors] : kCases) {
    const std::string unchanged = ToUtf8(text);
    ExpectReports({{{text, unchanged, errors}}});
    // With true passed, just the first error is expected, and the text must stay as it was even
    // then.
    ExpectReports({{{text, unchanged, {errors.front()}}}}, true);
  }
}

class Conditions : public TReportFixture {
 protected:
  // The first text opens a paragraph with para_no; std::exchange then leaves kSame, so the others
  // join it. Passing kSame from the start continues a paragraph already begun, such as one that
  // AddMarker opened.
  void AddParagraph(std::initializer_list<std::u16string_view> texts, int para_no = 0) {
    for (const auto text : texts) Data().AddNL(text, 0, std::exchange(para_no, kSame));
  }
  void AddMarker() { Data().AddItem(std::make_unique<TKXMarkerItemInfo>(list_no_)); }

  int list_no_ = Document.Style().ListStyles.Add({});
};

TEST_F(Conditions, RemovedItemsLeaveParagraphsAsTheyWere) {
  AddParagraph({u"a", u"{$if 1}", u"b", u"{$endif}", u"c"});
  AddParagraph({u"{$if 1}", u"d", u"{$endif}"});
  // Item 5 is the '{$if 1}' that goes away, so the page break has to move on to 'd', where '='
  // shows it.
  Data().SetPageBreakBefore(5);
  AddParagraph({u"e", u"{$if 0}x{$endif}", u"f"});
  // Item 9 is removed too and hands its line break to 'f', shown as '/'.
  Data().GetItem(9).Start = kxisLineBreak;
  AddMarker();
  AddParagraph({u"{$if 0}x{$endif}"}, kSame);
  AddParagraph({u"{$if 0}"});
  AddTable({{u"{X}"}});
  AddParagraph({u"{$endif}g"}, kSame);
  EXPECT_TRUE(Generate());
  EXPECT_EQ(Items(Data()), "a|b|c\n=d\ne/f\n*|\ng");
  EXPECT_EQ(Errors, TReportedErrors());
}

TEST_F(Conditions, JoinedParagraphsTakeTheStyleOfTheFirst) {
  const int right = Document.Style().ParaStyles.Add({.Alignment = kxaRight});
  AddParagraph({u"a{$if 0}"}, right);
  AddParagraph({u"b"});
  AddParagraph({u"c", u"{$endif}d", u"e"});
  AddParagraph({u"f{$if 0}"}, right);
  AddParagraph({u"{$endif}g", u"h"});
  // Item 6 opens the paragraph of 'g', which is joined to that of 'f', so no page break is
  // expected in the result.
  Data().SetPageBreakBefore(6);
  // Here the dropped part takes in its whole first paragraph, so 'i' joins nothing and keeps style
  // 0.
  AddParagraph({u"{$if 0}a whole paragraph"}, right);
  AddParagraph({u"{$endif}i"});
  EXPECT_TRUE(Generate());
  ASSERT_EQ(Items(Data()), "a|d|e\nf|g|h\ni");
  for (int i = 0; i <= 6; ++i) EXPECT_EQ(Data().GetItem(i).ParaNo, i < 6 ? right : 0) << i;
}

TEST_F(Conditions, ManyAndDeepOnes) {
  TKXUnicodeString text;
  for (int i = 0; i < 20'000; ++i) text += u"{$if 0}a{$else}b{$endif}";
  for (int i = 0; i < 300; ++i) text += u"{$if 1}";
  for (int i = 0; i < 300; ++i) text += u"c{$endif}";
  AddText(text);
  EXPECT_TRUE(Generate());
  EXPECT_TRUE(Text() == std::string(20'000, 'b') + std::string(300, 'c'));
}

TEST_F(Conditions, ListResetRestartsOnTheFirstRecordOnly) {
  AddMarker();
  AddParagraph({u"{$listreset}x"}, kSame);
  EXPECT_TRUE(Generate());
  EXPECT_EQ(ErrorCodes(), TErrorCodes{kxrgeCommandMustBeInQuery});

  // The command that failed is still in the text, so the same document can run again, now with two
  // records.
  Queries[u"two"].Rows.resize(2);
  KXReportSetRootDataQuery(Document, u"two");
  EXPECT_TRUE(Generate());
  ASSERT_EQ(Items(Data()), "*|x\n*|x");
  EXPECT_TRUE(Data().GetItem(0).As<TKXMarkerItemInfo>()->UseStartFrom);
  EXPECT_FALSE(Data().GetItem(2).As<TKXMarkerItemInfo>()->UseStartFrom);
}

}  // namespace
}  // namespace quillmark
