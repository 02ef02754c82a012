/*
 * Generates reports from DOCX templates and checks both what survives the import and what is
 * reported as left out. One test loads a file from the fixtures; the others build a small package
 * in memory from XML parts, a relationship list and a picture. The omissions reach the test
 * through OnError during Generate, not while the document loads, so a handler can describe them or
 * stop the run.
 */
#include <gmock/gmock.h>

#include "quillmark/engine/expression/error_texts.h"
#include "quillmark/engine/model/report_doc_object.h"
#include "quillmark/platform/document/plain_text.h"
#include "quillmark/platform/formats/docx/zip/zip_writer.h"
#include "quillmark/platform/runtime/format_text.h"
#include "tests/support/picture_headers.h"
#include "tests/support/report_fixture.h"

namespace quillmark {
namespace {

// LibreOffice saved the template, with its first field cut into two runs.
TEST(DocXTemplate, FillsTextListAndMergedTableAndKeepsThePicture) {
  TTestReport report;
  report.Document.LoadFromFile(QUILLMARK_TESTS_DIR "/fixtures/letter.docx");
  report.Queries[u"customer"] = {.Columns = {{u"name"}, {u"city"}}, .Rows = {{u"Ann", u"Oslo"}}};
  KXReportSetRootDataQuery(report.Document, u"customer");

  ASSERT_TRUE(report.Generate());
  EXPECT_EQ(report.Errors, TReportedErrors{});
  // In the grid "<" marks a cell merged into its left neighbour and "^" one merged into the cell
  // above, so the merges are checked together with the filled fields.
  EXPECT_EQ(report.Grid(), (TTextGrid{"Ann|Order|<", "^|To|Oslo"}));

  std::string text;
  EnumPlainText(report.Data(), {.WithListMarkers = true},
                [&](std::u16string_view piece) { text += ToUtf8(piece); });
  // The unescaped dot after each number accepts whichever single character separates the list
  // marker from its text.
  EXPECT_THAT(text, testing::ContainsRegex("^Dear Ann of Oslo\n1\\..Visit Oslo\n2\\..Pay\n"));
  // The last item of the first paragraph must still be the picture after the fields before it were
  // filled.
  EXPECT_EQ(report.Data().GetItemStyle(report.Data().ParagraphEnd(0) - 1), kxsPicture);
}

/// A letter with a letterhead, two footnotes, a comment and a picture too large to show.
std::string FurnishedLetter() {
  // The parts hang together by relationship id: r:embed="p" in the body leads through the entry
  // "p" to the picture. Its 8,100 * 8,000 = 64,800,000 pixels lie just above the limit of
  // 64,000,000 that the expected message names.
  const std::map<std::string, std::string> parts = {
      {"word/document.xml", R"(<w:document xmlns:w="w" xmlns:r="r"><w:body><w:p>
          <w:r><w:t>Dear {name}</w:t></w:r><w:r><w:footnoteReference w:id="1"/></w:r>
          <w:r><w:t>.</w:t></w:r><w:r><w:footnoteReference w:id="2"/></w:r>
          <w:r><w:commentReference w:id="0"/></w:r><w:r><w:drawing><wp:inline xmlns:wp="wp">
          <pic:pic xmlns:pic="pic"><pic:blipFill><a:blip xmlns:a="a" r:embed="p"/></pic:blipFill>
          </pic:pic></wp:inline></w:drawing></w:r></w:p></w:body></w:document>)"},
      {"word/_rels/document.xml.rels", R"(<Relationships>
          <Relationship Id="h" Type="http://x/header" Target="header1.xml"/>
          <Relationship Id="p" Type="http://x/image" Target="media/site-plan.png"/>
          </Relationships>)"},
      {"word/header1.xml", R"(<w:hdr xmlns:w="w"><w:p><w:r><w:t>Tea Traders</w:t></w:r></w:p>
          </w:hdr>)"},
      {"word/media/site-plan.png", PngOfSize(8'100, 8'000)},
  };
  TZipWriter zip;
  for (const auto& [name, bytes] : parts) zip.AddStored(name, bytes);
  TKXMemoryStream file;
  // A zip archive ends with its directory, so the bytes are complete only after Finish.
  zip.Finish(file);
  return file.Bytes();
}

TEST(DocXTemplate, ReportsOnceForEachKindOfPartThatTheReportLeavesOut) {
  TTestReport report;
  report.Document.LoadFromBytes(FurnishedLetter(), kxdfDocX);
  // Three records make three copies of the letter, which shows that an omission is reported for
  // the template and not for each copy.
  report.Queries[u"customer"] = {.Columns = {{u"name"}}, .Rows = {{u"Ann"}, {u"Bo"}, {u"Cy"}}};
  KXReportSetRootDataQuery(report.Document, u"customer");

  std::vector<std::string> messages;
  report.Generator.OnError = [&](auto&, TKXReportGeneratorError code, std::u16string_view text,
                                 const TObject* object, bool&) {
    EXPECT_EQ(code, kxrgeFieldUnsupportedType);
    EXPECT_TRUE(dynamic_cast<const TKXOmission*>(object));
    // The wording comes from the object as well as the code: all four messages have the same code,
    // and the counts and names differ.
    const auto [category, format] = KXReportGetErrorString(code, object);
    messages.push_back(ToUtf8(category + KXFormatW(format, {text})));
  };
  ASSERT_TRUE(report.Generate());
  EXPECT_THAT(messages,
              testing::ElementsAre(
                  "The template's 2 footnotes are left out of the report, with their marks",
                  "The template's comment is left out of the report",
                  "The template's picture media/site-plan.png is left out of the report: it has "
                  "more than 64,000,000 pixels",
                  "The template's page header is left out of the report"));
  // The full stop follows the name directly, so the footnote marks on both sides of it went
  // without a trace.
  EXPECT_EQ(ToUtf8(report.Data().GetAllText()), "Dear Ann.\nDear Bo.\nDear Cy.");
}

TEST(DocXTemplate, AHandlerCanStopTheRunAtWhatIsLeftOut) {
  TTestReport report;
  report.Document.LoadFromBytes(FurnishedLetter(), kxdfDocX);
  report.StopOnError = true;
  EXPECT_FALSE(report.Generate());
  // The same letter has four omissions to report. A single error proves that the stop at the first
  // one kept the others from following.
  EXPECT_EQ(report.Errors.size(), 1U);
}

}  // namespace
}  // namespace quillmark
