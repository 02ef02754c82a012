/*
 * Checks RTF output in two ways: by reading it back and comparing descriptions, and by searching
 * the bytes for exact control words. The fixture owns an empty document and a builder that appends
 * to it. A test fills the document through the builder, then writes it out. Round trips show that
 * writer and reader agree with each other, while the literal strings pin down what other programs
 * will see.
 */
#include <limits>

#include <gmock/gmock.h>

#include "tests/platform/formats/rtf/rtf_support.h"
#include "tests/support/rich_document.h"

namespace quillmark {
namespace {

using testing::HasSubstr;
using testing::Not;

class RtfWriter : public testing::Test {
 protected:
  // RTF measures in twips, so with this unit a length reaches the output unscaled: an indent of
  // 500 becomes `\trleft500`.
  RtfWriter() { document_.Style = TKXStyle(kxsuTwips); }

  TKXTableItemInfo& AddTable(int rows, int cols) {
    return rich_document::AddTable(builder_, rows, cols, 900);
  }
  // Both sides go through the same description, so a property that it leaves out can change here
  // without failing the test.
  void ExpectRoundTrip() { EXPECT_EQ(DescribeRtf(ToRtf(document_)), DescribeAsRtf(document_)); }

  TKanthexKXData document_;
  // Bound to document_, which must therefore be declared before it.
  TKXDocumentBuilder builder_{document_};
};

TEST_F(RtfWriter, TheRichDocumentSurvives) {
  FillRichDocument(document_);
  std::string expected = DescribeAsRtf(document_);
  // Double quotes delimit the arguments of a link field, so the writer puts single quotes in their
  // place within a hint. This is the one difference the test allows; if the rich document lost its
  // "site", find would return npos and replace would throw.
  expected.replace(expected.find("\"site\""), 6, "'site'");
  const std::string rtf = ToRtf(document_);
  EXPECT_EQ(DescribeRtf(rtf), expected);
  // Holds the output to 7-bit characters. Where char is signed, a byte from 0x80 up is negative
  // and fails the lower bound; where it is unsigned, it fails the upper one.
  EXPECT_THAT(rtf, testing::Each(testing::AllOf(testing::Gt(0), testing::Lt(0x7F))));
}

TEST_F(RtfWriter, ListsKeepTheirFormatsAndTabStopsTheirLeaders) {
  rich_document::AddEveryListFormat(builder_);
  rich_document::AddStyled(builder_, u"Name\tTotal\t120.00");
  rich_document::EndParagraph(builder_, {.Tabs = {{2000, kxtaLeft, kxtlEqualSign},
                                                  {4000, kxtaCenter, kxtlThickLine},
                                                  {9000, kxtaRight, kxtlUnderline}}});
  ExpectRoundTrip();
  TKanthexKXData read;
  ReadRtf(ToRtf(document_), read);
  EXPECT_EQ(rich_document::ListTypesOf(read), rich_document::ListTypesOf(document_));
}

TEST_F(RtfWriter, TablesKeepTheirDistanceAndTheirPageBreaks) {
  AddTable(1, 1);
  AddTable(1, 2).PageBreakBefore = true;
  builder_.SetParaNo(document_.Style.ParaStyles.Add({.SpaceBefore = 100, .SpaceAfter = 200}));
  TKXTableCellData& cell = AddTable(2, 1).Cell(0, 0);
  cell.Clear();
  // The inner builder appends to the cell instead of the document, which makes the next table a
  // nested one.
  TKXDocumentBuilder inner(cell);
  rich_document::AddTable(inner, 2, 1, 300);
  ExpectRoundTrip();
}

// Readers that take a row's padding for the distance from its first border to its text, and those
// that take it for the distance from its first edge, meet only where the row has none.
TEST_F(RtfWriter, AnIndentedTableHasItsEdgesAtTheIndentAndItsPaddingInTheCells) {
  builder_.SetParaNo(document_.Style.ParaStyles.Add({.LeftIndent = 500}));
  TKXTableItemInfo& table = AddTable(1, 2);
  table.CellVPadding = 45;
  const std::string rtf = ToRtf(document_);
  // The row's own padding is written as an explicit zero on both sides, and `\trgaph` is left out,
  // so the edge stays at 500 for either kind of reader.
  EXPECT_THAT(rtf, HasSubstr("\\trleft500\\trpaddfl3\\trpaddl0\\trpaddfr3\\trpaddr0\\tr"));
  EXPECT_THAT(rtf, Not(HasSubstr("\\trgaph")));
  // Word processors read `\clpadl` as the top and `\clpadt` as the left.
  const std::string padding =
      "\\clpadfl3\\clpadl45\\clpadft3\\clpadt90\\clpadfr3\\clpadr90"
      "\\clpadfb3\\clpadb45";
  const auto first = rtf.find(padding);
  ASSERT_NE(first, std::string::npos);
  // Each of the two cells needs its own copy of the padding. The second must come before the
  // second cell's right edge, 500 + 2 * 900 = 2300; a missing copy gives npos, which fails the
  // comparison too.
  EXPECT_LT(rtf.find(padding, first + 1), rtf.find("\\cellx2300\n"));
  EXPECT_THAT(rtf, HasSubstr("\\cellx1400\n"));
  EXPECT_THAT(DescribeRtf(rtf), HasSubstr("left=500"));
  ExpectRoundTrip();
}

TEST_F(RtfWriter, RowsShareADefinitionOnlyWhileTheyLookTheSame) {
  TKXTableItemInfo& table = AddTable(40, 2);
  const std::string plain = ToRtf(document_);
  // The first and last `\trowd` are the same one, so forty equal rows share a single definition.
  EXPECT_EQ(plain.find("\\trowd"), plain.rfind("\\trowd"));

  // Each change below makes some row differ from its neighbours: a colour in row 8, borders in row
  // 16, a merge from row 24 and a missing top border in the last row. The round trip fails if a
  // row is then read with the definition of another.
  table.Cell(8, 0).Color = kSilver;
  table.Cell(16, 1).Format.Edit().Borders.fill(TKXBorder{60, kBlack});
  table.MergeCells({24, 0, 6, 1});
  table.Cell(39, 0).Format.Edit().Borders[kxsdTop] = kNoBorder;
  ExpectRoundTrip();
}

TEST_F(RtfWriter, ARestartOfAnInnerLevelHoldsOnlyOnce) {
  const int list =
      document_.Style.ListStyles.Add({{{kxltDecimal, u"%1;"}, {kxltDecimal, u"%1.%2"}}});
  int count = 0;
  for (const int level : {0, 0, 1, 1, 1, 0, 1}) {
    TKXMarkerItemInfo& marker = builder_.SetMarker(list, level);
    // Only the fourth marker restarts, the second one on level 1. StartFrom is set on the others
    // as well but is not in use there. The last marker returns to level 1 after a level 0 item,
    // where the 7 must not apply again.
    marker.UseStartFrom = ++count == 4;
    marker.StartFrom = 7;
    builder_.EndParagraph();
  }
  ExpectRoundTrip();
}

TEST_F(RtfWriter, ComplexScriptsHaveTheSizeAndWeightOfTheirRun) {
  builder_.StyleNo = document_.Style.TextStyles.Add(
      {.FontName = u"David", .Size = 20, .Bold = true, .Italic = true});
  builder_.AddText(u"Total \u0645\u062C\u0645\u0648\u0639");
  builder_.StyleNo = 0;
  builder_.AddText(u" \u0645");
  // Other text is written as characters, where the font's bytes would be codes.
  const std::string rtf = ToRtf(document_);
  // RTF counts font sizes in half points, so size 20 becomes 40. The `\rtlch` half repeats font,
  // size, bold and italic for complex scripts, which ignore the plain `\fs`, `\b` and `\i`.
  EXPECT_THAT(rtf, HasSubstr("\\plain\\rtlch\\af1\\afs40\\ab\\ai\\ltrch\\f1\\fs40\\b\\i"));
  // The second run has to drop the bold and italic of the first in both halves; `\plain` resets
  // them.
  EXPECT_THAT(rtf, HasSubstr("\\plain\\rtlch\\af0\\afs20\\ltrch\\f0\\fs20"));
  ExpectRoundTrip();
}

// Word processors that lack the font draw them only so, and only outside it.
TEST_F(RtfWriter, ASymbolFontsCodesBecomeSymbolFieldsThatReadBackTheSame) {
  builder_.StyleNo = document_.Style.TextStyles.Add({.FontName = u"Wingdings", .Size = 14});
  builder_.AddText(u"\uF0FCa \uE000");
  builder_.StyleNo = document_.Style.TextStyles.Add({.FontName = u"Arial"});
  // The same character in a font that is not a symbol font gets no field, just its signed code:
  // 61692 - 65536 = -3844.
  builder_.AddText(u"\uF0FC");
  const std::string rtf = ToRtf(document_);
  EXPECT_THAT(
      rtf,
      HasSubstr(
          R"({\f0{\field{\*\fldinst SYMBOL 252 \\f "Wingdings"}{\fldrslt }}}\u97?\u32?\u-8192?)"));
  EXPECT_THAT(rtf, HasSubstr(R"(\f0\fs20\cf1 \u-3844?)"));
  ExpectRoundTrip();

  builder_.StyleNo = document_.Style.TextStyles.Add({.FontName = uR"(Wingdings"}{\object)"});
  builder_.AddText(u"\uF0FC");
  // The name stands inside a quoted argument within a group. Its quote and backslash are dropped
  // and its braces escaped, so it can end neither.
  EXPECT_THAT(ToRtf(document_), HasSubstr(R"(\\f "Wingdings\}\{object"})"));
}

TEST_F(RtfWriter, LinksCannotInject) {
  // The target tries to close its quoted argument and add a switch and a group. Quotes,
  // backslashes and non-ASCII characters come out percent-encoded, so all of it stays one address.
  // In the hint, quotes turn into single quotes and backslashes into slashes.
  builder_.LinkTarget = uR"(http://a/" \l "b”}{\object)";
  builder_.Hint = uR"(" "file:///c\)";
  builder_.AddText(u"x");
  // A `file:` target is not kept as a link, so 'y' reads back as plain text.
  builder_.LinkTarget = u"file:///etc/passwd";
  builder_.AddText(u"y");
  EXPECT_THAT(DescribeRtf(ToRtf(document_)),
              HasSubstr("'x' link='http://a/%22 %5Cl %22b%E2%80%9D}{%5Cobject' "
                        "hint='' 'file:///c/'\n  'y'\n"));
}

TEST_F(RtfWriter, TranslucentCellsShowWhatIsBehindThem) {
  TKXTableCellData& outer = AddTable(1, 1).Cell(0, 0);
  outer.Color = 0xFF0000FF;
  TKXDocumentBuilder inner(outer);
  TKXTableCellData& cell = rich_document::AddTable(inner, 1, 1, 300).Cell(0, 0);
  cell.Color = 0xFFFF0000;
  cell.Opacity = 20'000;
  // RTF carries no opacity, so the writer has to mix the colours itself. An opacity of 20'000 is
  // one fifth: red gives 255 / 5 = 51 = 0x33, and the blue of the outer cell keeps 204 = 0xCC.
  EXPECT_THAT(DescribeRtf(ToRtf(document_)), HasSubstr("color=3300CC"));
}

TEST_F(RtfWriter, MetafilesStayAndBitmapsBecomePng) {
  const std::string wmf = "0100090000030c0000000000030000000000030000000000";
  TKanthexKXData source;
  ReadRtf(R"({\rtf1{\pict\wmetafile8\picw2540\pich1270 )" + wmf +
              R"(}{\pict\dibitmap0 0c00000001000100010018000000ff00}})",
          source);
  const std::string rtf = ToRtf(source);
  EXPECT_THAT(rtf,
              HasSubstr("\\wmetafile8\\picw2540\\pich1270\\picwgoal1440\\pichgoal720\n" + wmf));
  EXPECT_THAT(DescribeRtf(rtf), HasSubstr("picture png 1x1"));
}

TEST_F(RtfWriter, APictureBorderIsItsLineForOtherPrograms) {
  auto& picture =
      builder_.AddItem(std::make_unique<TKXGraphicItemInfo>(TBitmap(4, 2, kBlack).ToPicture()));
  picture.BorderWidth = 30;
  picture.BorderColor = 0xFFC00000;
  const std::string rtf = ToRtf(document_);
  // Shape properties count widths in EMU, 635 to a twip, so 30 becomes 19050. Their colours have
  // red in the lowest byte, so 0xC00000 becomes 0x0000C0 = 192.
  EXPECT_THAT(rtf, HasSubstr(R"({\sp{\sn fLine}{\sv 1}}{\sp{\sn lineWidth}{\sv 19050}})"
                             R"({\sp{\sn lineColor}{\sv 192}})"));

  TKanthexKXData read;
  ReadRtf(rtf, read);
  EXPECT_THAT(Describe(read), HasSubstr("border=30 in=C00000"));
}

TEST_F(RtfWriter, EmptyThingsAreSafe) {
  // An empty document still reads back as one paragraph with empty text.
  EXPECT_THAT(DescribeRtf(ToRtf(document_)), HasSubstr("paragraph\n  ''\n"));
  AddTable(0, 3);
  AddTable(3, 0);
  AddTable(1, 1).Cell(0, 0).Clear();
  builder_.AddItem(std::make_unique<TKXGraphicItemInfo>());
  const std::string told = DescribeRtf(ToRtf(document_));
  EXPECT_THAT(told, HasSubstr("table 1x1"));
  // An item without a picture leaves no trace in the output.
  EXPECT_THAT(told, Not(HasSubstr("picture")));
}

TEST_F(RtfWriter, WildNumbersAreSafe) {
  using Limits = std::numeric_limits<int>;
  for (const int wild : {Limits::min(), Limits::max()}) {
    // The font name holds the characters that would end its entry in the font table or start a
    // control word.
    builder_.StyleNo = document_.Style.TextStyles.Add({u"a;}\\b", static_cast<float>(wild)});
    builder_.SetParaNo(document_.Style.ParaStyles.Add(
        {kxaLeft, wild, wild, wild, wild, wild, wild, kxlrExactly, wild, {{wild}}}));
    builder_.SetMarker(document_.Style.ListStyles.Add({{{kxltUpperRoman, u"%9%", wild, wild}}}),
                       wild);
    builder_.AddText(u"a");
    TKXTableItemInfo& table = AddTable(1, 2);
    table.BestWidth = {wild};
    table.CellHPadding = table.CellVPadding = table.CellBorder.Width = wild;
    table.Cell(0, 0).Format.Edit() = {TKXBestWidth::Percent(wild), wild};
    table.Cell(0, 1).Format.Edit() = {{wild}};
  }
  document_.Page.Width = std::numeric_limits<double>::quiet_NaN();
  TKanthexKXData read;
  ReadRtf(ToRtf(document_), read);
  // Only the text is compared, so the numbers may come back changed, but they must not break the
  // structure around them.
  EXPECT_EQ(read.GetAllText(), document_.GetAllText());
}

}  // namespace
}  // namespace quillmark
