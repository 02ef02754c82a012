/*
 * Checks the HTML reader and writer, and the Markdown reader, by comparing short textual
 * descriptions of documents. Round-trip tests build a document, write it as HTML, read that back
 * and compare the two descriptions; the table-driven ones hand pairs of input and expected text to
 * one checking helper, through a function that returns either the described structure or the bare
 * text. Parts that the reader drops are checked through the omission messages that the document
 * collects while it is read. The limit tests come in two kinds, inputs that must throw and inputs
 * at the limit that must still be read.
 */
#include <climits>

#include <gmock/gmock.h>

#include "quillmark/platform/formats/html/html_reader.h"
#include "quillmark/platform/formats/html/html_writer.h"
#include "quillmark/platform/formats/markdown/markdown_reader.h"
#include "quillmark/platform/runtime/encoding.h"
#include "quillmark/platform/runtime/limits.h"
#include "tests/support/picture_headers.h"
#include "tests/support/rich_document.h"

namespace quillmark {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string Html(const TKanthexKXData& document) {
  TKXMemoryStream stream;
  WriteHtml(document, stream);
  return stream.Bytes();
}

/// The description on one line, with "¶" for a paragraph.
std::string Brief(const TKanthexKXData& document) {
  // Splitting at white space drops the line ends and indents of the description, but it also
  // shortens runs of spaces inside quoted text, so tests that depend on exact spacing use TextOf
  // instead.
  std::istringstream words(Describe(document, {.Page = false}));
  std::string brief;
  for (std::string word; words >> word;) {
    brief += (brief.empty() ? "" : " ") + (word == "paragraph" ? "¶" : word);
  }
  return brief;
}

std::string Read(std::string_view html) {
  TKanthexKXData document;
  ReadHtml(html, document);
  return Brief(document);
}

std::string TextOf(std::string_view html) {
  TKanthexKXData document;
  ReadHtml(html, document);
  return ToUtf8(document.GetAllText());
}

std::string ReadMd(std::string_view markdown) {
  TKanthexKXData document;
  ReadMarkdown(FromUtf8(markdown), document);
  return Brief(document);
}

std::string Repeat(std::string_view text, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += text;
  return repeated;
}

// The search resumes one character after each match, so overlapping matches count too: "aa" is
// found twice in "aaa".
int Occurrences(std::string_view text, std::string_view part) {
  int count = 0;
  for (std::size_t at = 0; (at = text.find(part, at)) != std::string_view::npos; ++at) ++count;
  return count;
}

// Both members are views. Expected texts that are built with `+` inside a Check call live until
// that call ends, which is long enough, but a Case kept beyond the statement would dangle.
struct Case {
  std::string_view input;
  std::string_view expected;
};

// Takes a plain function pointer, so the helpers above fit and so does a lambda that captures
// nothing. The input is printed on failure, since all cases share one source line.
void Check(std::string (*read)(std::string_view), std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(read(c.input), c.expected) << c.input;
}

TEST(Html, RichDocumentSurvivesWriterAndReader) {
  TKanthexKXData original;
  FillRichDocument(original);
  TKanthexKXData copy;
  ReadHtml(Html(original), copy);
  // Describes both documents with the default options, so page settings are compared here as well,
  // unlike in the tests that go through Brief.
  EXPECT_EQ(Describe(copy), Describe(original));
}

TEST(Html, ListsKeepTheirNumbersAndTabStopsTheirLeaders) {
  TKanthexKXData original;
  // Twips make the pixel values below predictable: at 15 twips to a pixel, the tab stop at 2000
  // becomes 133.333px and the one at 9000 becomes 600px.
  original.Style = TKXStyle(kxsuTwips);
  TKXDocumentBuilder builder(original);
  rich_document::AddEveryListFormat(builder);
  rich_document::AddStyled(builder, u"Name\tTotal\t120.00");
  rich_document::EndParagraph(
      builder, {.Tabs = {{2000, kxtaLeft, kxtlEqualSign}, {9000, kxtaRight, kxtlMiddleDot}}});
  const std::string html = Html(original);
  TKanthexKXData copy;
  ReadHtml(html, copy);
  EXPECT_EQ(Describe(copy), Describe(original));
  // The round trip alone would also pass if writer and reader shared a private notation, so the
  // CSS text itself is checked too.
  EXPECT_THAT(html, HasSubstr("list-style-type:hebrew;"));
  EXPECT_THAT(html, HasSubstr("--tab-stops: left 133.333px equal-sign right 600px middle-dot"));
}

TEST(Html, EmptyLinesEmptyListItemsAndPicturePlacesSurvive) {
  TKanthexKXData original;
  TKXDocumentBuilder builder(original);
  // Line ends at the start, doubled in the middle and at the end: each is a place where HTML tends
  // to lose an empty line.
  builder.AddText(u"\na\n\nb\n");
  builder.EndParagraph();
  // A marker with no text after it before the paragraph ends makes an empty list item.
  builder.SetMarker(original.Style.ListStyles.Add({}), 0);
  builder.EndParagraph();
  for (const TKXVAlign place : {kxvaMiddle, kxvaAbsTop, kxvaAbsBottom, kxvaLeft, kxvaRight}) {
    builder.AddItem(std::make_unique<TKXGraphicItemInfo>(TBitmap(2, 2).ToPicture())).VAlign = place;
  }
  EXPECT_EQ(Read(Html(original)), Brief(original));
}

TEST(HtmlReader, NotesThePicturesThatItLeavesOutByName) {
  // 8,100 by 8,000 is 64,800,000 pixels, just over the limit of 64,000,000 that the message names.
  const std::string large = "data:image/png;base64," + EncodeBase64(PngOfSize(8'100, 8'000));
  TKanthexKXData document;
  ReadHtml("<p><img src='" + large + "' alt='Site plan'><img src='" + large + "' title='Plan'>" +
               "<img src='data:image/png;base64,iVBORw0K'><img src='logo.png' alt='Logo'><img></p>",
           document);
  // Only `alt` text stands in for a picture: the second picture has just a `title`, which names it
  // in the message but adds nothing here.
  EXPECT_EQ(ToUtf8(document.GetAllText()), "Site planLogo");  // What stands in their place.
  std::vector<std::string> messages;
  for (const TKXOmission& omission : document.Omissions().Entries()) {
    messages.push_back(ToUtf8(omission.Message()));
  }
  // Pictures left out for the same reason share one message that counts and names them. The
  // outside picture goes by its `src`, not its `alt`, and the `<img>` without a source gives no
  // message.
  EXPECT_THAT(messages, testing::ElementsAre(
                            "The template's 2 pictures Site plan and Plan are left out of the "
                            "report: they have more than 64,000,000 pixels",
                            "The template's picture is left out of the report: it can't be read",
                            "The template's picture logo.png is left out of the report: it is "
                            "outside the template, which is never opened"));
}

TEST(HtmlReader, NotesTheDrawingsAndEmbeddedDocumentsThatItLeavesOut) {
  // The drawings are the svg and the canvas; the embedded documents are the video, iframe, object
  // and embed. The embed has no address, so the message counts four but names three. Tag and
  // attribute names in capitals must match as well.
  TKanthexKXData document;
  ReadHtml(
      "<p>a</p><svg width=9><circle r=4/><text>no</text></svg><canvas>old</canvas>"
      "<VIDEO SRC='film.mp4'>old</VIDEO><iframe src='x.html'></iframe><object data='a.pdf'>"
      "</object><embed><p>b</p>",
      document);
  // What they hold for browsers that cannot show them stays in the text.
  EXPECT_EQ(ToUtf8(document.GetAllText()), "a\noldold\nb");
  std::vector<std::string> messages;
  for (const TKXOmission& omission : document.Omissions().Entries()) {
    messages.push_back(ToUtf8(omission.Message()));
  }
  EXPECT_THAT(messages, testing::ElementsAre(
                            "The template's 2 drawings are left out of the report",
                            "The template's 4 embedded documents, such as film.mp4, x.html and "
                            "a.pdf, are left out of the report"));
}

TEST(HtmlWriter, NothingInADocumentBecomesMarkupOrScript) {
  // Holds the characters that would end an attribute, a style or title element, a CSS string and a
  // CSS rule, so one text exercises each of the contexts that it is put into below.
  const TKXUnicodeString attack = u"\"'</style></title><script>\\\";}";
  TKanthexKXData document;
  TKXDocumentBuilder builder(document);
  builder.SetMarker(document.Style.ListStyles.Add({{{.FormatString = attack}}}), 0);
  builder.StyleNo = document.Style.TextStyles.Add({.FontName = attack});
  builder.Hint = attack;
  builder.AddBookmark(attack);
  builder.LinkTarget = u"#" + attack;
  builder.AddText(attack);
  builder.AddItem(std::make_unique<TKXGraphicItemInfo>(TBitmap(1, 1).ToPicture())).Alt = attack;
  auto& table = builder.AddItem(std::make_unique<TKXTableItemInfo>(1, 1));
  table.Cell(0, 0).Format.Edit().Hint = attack;

  EXPECT_THAT(Html(document), Not(HasSubstr("<script")));
  // Equal descriptions show that the text is escaped and comes back whole, since dropping the
  // awkward characters would also satisfy the check before.
  EXPECT_EQ(Read(Html(document)), Brief(document));

  // Browsers ignore a leading space and the case of a scheme, so a plain comparison with
  // "javascript:" would let this target through.
  document.GetItem(1).Strings.Edit().LinkTarget = u" JavaScript:f()";
  EXPECT_THAT(Html(document), Not(HasSubstr("f()")));
}

TEST(HtmlWriter, EmptyThingsAndWildNumbersAreSafe) {
  TKanthexKXData document;
  EXPECT_EQ(Read(Html(document)), "");

  // The values from here on are not numbers or lie at the ends of the int range, where adding an
  // indent to another or scaling it in int would overflow.
  document.Page.Width = NAN;
  TKXDocumentBuilder builder(document);
  builder.StyleNo = document.Style.TextStyles.Add({.Size = NAN});
  builder.SetParaNo(document.Style.ParaStyles.Add({.FirstIndent = INT_MIN,
                                                   .LeftIndent = INT_MAX,
                                                   .SpaceBefore = -5,
                                                   .LineSpacing = INT_MAX,
                                                   .Tabs = {{INT_MIN}, {INT_MAX, kxtaRight}}}));
  builder.SetMarker(document.Style.ListStyles.Add({}), INT_MAX);
  builder.AddText(u"a\tb");
  builder.AddItem(std::make_unique<TKXGraphicItemInfo>());
  builder.AddItem(std::make_unique<TKXTableItemInfo>(0, 3));
  builder.AddItem(std::make_unique<TKXTableItemInfo>(1, 1)).Cell(0, 0).Clear();
  const std::string html = Html(document);
  // None of these spellings is a length that CSS code here should hold. The pattern is matched
  // against the whole page, so text added to this test must not contain "nan" or "inf" either.
  EXPECT_THAT(html, Not(testing::ContainsRegex("nan|inf|e\\+")));
  // The picture without an image and the table without rows leave no text behind.
  EXPECT_EQ(TextOf(html), "a\tb\n");
}

// Private characters are translated by the font of their run: U+F0FC in Wingdings becomes ✔ and
// U+F061 in Symbol becomes α, while the same U+F061 in Arial stays. Ordinary characters in a
// Wingdings run, such as the "a" and U+2713, are kept as they are.
TEST(HtmlWriter, ASymbolBecomesItsCharacterThatAnyBrowserCanDraw) {
  TKanthexKXData document;
  TKXDocumentBuilder builder(document);
  builder.SetMarker(document.Style.ListStyles.Add({{{.ListType = kxltBullet,
                                                     .FormatString = u"\uF0A8",
                                                     .Font = {.FontName = u"Wingdings"}}}}),
                    0);
  builder.StyleNo = document.Style.TextStyles.Add({.FontName = u"Wingdings"});
  builder.AddText(u"\uF0FC \uF096\uE000a\u2713");
  builder.StyleNo = document.Style.TextStyles.Add({.FontName = u"Symbol"});
  builder.AddText(u"\uF061");
  builder.StyleNo = document.Style.TextStyles.Add({.FontName = u"Arial"});
  builder.AddText(u"\uF061");
  // Those that no character stands for stay as they are.
  const std::string html = Html(document);
  // The marker's character is looked for in the markup, because TextOf leaves list markers out.
  EXPECT_THAT(html, testing::ContainsRegex("data-marker=[^>]*>◻<"));
  EXPECT_EQ(TextOf(html), "✔ \uF096\uE000a✓α\uF061");
}

// A table that supplies second backgrounds for its right column only: a picture 4 pixels wide in
// row 0 and an equal one, 8 pixels wide, in each further row.
class TChartTable : public TKXTableItemInfo {
 public:
  using TKXTableItemInfo::TKXTableItemInfo;

  bool HasSecondCellBackgrounds() const override { return true; }
  std::optional<TKXCellBackgroundImage> GetSecondCellBackgroundImage(
      int row, int col, const TKXTableItemFormattingInfo& /*formatting*/) const override {
    if (col == 0) return std::nullopt;
    return {{TBitmap(row == 0 ? 4 : 8, 4, kBlack).ToPicture(), kxchRight, kxcvBottom}};
  }
};

TEST(HtmlWriter, CellPicturesAreWrittenOnceAndGetFixedColumns) {
  TKanthexKXData document;
  // Three rows with two distinct pictures should give two CSS rules, with b0 used by one cell and
  // b1 by two. The width of 200 is shared by two columns, hence two `<col>` elements of 100px.
  document.AddItem(std::make_unique<TChartTable>(3, 2)).BestWidth = {200};
  const std::string html = Html(document);
  EXPECT_EQ(Occurrences(html, ") no-repeat right bottom}"), 2);
  EXPECT_EQ(Occurrences(html, " b0\""), 1);
  EXPECT_EQ(Occurrences(html, " b1\""), 2);
  EXPECT_EQ(Occurrences(html, "<col style=\"width:100px\">"), 2);
}

TEST(HtmlReader, CollapsesWhiteSpaceAndBreaksLinesAsABrowserDoes) {
  // White space collapses across tags, so the spaces around `<i>` count once. An empty `<p>` makes
  // no line and a `<br>` at the end of a block adds none, but two in a row do: "a<br><br>" gives
  // "a" and an empty line, the paragraph with a lone `<br>` another. In `<pre>` the line ends
  // right after the start tag and right before the end tag vanish. Table tags outside a table are
  // ignored.
  Check(TextOf, {
                    {" a \n\t b <i> c </i> d ", "a b c d"},
                    {"<p>a</p> <p></p> <div><div>b</div>c</div>d", "a\nb\nc\nd"},
                    {"a <br> b<br>", "a\nb"},
                    {"<p>a<br><br></p><p><br></p>b", "a\n\n\nb"},
                    {"<pre>\n a\t b\n\nc\n</pre>d", " a\t b\n\nc\nd"},
                    {"<p style='white-space:pre-line'>a  b \n c", "a b\nc"},
                    {"1 < 2 &amp; &euro;&#x1F600;<q>x</q>", "1 < 2 & €😀“x”"},
                    {"<ul><li>a<li>b</ul><dl><dt>c<dd>d</dl>", "a\nb\nc\nd"},
                    {"<td>no<tr>table", "notable"},
                });
}

TEST(HtmlReader, ScriptsAndTheirLikeNeverBecomeText) {
  // Each piece must vanish without splitting "ab". They include end tags in other letter case or
  // with a space, a script end tag inside a comment within a script, nested templates, a
  // self-closed svg and a ">" inside an attribute value.
  for (const char* markup :
       {"<script>if (a<b) f('</p>')</SCRIPT >", "<script><!-- w('<script></script>x') --></script>",
        "<style>p{}</style>", "<title>x</title>", "<template><template></template>x</template>",
        "<svg><text>x</text></svg>", "<svg/>", "<select><option>x</select>", "<!-- <p>x -->",
        "<?php x ?>", "<iframe src=x>x</iframe>", "<input value='>x'>"}) {
    EXPECT_EQ(TextOf(std::string("a") + markup + "b"), "ab") << markup;
  }
}

TEST(HtmlReader, FragmentsBringNoSpacingAndFieldsStayWhole) {
  // Loose text gets no space before it, nor does the first `<p>`; the second gets 120 twips.
  // Language spans and unknown tags change no formatting, so "{Na", "m" and "e}" join into one run
  // and the field name stays readable.
  Check(Read, {
                  {"<b>x</b> y", "¶ 'x' bold ' y'"},
                  {"<p>x</p><p>y</p>", "¶ 'x' ¶ before=120 'y'"},
                  {"{Na<span lang=de>m</span><o:p>e</o:p>}", "¶ '{Name}'"},
              });
}

TEST(HtmlReader, ReadsTagsAttributesAndCss) {
  // Some values need tracing. Sizes are in points: 16px is 12, and 150% or 1.5em of the default 10
  // is 15. Indents are in twips: the blockquote's 480 plus 1in (1440) gives left=1920, and -1cm
  // gives -567. `P.x` beats `.x` because it also names the element, so the color is red, while
  // `.y` beats `.x` only by coming later. Rules for print, for `:hover` and for a `p` within a
  // `div` do not apply. Formatting left open by misnested tags carries on into the next text or
  // paragraph.
  Check(Read,
        {
            {"<b>a<i>b</b>c</i>", "¶ 'a' bold 'b' bold italic 'c' italic"},
            {"<div><u>a</div>b", "¶ 'a' underline ¶ 'b' underline"},
            {"<font face='Georgia, serif' size=+1 color=red>a",
             "¶ 'a' font='Georgia' size=13.5 color=FF0000"},
            {"<span style='FONT: italic 700 16px/2 serif; color: rgb(0 50% 255) !important'>a",
             "¶ 'a' font='Times New Roman' size=12 bold italic color=0080FF"},
            {"<b style='font-weight:400;background:url(\"a;b\") #0f0;font-size:150%'>a",
             "¶ 'a' size=15 back=00FF00"},
            {"<blockquote><p align=right style='margin:0 0 0 1in;text-indent:-1cm'>a",
             "¶ right left=1920 first=-567 right=480 'a'"},
            {"<style><!-- /* } */ P.x{color:red} .x{color:blue;font-size:9pt} .y{font-size:8pt}"
             "@media print{p{font-weight:bold}} div p,p:hover{font-style:italic} --></style>"
             "<p class='y x'>a",
             "¶ 'a' size=8 color=FF0000"},
            {"<a name=n></a><a href='#n' title=t>a</a><i style=display:none>b</i>",
             "¶ 'a' underline color=0563C1 link='#n' bookmark='n' hint='t' 'b' italic hidden"},
            {"a<br style='page-break-before:always'>b", "¶ 'a' ¶ new-page 'b'"},
            {"<p style='line-height:18pt'>a<p style='line-height:1.5;font-size:1.5em'>b"
             "<div style='line-height:18pt'><p style='line-height:normal'>c",
             "¶ line-exactly=360 'a' ¶ before=120 lines=130% 'b' size=15 ¶ before=120 'c'"},
            {"<img src=/etc/passwd alt=a><img src='data:image/png;base64,AAAA' alt=b>", "¶ 'ab'"},
        });
}

// Left and right are the sides of the page, start and end those of the lines.
TEST(HtmlReader, ReadsTheDirectionOfParagraphs) {
  // The document keeps alignment relative to the side where lines start, so `right` in a
  // description of an rtl paragraph means the left of the page. That is why `align=left` reads as
  // "rtl right" and `text-align:right` as plain "rtl".
  Check(Read, {
                  {"<p dir=rtl>a<p>b", "¶ rtl 'a' ¶ before=120 'b'"},
                  {"<p dir=RTL align=left>a", "¶ rtl right 'a'"},
                  {"<div dir=rtl><p style='text-align:right'>a</div><p dir=auto>b",
                   "¶ rtl 'a' ¶ before=120 'b'"},
                  {"<p dir=rtl style='text-align:end'>a", "¶ rtl right 'a'"},
                  {"<body dir=rtl><p dir=ltr style='text-align:start'>שלום", "¶ ltr 'שלום'"},
              });
}

// The direction of the document, of a table and the CSS property pass to the paragraphs inside.
TEST(HtmlReader, InheritsTheDirectionOfTheDocumentTablesAndStyles) {
  // The nearest statement wins: `dir=ltr` on the body overrides the page, and a class on the
  // paragraph overrides its div. `ltr` shows up in a description for Hebrew text but not for "a",
  // whose letters already run that way.
  Check(Read,
        {
            {"<html dir=rtl><body><p>a", "¶ rtl 'a'"},
            {"<html dir=rtl><body dir=ltr><p>שלום", "¶ ltr 'שלום'"},
            {"<table dir=rtl><tr><td>a</table>",
             "table 1x1 h-padding=45 v-padding=30 cell 0,0 middle ¶ rtl 'a'"},
            {"<p style='direction:rtl'>a", "¶ rtl 'a'"},
            {"<style>div{direction:rtl}</style><div><p>a</div>", "¶ rtl 'a'"},
            {"<style>.l{direction:ltr}</style><div dir=rtl><p class=l>שלום</div>", "¶ ltr 'שלום'"},
            {"<section style='direction:rtl'><p dir=ltr>a<p>b</section>",
             "¶ 'a' ¶ rtl before=120 'b'"},
        });
}

TEST(HtmlReader, NumbersListsAsThePageDoes) {
  // Writes each marker as a reader would see it, followed by the text and a space. The counter
  // keeps its state between calls of Next, so the items have to be visited in document order and
  // each marker exactly once.
  const auto markers = [](std::string_view html) {
    TKanthexKXData document;
    ReadHtml(html, document);
    TKXListCounter counter(document.Style);
    std::string text;
    ForEachItem(std::as_const(document), [&](const TCustomKXItemInfo& item) {
      if (const auto* marker = item.As<TKXMarkerItemInfo>())
        text += ToUtf8(counter.Next(*marker).Text);
      if (const auto* run = item.As<TKXTextItemInfo>()) text += ToUtf8(run->Text) + ' ';
    });
    return text;
  };
  // `value=9` moves the count, so the next item is 10, and a new list starts at 1 again.
  // `reversed` with two items counts II, I, and the second `<p>` of an item gets no marker. A
  // nested list does not disturb the outer count: "d" is 2. An `<li>` outside a list gets a
  // bullet. Leading zeros fill up to two digits, so 9 becomes 09 and 11 stays.
  Check(+markers, {
                      {"<ol start=3><li>a<li value=9>b<li>c</ol><ol><li>d", "3.a 9.b 10.c 1.d "},
                      {"<ol type=I reversed><li>a<li><p>b<p>c</ol>", "II.a I.b c "},
                      {"<ol><li>a<ul><li>b</ul><ol type=a><li>c</ol><li>d", "1.a •b a.c 2.d "},
                      {"<ol><li><ol><li>a</ol><ol><li>b</ol>", "1. 1.a 1.b "},
                      {"<ul style='list-style:none'><li>a</ul><li>b", "a •b "},
                      {"<ol style='list-style:Hebrew inside'><li>a<li>b", "א.a ב.b "},
                      {"<ol start=11 style='list-style-type:decimal-leading-zero'><li>a", "11.a "},
                      {"<ol start=9 style='list-style-type:decimal-leading-zero'><li>a", "09.a "},
                      {"<ol style='list-style-type:lower-greek'><li>a", "1.a "},
                      {"<ul style='list-style:square url(a.png)'><li>a", "▪a "},
                  });
}

TEST(HtmlReader, SaysWhichCounterStylesCountInDecimal) {
  TKanthexKXData document;
  ReadHtml(
      "<ol style='list-style-type:lower-greek'><li>a<li>b</ol>"
      "<ol style='list-style-type:hebrew'><li>c</ol>",
      document);
  const std::vector<TKXOmission> omitted = document.Omissions().Entries();
  // Two items use lower-greek, yet it is reported once; hebrew can be counted in its own letters
  // and is not reported.
  ASSERT_EQ(omitted.size(), 1U);
  EXPECT_EQ(ToUtf8(omitted[0].Message()),
            "The template's list numbering lower-greek is shown as decimal numbers in the report");
}

TEST(HtmlReader, ReadsTables) {
  // Cells are joined by tabs and rows by line ends. The `<tfoot>` moves below the body although it
  // comes first, the caption becomes text before the table, and short rows are filled with an
  // empty cell.
  Check(TextOf, {{"<table><caption>t<tfoot><tr><td>f<tbody><td>a<td>b</tr><td>c</table>d",
                  "t\na\tb\nc\t\nf\t\nd"}});
  // `rowspan=0` reaches to the last row, giving rows=2, while `colspan=0` counts as one column. At
  // 15 twips to a pixel, the column of 20 becomes 300, the padding of 4 becomes 60 and the default
  // border of 1 becomes 15. The cell's own style then removes its right border and makes the top
  // one 30 and red. `valign=top` holds for the first row only, so the cell below is in the middle.
  Check(Read,
        {{"<table border cellpadding=4 width=50% align=center bgcolor=silver><col width=20>"
          "<tr valign=top><th rowspan=0>a<td style='border-right:none;border-top:2px solid red'>"
          "<tr><td colspan=0 bgcolor=ffff00></table>",
          "table 2x2 width=50% h-padding=60 v-padding=60 center "
          "cell 0,0 rows=2 width=300 color=C0C0C0 L=15 in=808080 T=15 in=808080 "
          "R=15 in=808080 B=15 in=808080 ¶ center 'a' bold "
          "cell 0,1 color=C0C0C0 L=15 in=808080 T=30 in=FF0000 B=15 in=808080 "
          "cell 1,1 middle color=FFFF00 L=15 in=808080 T=15 in=808080 "
          "R=15 in=808080 B=15 in=808080"}});
}

TEST(HtmlReader, FindsTheCharacterSet) {
  // Without a declaration the bytes are read as UTF-8 if they are valid, and otherwise as
  // Windows-1252, where E4 80 is "ä€". As in browsers, ISO-8859-1 also means Windows-1252. A byte
  // order mark outranks the meta tag, and an unknown name is ignored.
  Check(TextOf, {
                    {"\xC3\xA4", "ä"},
                    {"\xE4\x80", "ä€"},
                    {"<meta charset='ISO-8859-1'>\x80", "€"},
                    {"<meta http-equiv=content-type content='text/html; charset=koi8-r'>\xC4", "д"},
                    {"<?xml version='1.0' encoding='windows-1251'?>\xE4", "д"},
                    {"\xEF\xBB\xBF<meta charset=koi8-r>\xC3\xA4", "ä"},
                    {"<meta charset=nonsense>\xC3\xA4", "ä"},
                });
  EXPECT_EQ(TextOf(EncodeUtf16(u"<p>ä")), "ä");
}

TEST(HtmlReader, RefusesPagesBeyondTheLimits) {
  // Most of these pages are small but expand when read: 1,000 rows of 16,000 columns make 16
  // million cells, and a title of 100,000 characters repeated for 10,000 paragraphs makes a
  // thousand million. Counting the input's bytes would therefore not be enough to refuse them.
  const std::string hostile[] = {
      Repeat("<div>", 100'000),
      Repeat("<span><div></span>", 100'000),
      Repeat("<b><table></b></table>", 100'000),
      Repeat("<table><td>", kMaxNestingDepth + 1),
      "<table>" + Repeat("<tr><td colspan=16000>", 1'000),
      "<p><b title='" + Repeat("x", 100'000) + "'>" + Repeat("<p>x", 10'000),
      "<a href='" + Repeat("x", 100'000) + "'>" + Repeat("x<br>", 10'000),
      "<pre title='" + Repeat("x", 100'000) + "'>" + Repeat("\t", 10'000),
  };
  for (const std::string& html : hostile)
    EXPECT_THROW(Read(html), EReadError) << html.substr(0, 30);
}

TEST(HtmlReader, TakesSloppyAndOddPages) {
  // The paragraphs end each other, but the `<font>` elements stay open from one to the next, a
  // thousand in all, and must not count as nesting that is too deep.
  EXPECT_EQ(TextOf(Repeat("<p><font color=red>x", 1'000)), Repeat("x\n", 999) + "x");
  // Exactly at the limits reading still works; the test above goes one table further and is
  // refused.
  EXPECT_EQ(TextOf(Repeat("<div>", kMaxHtmlDepth) + "x"), "x");
  EXPECT_EQ(TextOf(Repeat("<table><td>", kMaxNestingDepth) + "x"), "x");
  EXPECT_NO_THROW(Read("<table><math><td><mi><select></table><isindex><frameset><![CDATA[x]]>"));
  // Character numbers beyond Unicode, a length too large for any page, a negative size and an
  // attribute that the end of the page cuts off.
  EXPECT_NO_THROW(Read("&#4294967295;&#x80000000;<p style='margin:1e99in;font-size:-1px'>x<a b='"));
}

TEST(Markdown, ReadsTextListsAndTables) {
  // A single line end within a paragraph becomes a space, and underscores inside a word are no
  // emphasis, so the field name survives. The list starts at the number it is written with, and
  // each level indents by 480 twips.
  Check(ReadMd, {
                    {"", ""},
                    {"*a* **ü**\n~~{C_d_e}~~", "¶ 'a' italic ' ' 'ü' bold ' ' '{C_d_e}' strike"},
                    {"# a\n\n`b`", "¶ 'a' size=20 bold ¶ before=120 'b' font='Courier New'"},
                    {"2. a\n   - b",
                     "¶ marker '2.' level=0 left=480 first=-360 'a' "
                     "¶ marker '•' level=1 left=960 first=-360 'b'"},
                    {"a<script>b</script>", "¶ 'a'"},
                });
  // `--:` aligns its whole column to the right, which shows on the cell "d" below the heading row.
  EXPECT_THAT(ReadMd("|a|b|\n|---|--:|\n|c|d|"),
              testing::AllOf(HasSubstr("table 2x2"), HasSubstr("¶ right 'd'")));
}

TEST(Markdown, KeepsTheBracesOfFields) {
  constexpr std::string_view kLink = "underline color=0563C1 link=";
  // Braces in link targets must not be percent-encoded, or the field could no longer be found
  // there. The asterisks in `a*{b}*c` stay because Markdown opens no emphasis between a letter and
  // a punctuation mark, and an escaped brace loses only its backslash.
  Check(ReadMd, {
                    {"[a](http://x/{=1+1})", "¶ 'a' " + std::string(kLink) + "'http://x/{=1+1}'"},
                    {"<http://x/{a}>", "¶ 'http://x/{a}' " + std::string(kLink) + "'http://x/{a}'"},
                    {"a*{b}*c \\{d\\} `{e}`", "¶ 'a*{b}*c {d} ' '{e}' font='Courier New'"},
                    {"⦃{⦄ ⸨}⸩", "¶ '⦃{⦄ ⸨}⸩'"},
                });
}

TEST(Markdown, RefusesTextsThatGrowBeyondTheLimits) {
  EXPECT_THROW(ReadMd(Repeat(">", 10'000)), EReadError);
  // About 150,000 characters of source would expand to a thousand million, since each of the
  // 10,000 references repeats the whole target.
  EXPECT_THROW(ReadMd("[a]: " + Repeat("x", 100'000) + "\n\n" + Repeat("[a] ", 10'000)),
               EReadError);
}

}  // namespace
}  // namespace quillmark
