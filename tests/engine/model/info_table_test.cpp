/*
 * Builds small report templates, has MakeInfoTable describe their queries, rules and cross-tab
 * levels in a new table, and compares its rows, written as texts with bars between the cells. The
 * fixture supplies the document, table and generator that the tests fill in before each call,
 * since the result reflects the template at that moment.
 */
#include "quillmark/engine/model/info_table.h"

#include <gmock/gmock.h>

#include "quillmark/engine/model/report_doc_object.h"
#include "quillmark/platform/document/items/graphic_item.h"
#include "tests/support/table_report.h"

namespace quillmark {
namespace {

using testing::ElementsAre;

class InfoTable : public testing::Test, public TTableReport {
 protected:
  static constexpr int kNormal = 1;
  static constexpr int kField = 4;

  InfoTable() : TTableReport({"|", "|", "|"}) {}

  std::unique_ptr<TKXTableItemInfo> Make(bool show_validity) {
    return MakeInfoTable(Document, TCustomKanthex(), {kNormal, 2, 3, kField, 0, 1}, show_validity,
                         &Generator);
  }
};

TEST_F(InfoTable, HasOnlyItsHeaderForATemplateWithoutQueries) {
  EXPECT_THAT(TextGrid(*Make(false)), ElementsAre("Report Queries|<"));
  Generator.SetLanguage(u"Russian");
  // The wording follows the language of the generator passed in, not that of the process.
  EXPECT_NE(TextGrid(*Make(false)).at(0), "Report Queries|<");
}

TEST_F(InfoTable, ListsEveryQueryAndWhetherItIsValid) {
  KXReportSetRootDataQuery(Document, u"root");
  auto& rule = Rule(u"top", 1, 2);
  rule.Name = u"Orders";
  AddRule(rule.SubRules, u"sub", 2);
  // This query sits in a table nested inside a cell, so the listing has to descend into the items
  // of cells to find it.
  auto& inner = Table.Cell(0, 0).AddItem(std::make_unique<TKXReportTableItemInfo>(1, 1));
  inner.Cell(0, 0).SetDataQuery(u"cell");
  // The last column says yes or no for row generation rules; for the root query and the cell query
  // it stays empty.
  EXPECT_THAT(
      TextGrid(*Make(true)),
      ElementsAre("Report Queries|<|Valid", "|Whole document\n“root”|",
                  "|Table row generation rule Orders\n“top”|yes",
                  "|Table row generation rule (level 2)\n“sub”|no", "|Table cell\n“cell”|"));
}

TEST_F(InfoTable, DescribesTheLevelsOfACrossTab) {
  TKXCrossTabLevel& level = Level(u"year");
  level.CaptionFieldName = u"name";
  level.DataQueryFieldName = u"y";
  level.DataQuery = u"years";
  level.MinValue = 1;
  Rule(u"q", 1).KeyFieldNames = u"a;b";
  // Only the minimum is set. The range therefore shows "?" for the maximum and the step and is not
  // valid, while the other two types, which do without these values, are valid with the same
  // level.
  const std::pair<TKXColGenerationType, const char*> kCases[] = {
      {kxcgtAutoGroup,
       "Field “year” and caption field “name” from the first row generation rule|yes"},
      {kxcgtDataQueryCascade,
       "Field “y” and caption field “name” from “years”\n"
       "The field above is matched with the field “year” from row generation rules|yes"},
      {kxcgtRange,
       "Values from 1 to ? with the step ? are matched with the field “year” from row generation "
       "rules|no"},
  };
  for (const auto& [type, description] : kCases) {
    Table.CrossTabulation.ColumnGenerationType = type;
    const TTextGrid rows = TextGrid(*Make(true));
    EXPECT_THAT(rows.at(1), testing::EndsWith(std::string("\nLevel 1\n") + description));
    EXPECT_THAT(rows.at(2), testing::EndsWith("of the cross tabulation: a;b|yes"));
  }
}

TEST_F(InfoTable, MarksTheFieldsOfAQuery) {
  // A doubled opening brace outside a field stands for one brace, so "{{x}}" opens no field and
  // its closing braces stay as they are. Inside a field "}}" stands for one brace and does not end
  // it: "{a}}b}" becomes the field "{a}b}". The last brace is not closed, so "{open" remains plain
  // text.
  Rule(u"{{x}} {a}}b}{c} {open", 0);
  const auto info = Make(false);
  std::string marked;
  // Item 0 is left out; the quoted query starts with item 1.
  for (int i = 1; i < info->Cell(1, 1).GetItemCount(); ++i) {
    const TKXTextItemInfo& item = info->Cell(1, 1).GetTextItem(i);
    marked += item.StyleNo == kField ? '[' + ToUtf8(item.Text) + ']' : ToUtf8(item.Text);
  }
  EXPECT_EQ(marked, "“{x}} [{a}b}][{c}] {open”");
}

TEST_F(InfoTable, ASubRulesIconLiesWithinItsParents) {
  auto& rule = Rule(u"q", 0);
  rule.HighlightColor = 0xFFFF0000;
  AddRule(rule.SubRules, u"q", 0).HighlightColor = 0xFF0000FF;
  const auto info = Make(false);
  const TBitmap icon(info->Cell(2, 0).GetItem(0).As<TKXGraphicItemInfo>()->Image);
  ASSERT_EQ(icon.Width(), 32);
  // Near the left edge lies the parent's red alone, a fifth of it over white: green and blue are
  // 255 × 0.8 = 204, or CC.
  EXPECT_EQ(icon.Pixel(2, 16), 0xFFFFCCCC);
  // In the middle a fifth of the sub-rule's blue covers that: red 255 × 0.8 = 204 (CC), green 204
  // × 0.8 ≈ 163 (A3), blue 204 × 0.8 + 51 ≈ 214 (D6).
  EXPECT_EQ(icon.Pixel(16, 16), 0xFFCCA3D6);
}

}  // namespace
}  // namespace quillmark
