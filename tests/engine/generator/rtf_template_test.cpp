/*
 * Fills templates read from RTF and checks what the report keeps of them. Each test loads a
 * document, names its root query, gives the fixture that query's columns and rows, and generates
 * last, since the run needs all of these. The errors, the text and the grid then tell how the
 * fields were filled and which parts of the template were left out.
 */
#include <gmock/gmock.h>

#include "quillmark/engine/model/report_doc_object.h"
#include "tests/support/document_description.h"
#include "tests/support/report_fixture.h"

namespace quillmark {
namespace {

using testing::HasSubstr;

using RtfTemplate = TReportFixture;

TEST_F(RtfTemplate, OneThatLibreOfficeSavedIsFilled) {
  Document.LoadFromFile(QUILLMARK_TESTS_DIR "/fixtures/order.rtf");
  KXReportSetRootDataQuery(Document, u"orders");
  Queries[u"orders"] = {.Columns = {{u"Customer"}, {u"City"}, {u"Net", kxrftInteger}},
                        .Rows = {{u"Ann", u"Oslo", 21}}};

  EXPECT_TRUE(Generate());
  EXPECT_EQ(Errors, TReportedErrors());
  EXPECT_THAT(Text(), testing::StartsWith("Order of Ann\nShip to Oslo\nGrüße, Ann\nSee the terms"));
  EXPECT_EQ(Grid(), (TTextGrid{"Total for Ann|<", "Oslo|21", "^|42"}));
  const std::string told = Describe(Data());
  for (const char* part : {"marker '2.'", "marker '•'", "picture png 16x8 shown=480x240",
                           "link='https://example.org/terms'"}) {
    EXPECT_THAT(told, HasSubstr(part));
  }
}

TEST_F(RtfTemplate, ReportsOnceForEachKindOfPartThatTheReportLeavesOut) {
  Document.LoadFromBytes(R"({\rtf1{\header Tea Traders\par}Dear \{name\}{\super\chftn})"
                         R"({\footnote One}.{\footnote Two}{\*\atnid A}{\*\annotation Hm}})",
                         kxdfRTF);
  KXReportSetRootDataQuery(Document, u"customer");
  Queries[u"customer"] = {.Columns = {{u"name"}}, .Rows = {{u"Ann"}, {u"Bo"}}};

  EXPECT_TRUE(Generate());
  // The root query has two records and the body comes out twice, yet each kind of part gives a
  // single error, and the two footnotes share one that counts them.
  EXPECT_EQ(
      Errors,
      (TReportedErrors{
          {kxrgeFieldUnsupportedType, u"The template's page header is left out of the report"},
          {kxrgeFieldUnsupportedType,
           u"The template's 2 footnotes are left out of the report, with their marks"},
          {kxrgeFieldUnsupportedType, u"The template's comment is left out of the report"}}));
  EXPECT_EQ(Text(), "Dear Ann.\nDear Bo.");
}

}  // namespace
}  // namespace quillmark
