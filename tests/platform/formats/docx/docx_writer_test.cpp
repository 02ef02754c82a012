#include "quillmark/platform/formats/docx/docx_writer.h"

#include <gmock/gmock.h>

#include "quillmark/platform/formats/docx/docx_reader.h"
#include "quillmark/platform/formats/docx/zip/zip_reader.h"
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
