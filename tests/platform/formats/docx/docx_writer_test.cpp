#include "quillmark/platform/formats/docx/docx_writer.h"

#include <numeric>

#include <gmock/gmock.h>

#include "quillmark/platform/formats/docx/docx_reader.h"
#include "quillmark/platform/formats/docx/zip/zip_reader.h"
#include "quillmark/platform/formats/html/html_writer.h"
#include "quillmark/platform/formats/rtf/rtf_reader.h"
#include "quillmark/platform/formats/rtf/rtf_writer.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/layout/table_formatter.h"
#include "quillmark/platform/runtime/rounding.h"
#include "tests/support/rich_document.h"

namespace quillmark {
namespace {

using testing::HasSubstr;
using testing::Not;

std::string Packed(const TKanthexKXData& document) {
  TKXMemoryStream stream;
  WriteDocX(document, stream);
  return stream.Bytes();
}

std::string Part(const std::string& file, std::string_view name = "word/document.xml") {
  return TZipReader(file, kMaxDocXUnpackedBytes).Read(name).value_or("missing");
}

void ExpectRoundTrip(const TKanthexKXData& document) {
  constexpr TDescribed kCarried = {.Hints = false, .Opacity = false, .PictureBoxes = false};
  TKanthexKXData read;
  ReadDocX(Packed(document), read);
  EXPECT_EQ(Describe(read, kCarried), Describe(document, kCarried));
}

TEST(DocXWriter, TheRichDocumentSurvivesWithItsPictureStoredOnce) {
  TKanthexKXData document;
  FillRichDocument(document);
  ExpectRoundTrip(document);

  const std::string file = Packed(document);
  EXPECT_THAT(Part(file, "word/media/img1.png"), HasSubstr("PNG"));
  EXPECT_EQ(Part(file, "word/media/img2.png"), "missing");
  EXPECT_THAT(Part(file), HasSubstr(R"(<w:bdr w:val="single" w:sz="12" w:space="0" w:color="C0)"));
  EXPECT_THAT(Part(file), HasSubstr(R"(distT="19050" distB="19050" distL="57150")"));
}

TEST(DocXWriter, ListsKeepTheirFormatsAndTabStopsTheirLeaders) {
  TKanthexKXData document;
  document.Style = TKXStyle(kxsuTwips);
  TKXDocumentBuilder builder(document);
  rich_document::AddEveryListFormat(builder);
  rich_document::AddStyled(builder, u"Name\tPart\tTotal\t120.00");
  rich_document::EndParagraph(builder, {.Tabs = {{2000, kxtaLeft, kxtlHyphen},
                                                 {4000, kxtaCenter, kxtlUnderline},
                                                 {6000, kxtaLeft, kxtlThickLine},
                                                 {9000, kxtaRight, kxtlMiddleDot}}});
  ExpectRoundTrip(document);

  const std::string file = Packed(document);
  TKanthexKXData read;
  ReadDocX(file, read);
  EXPECT_EQ(rich_document::ListTypesOf(read), rich_document::ListTypesOf(document));
  EXPECT_THAT(Part(file, "word/numbering.xml"), HasSubstr(R"(<w:numFmt w:val="hebrew1"/>)"));
  EXPECT_THAT(Part(file), HasSubstr(R"(<w:tab w:val="right" w:pos="9000" w:leader="middleDot"/>)"));
}

// Word processors that lack the font draw them only so.
TEST(DocXWriter, ASymbolFontsCodesBecomeSymbolsThatReadBackTheSame) {
  TKanthexKXData document;
  TKXDocumentBuilder builder(document);
  builder.StyleNo = document.Style.TextStyles.Add({.FontName = u"Wingdings"});
  builder.AddText(u" \uF0FCa\uF0FE\uE000 ");
  builder.StyleNo = document.Style.TextStyles.Add({.FontName = u"Arial"});
  builder.AddText(u"\uF0FC");
  const std::string body = Part(Packed(document));
  EXPECT_THAT(body, HasSubstr(R"(<w:t xml:space="preserve"> </w:t><w:sym w:font="Wingdings" )"
                              R"(w:char="F0FC"/><w:t>a</w:t><w:sym w:font="Wingdings" )"
                              R"(w:char="F0FE"/><w:t xml:space="preserve">)"
                              "\uE000 </w:t></w:r>"));
  EXPECT_THAT(body, HasSubstr("<w:t>\uF0FC</w:t>"));
  ExpectRoundTrip(document);
}

TEST(DocXWriter, TablesKeepApartAndGainNoParagraphs) {
  TKanthexKXData document;
  const int spaced = document.Style.ParaStyles.Add({.SpaceBefore = 4, .SpaceAfter = 8});
  document.AddItem(std::make_unique<TKXTableItemInfo>(1, 1), spaced);
  document.AddItem(std::make_unique<TKXTableItemInfo>(1, 2));
  auto& last = document.AddItem(std::make_unique<TKXTableItemInfo>(1, 1));
  last.PageBreakBefore = true;
  last.Cell(0, 0).AddItem(std::make_unique<TKXTableItemInfo>(1, 1));
  ExpectRoundTrip(document);

  document.AddItem(std::make_unique<TKXTableItemInfo>(0, 3));
  const std::string xml = Part(Packed(document));
  for (const char* next : {"<w:tbl>", "</w:tc>", "<w:sectPr>"}) {
    EXPECT_THAT(xml, Not(HasSubstr(std::string("</w:tbl>") + next)));
  }
}

std::vector<int> NumbersAfter(const std::string& text, const std::string& before) {
  std::vector<int> numbers;
  for (auto at = text.find(before); at != std::string::npos; at = text.find(before, at + 1)) {
    numbers.push_back(std::stoi(text.substr(at + before.size())));
  }
  return numbers;
}

TEST(DocXWriter, AFixedTableKeepsItsWidthInDocXAndRtf) {
  const std::string xml =
      "<document><body><tbl><tblPr><tblW w='9638' type='dxa'/><tblLayout type='fixed'/></tblPr>"
      "<tblGrid><gridCol w='1000'/><gridCol w='1000'/><gridCol w='7638'/></tblGrid><tr>"
      "<tc><p><r><t>1</t></r></p></tc><tc><p><r><t>Kegelradgetriebegehäusedichtung</t></r></p>"
      "</tc><tc><p><r><t>Seal</t></r></p></tc></tr></tbl><p/><sectPr>"
      "<pgSz w='11906' h='16838'/><pgMar left='1134' right='1134' top='1134' bottom='1134'/>"
      "</sectPr></body></document>";
  TKanthexKXData document;
  ReadDocXParts(
      [&](const std::string& name) {
        return name == "word/document.xml" ? std::optional(xml) : std::nullopt;
      },
      document);

  const std::vector<int> grid = NumbersAfter(Part(Packed(document)), "<w:gridCol w:w=\"");
  EXPECT_EQ(std::accumulate(grid.begin(), grid.end(), 0), 9'638);
  TKXMemoryStream rtf;
  WriteRtf(document, rtf);
  EXPECT_EQ(NumbersAfter(rtf.Bytes(), "\\cellx").back(), 9'638);
  // As on our pages, the narrow column makes room for an ordinary word, and the others yield.
  EXPECT_THAT(grid, testing::ElementsAre(testing::Lt(1'000),
                                         testing::AllOf(testing::Gt(1'800), testing::Lt(2'200)),
                                         testing::_));
}

int Sum(const std::vector<int>& numbers) {
  return std::accumulate(numbers.begin(), numbers.end(), 0);
}

// Other programs take the width of a table and of its cells from what the file states, so every
// stated width must be what our pages draw, even where the table could not have what it asked for.
TEST(DocXWriter, EveryWriterStatesTheWidthsThatOurPagesDraw) {
  constexpr int kTextWidth = 9'638;
  constexpr int kTwipsPerPixel = 15;
  const struct {
    const char* name;
    int width;
    std::u16string text;
  } kCases[] = {
      {"a long word widens a narrow table", 600, u"Kegelradgetriebegehäusedichtung"},
      {"a table wider than the page stays within it", 14'000, u"Seal"},
      {"a table that fits keeps its width", 6'000, u"Seal"},
  };
  for (const auto& test : kCases) {
    TKanthexKXData document;
    document.Style = TKXStyle(kxsuTwips);
    TKXDocumentBuilder builder(document);
    TKXTableItemInfo& table = rich_document::AddTable(builder, 2, 2, test.width / 2);
    table.Cell(0, 0).SetText(test.text);
    ASSERT_EQ(MillimetersToTwips(document.Page.Printable().TextWidth()), kTextWidth);

    const std::vector<float> lefts = TKXTableFormatter(document).Formatting(table).ColLefts;
    const int drawn = RoundToInt((lefts.back() - lefts.front()) * kTwipsPerPixel);
    EXPECT_LE(drawn + table.CellBorder.Width, kTextWidth) << test.name;
    if (test.width < kTextWidth) {
      EXPECT_GE(drawn, test.width) << test.name;
    }

    const std::string xml = Part(Packed(document));
    EXPECT_THAT(NumbersAfter(xml, "<w:tblW w:w=\""), testing::ElementsAre(drawn)) << test.name;
    EXPECT_EQ(Sum(NumbersAfter(xml, "<w:gridCol w:w=\"")), drawn) << test.name;
    EXPECT_EQ(Sum(NumbersAfter(xml, "<w:tcW w:w=\"")), 2 * drawn) << test.name;
    TKXMemoryStream rtf;
    WriteRtf(document, rtf);
    const std::vector<int> rights = NumbersAfter(rtf.Bytes(), "\\cellx");
    EXPECT_EQ(rights.back() - NumbersAfter(rtf.Bytes(), "\\trleft").front(), drawn) << test.name;
    EXPECT_THAT(NumbersAfter(rtf.Bytes(), "\\trwWidth"), testing::Each(drawn)) << test.name;
    // Browsers cut widths down to whole pixels, so each column has the next whole one.
    TKXMemoryStream html;
    WriteHtml(document, html);
    const std::vector<int> pixels = NumbersAfter(html.Bytes(), "<col style=\"width:");
    EXPECT_THAT(pixels, testing::SizeIs(2)) << test.name;
    EXPECT_NEAR(Sum(pixels) * kTwipsPerPixel, drawn, 2 * kTwipsPerPixel) << test.name;
  }
}

// What the template shows, complex-script formats and a left-to-right paragraph that starts with
// Hebrew, the report shows too.
TEST(DocXWriter, ComplexScriptsAndDirectionsSurviveDocXAndRtf) {
  const std::string xml =
      "<document><body><p><r><rPr><b/><sz val='40'/><szCs val='24'/></rPr>"
      "<t>Heading مرحبا</t></r></p>"
      "<p><r><rPr><bCs/><szCs val='40'/></rPr><t>שלום a</t></r></p>"
      "</body></document>";
  TKanthexKXData document;
  ReadDocXParts(
      [&](const std::string& name) {
        return name == "word/document.xml" ? std::optional(xml) : std::nullopt;
      },
      document);
  constexpr TDescribed kCarried = {.Page = false, .Hints = false};
  const std::string told = Describe(document, kCarried);
  EXPECT_THAT(told, HasSubstr("'Heading ' font='Times New Roman' size=20 bold\n"
                              "  'مرحبا' font='Times New Roman' size=12\n"
                              "paragraph ltr\n"
                              "  'שלום ' font='Times New Roman' size=20 bold\n"));
  ExpectRoundTrip(document);
  TKXMemoryStream rtf;
  WriteRtf(document, rtf);
  TKanthexKXData from_rtf;
  ReadRtf(rtf.Bytes(), from_rtf);
  EXPECT_EQ(Describe(from_rtf, kCarried), told);
}

// The files have no header, so their text begins where the header pushed ours.
TEST(DocXWriter, LinesKeepTheirRuleAndTheTextItsTopInDocXAndRtf) {
  TKanthexKXData document;
  document.Style = TKXStyle(kxsuTwips);
  document.Page = {.TopMargin = 12.7, .HeaderMargin = 10, .FooterMargin = 8, .HeaderReach = 30};
  document.AddNL(u"a", 0,
                 document.Style.ParaStyles.Add({.LineRule = kxlrAtLeast, .LineHeight = 288}));
  document.AddNL(u"b", 0,
                 document.Style.ParaStyles.Add({.LineRule = kxlrExactly, .LineHeight = 400}));
  const std::string told =
      "page 11906 16838 1134 1701 1134 1134 header=567 footer=454\n"
      "paragraph line-at-least=288\n  'a'\nparagraph line-exactly=400\n  'b'\n";

  TKanthexKXData from_docx;
  ReadDocX(Packed(document), from_docx);
  EXPECT_EQ(Describe(from_docx), told);
  TKXMemoryStream rtf;
  WriteRtf(document, rtf);
  TKanthexKXData from_rtf;
  ReadRtf(rtf.Bytes(), from_rtf);
  EXPECT_EQ(Describe(from_rtf), told);
  for (const TKanthexKXData* read : {&from_docx, &from_rtf}) {
    EXPECT_EQ(read->Style.SingleLine, kxslAsWordProcessors);
  }

  document.Page.LinePitch = 6.35;
  ReadDocX(Packed(document), from_docx);
  EXPECT_EQ(from_docx.Page.LinePitch, document.Page.LinePitch);
}

TEST(DocXWriter, LeavesOutWhatIsForbiddenOrHarmful) {
  TKanthexKXData document;
  document.AddNL(u"a\x01\xFFFF\xD800<").Strings.Edit() = {u"", u"file:///etc/passwd", u"twice"};
  document.AddNL(u"b").Strings.Edit() = {u"", u"https://example.org/a b", u"twice"};
  const std::string file = Packed(document);

  EXPECT_THAT(Part(file), HasSubstr("<w:t>a \uFFFD\uFFFD&lt;</w:t>"));
  EXPECT_EQ(Part(file).find("twice"), Part(file).rfind("twice"));
  const std::string relationships = Part(file, "word/_rels/document.xml.rels");
  EXPECT_THAT(relationships, HasSubstr("https://example.org/a%20b"));
  EXPECT_THAT(relationships, Not(HasSubstr("passwd")));
}

TEST(DocXWriter, ThreadsCompressALongDocumentToTheSameBytes) {
  TKanthexKXData document;
  for (int i = 0; i < 600; ++i) document.AddNL(IntToStr(i) + TKXUnicodeString(10'000, u'x'));
  const std::string file = Packed(document);
  EXPECT_TRUE(file == Packed(document));

  TKanthexKXData read;
  ReadDocX(file, read);
  EXPECT_TRUE(read.GetAllText() == document.GetAllText());
}

TEST(DocXWriter, AFailedWriteIsAnError) {
  struct TFullDisk final : TStream {
    void Write(std::string_view) override { throw EWriteError("full"); }
    std::size_t Read(std::span<char>) override { return 0; }
    std::size_t Size() const override { return 0; }
    std::size_t Position() const override { return 0; }
    void SetPosition(std::size_t) override {}
  } disk;
  EXPECT_THROW(WriteDocX(TKanthexKXData(), disk), EWriteError);
}

TEST(DocXWriter, ACutOrChangedFileCannotBeRead) {
  TKanthexKXData document;
  document.AddNL(u"Text");
  std::string file = Packed(document);
  EXPECT_THROW(TZipReader(file, 100).Read("word/document.xml"), EReadError);
  EXPECT_THROW(ReadDocX(file.substr(0, file.size() / 2), document), EReadError);
  file[file.find("word/document.xml") + 60] ^= 0x55;
  EXPECT_THROW(ReadDocX(file, document), EReadError);
}

}  // namespace
}  // namespace quillmark
