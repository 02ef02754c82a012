#include <gmock/gmock.h>

#include "quillmark/engine/model/report_doc_object.h"
#include "quillmark/platform/document/plain_text.h"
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
  EXPECT_EQ(report.Grid(), (TTextGrid{"Ann|Order|<", "^|To|Oslo"}));

  std::string text;
  EnumPlainText(report.Data(), {.WithListMarkers = true},
                [&](std::u16string_view piece) { text += ToUtf8(piece); });
  EXPECT_THAT(text, testing::ContainsRegex("^Dear Ann of Oslo\n1\\..Visit Oslo\n2\\..Pay\n"));
  EXPECT_EQ(report.Data().GetItemStyle(report.Data().ParagraphEnd(0) - 1), kxsPicture);
}

}  // namespace
}  // namespace quillmark
