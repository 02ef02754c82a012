/*
 * Checks how text, pictures and documents are put into the middle of existing text. Some tests
 * call the insertion functions directly with a position, which the functions move behind the
 * inserted content; others run a whole template to see what becomes of the text around it. Items
 * renders the outcome with bars between items, angle brackets for colored text and > for a tab.
 */
#include "quillmark/engine/generator/fields/blob_insertion.h"
#include "quillmark/engine/generator/fields/text_insertion.h"
#include "tests/engine/generator/field_cases.h"

namespace quillmark {
namespace {

constexpr TAlphaColor kRedText = 0xFFFF0000;

class Insertion : public TOneRecordFixture {
 protected:
  /// Inserts the bytes between the two letters of "ab".
  TKXBlobInsertion InsertBetween(const std::string& bytes, TKXReportFieldType type,
                                 std::u16string_view format = {}, int style_no = 0) {
    Data().Clear();
    Data().AddNL(u"ab", style_no);
    // Offsets count from 1, so 2 lies between the two letters.
    position_ = {0, 2};
    TKXMemoryStream stream(bytes);
    TKXReportHelper scratch;
    return IsGraphicType(type) ? InsertGraphic(Data(), position_, stream, type, format)
                               : InsertDocument(Data(), scratch, position_, stream, type, format);
  }

  const TFontInfo& FontOf(int item_no) {
    return Document.Style().TextStyles[Data().GetItemStyle(item_no)];
  }

  TKXPosition position_;
};

TEST_F(Insertion, ColoredTextSplitsTheItemAndReusesItsStyle) {
  AddText(u"ab");
  TKXPosition position = {0, 2};
  // Uncolored text joins the item: a1b, with the position at offset 3. The red 2 then splits it
  // into a1, 2 and b, and the position moves into the new item. At the end of b no empty item is
  // left behind, and both red items share one added style.
  InsertSingleLineText(Data(), position, u"1");
  InsertSingleLineText(Data(), position, u"2", kRedText);
  EXPECT_EQ(position, (TKXPosition{1, 2}));
  position = {2, 2};
  InsertSingleLineText(Data(), position, u"3", kRedText);
  EXPECT_EQ(Items(Data()), "a1|<2>|b|<3>");
  EXPECT_EQ(Document.Style().TextStyles.Count(), 2);
}

// A leading byte order mark is dropped. A line break at the end is dropped after a single line but
// kept after several, so x\r\ny\r\n leaves the bracket in a paragraph of its own. \r\n is one
// break, \n\r is two.
TEST_F(Insertion, LinesBecomeParagraphsAndTabsItems) {
  const struct {
    std::u16string_view value;
    std::string_view items;
    TKXPosition position;
    int spaces_in_tab = 0;
  } kCases[] = {
      {u"\uFEFF", "[]", {0, 2}},
      {u"\uFEFFx\n", "[x]", {0, 3}},
      {u"a\tb", "[a|>|b]", {2, 2}},
      {u"a\t", "[a|>|]", {2, 1}},
      {u"a\tb", "[a  b]", {0, 6}, 2},
      {u"x\r\ny\r\n", "[x\ny\n]", {2, 1}},
      {u"x\n\r\t\ty", "[x\n\n>|>|y]", {4, 2}},
  };
  for (const auto& one : kCases) {
    Data().SetText(u"[]");
    Document.Style().SpacesInTab = one.spaces_in_tab;
    TKXPosition position = {0, 2};
    InsertMultilineText(Data(), position, one.value);
    EXPECT_EQ(Items(Data()), one.items);
    EXPECT_EQ(position, one.position) << one.items;
  }
}

// The picture is 200 by 50. A size that is given fixes that side and the other follows, so
// width=10 gives a height of 2.5, rounded to 3. Minimums are applied after maximums and win: 25 is
// cut to 10 and then raised to 12. Limits keep the proportions unless a side was given, and 0 by 0
// means that the natural size stands.
TEST_F(Insertion, PicturesTakeTheirSizeFromTheFormat) {
  const struct {
    std::u16string_view format;
    int width;
    int height;
    bool valid = true;
  } kCases[] = {
      {u"", 0, 0},
      {u"maxwidth=500 minwidth=10", 0, 0},
      {u"width=100", 100, 25},
      {u"width=10", 10, 3},
      {u"width=100 height=7", 100, 7},
      {u"width=100 maxheight=10 minheight=12", 100, 12},
      {u"height=100 maxwidth=300", 300, 100},
      {u"maxwidth=100 maxheight=10", 40, 10},
      {u"minwidth=400 maxwidth=100", 400, 100},
      {u"minwidth=100 maxwidth=40", 100, 25},
      {u"width=100 height", 100, 25, false},
  };
  for (const auto& one : kCases) {
    SCOPED_TRACE(ToUtf8(one.format));
    EXPECT_EQ(InsertBetween(PngBytes(200, 50), kxrftPng, one.format).FormatIsValid, one.valid);
    ASSERT_EQ(Items(Data()), "a|(picture)|b");
    const auto& picture = *Data().GetItem(1).As<TKXGraphicItemInfo>();
    EXPECT_EQ(std::pair(picture.ImageWidth, picture.ImageHeight), std::pair(one.width, one.height));
  }
}

TEST_F(Insertion, APictureVariableIsCopiedInTheDocumentsUnits) {
  Data().ConvertToDifferentUnits(kxsuTwips);
  Generator.Variables.Add(u"Logo=text",
                          std::make_unique<TKXGraphicFM>(*TKXGraphicFM::Load(PngBytes(20, 10))));
  Data().AddNL(u"{%Logo object \"width=40 padding=2 align=middle\"}{%Logo}",
               Document.Style().TextStyles.Add({.BackColor = kRedText}));
  EXPECT_TRUE(Generate());
  ASSERT_EQ(Items(Data()), "(picture)|text");
  const auto& picture = *Data().GetItem(0).As<TKXGraphicItemInfo>();
  // The 20 by 10 picture becomes 40 by 20 pixels, and at 15 twips to the pixel the height is 300
  // and the padding of 2 is 30.
  EXPECT_EQ(picture.ImageHeight, 300);
  EXPECT_EQ(picture.Spacing, 30);
  EXPECT_EQ(picture.VAlign, kxvaMiddle);
  EXPECT_EQ(picture.BackgroundColor, kRedText);
}

// Empty bytes and an empty document count as success although nothing is inserted. Content that
// does not match its type fails, as a PNG given as GIF does.
TEST_F(Insertion, WhatCannotBeInsertedChangesNothing) {
  const struct {
    std::string bytes;
    TKXReportFieldType type;
    bool succeeds;
  } kCases[] = {
      {"", kxrftKXF, true},
      {NativeBytes(TCustomKanthex()), kxrftKXF, true},
      {"junk", kxrftKXF, false},
      {"junk", kxrftDocX, false},
      {"junk", kxrftText, false},
      {"junk", kxrftGraphic, false},
      {PngBytes(1, 1), kxrftGif, false},
  };
  for (const auto& one : kCases) {
    EXPECT_EQ(InsertBetween(one.bytes, one.type).Succeeded, one.succeeds);
    EXPECT_EQ(Items(Data()), "ab");
    EXPECT_EQ(position_, (TKXPosition{0, 2}));
  }
}

TEST_F(Insertion, ADocumentTakesTheFontThatItsFormatAsksFor) {
  TCustomKanthex value;
  TFontInfos& fonts = value.Style().TextStyles;
  value.KXData().AddNL(u"1", fonts.Add({.FontName = u"Courier", .Size = 7, .Bold = true}));
  value.KXData().AddNL(u"2", fonts.Add({.FontName = u"Symbol", .IsLink = true}), kSame);
  const int style_no = Document.Style().TextStyles.Add({.FontName = u"Times", .Color = kRedText});

  // The format takes only name and color from the surrounding text, so the first item keeps size 7
  // and bold. The Symbol item keeps its font, since its characters would turn into other letters,
  // and the link keeps its color.
  EXPECT_TRUE(InsertBetween(NativeBytes(value), kxrftBlob, u"fontname color", style_no).Succeeded);
  ASSERT_EQ(Items(Data()), "<a>|<1>|2|<b>");
  EXPECT_EQ(FontOf(1),
            (TFontInfo{.FontName = u"Times", .Size = 7, .Bold = true, .Color = kRedText}));
  EXPECT_EQ(FontOf(2).FontName, u"Symbol");
  EXPECT_EQ(position_, (TKXPosition{2, 2}));
}

TEST_F(Insertion, TheTextBehindADocumentContinuesItsLastParagraph) {
  TCustomKanthex value;
  value.KXData().AddNL(u"one");
  value.KXData().AddNL(u"two", value.Style().TextStyles.Add({.Bold = true}),
                       value.Style().ParaStyles.Add({.Alignment = kxaRight}));
  AddField(u"Doc", kxrftKXF, FakeBytes(NativeBytes(value)));
  AddText(u"a{Doc}b{=1}");
  Data().AddNL(u"c", 0, kSame);
  EXPECT_TRUE(Generate());
  // The text behind the document takes over the right alignment of its last paragraph, as does c,
  // which continues that paragraph, but b1 keeps its own font.
  ASSERT_EQ(Items(Data()), "a|one\ntwo|b1|c");
  EXPECT_FALSE(FontOf(3).Bold);
  for (const int item_no : {2, 3, 4}) {
    EXPECT_EQ(Document.Style().ParaStyles[Data().GetItem(item_no).ParaNo].Alignment, kxaRight);
  }
}

TEST_F(Insertion, ValuesStayHiddenAndLinked) {
  TCustomKanthex value;
  value.KXData().AddNL(u"doc");
  AddField(u"Doc", kxrftKXF, FakeBytes(NativeBytes(value)));
  AddField(u"Lines", kxrftText, u"a\tb\nc");
  AddField(u"Photo", kxrftPng, FakeBytes(PngBytes(1, 1)));
  TKXTextItemInfo& text = Data().AddNL(u"{=1 \"[red]\"}{Lines}{Photo}{Doc}.");
  text.Hidden = true;
  text.Strings.Edit() = {.LinkTarget = u"#top", .Bookmark = u"here"};
  EXPECT_TRUE(Generate());
  ASSERT_EQ(Items(Data()), "<1>|a|>|b\nc|(picture)|doc.");
  for (int i = 0; i < Data().GetItemCount(); ++i) {
    EXPECT_TRUE(Data().GetItem(i).Hidden) << i;
    // All parts inherit the link and the hidden state, but only the first keeps the bookmark,
    // which marks a single place.
    EXPECT_EQ(*Data().GetItem(i).Strings,
              (TKXItemStrings{.LinkTarget = u"#top", .Bookmark = i == 0 ? u"here" : u""}));
  }
}

}  // namespace
}  // namespace quillmark
