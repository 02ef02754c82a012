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

}  // namespace
}  // namespace quillmark
