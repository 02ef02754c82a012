#include "quillmark/platform/formats/docx/docx_writer.h"

#include <numeric>

#include <gmock/gmock.h>

#include "quillmark/platform/formats/docx/docx_reader.h"
#include "quillmark/platform/formats/docx/zip/zip_reader.h"
#include "quillmark/platform/formats/rtf/rtf_writer.h"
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
