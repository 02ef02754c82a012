/*
 * Checks how a table draws its background visualizers and design highlights, and which pictures it
 * hands to HTML. The fixture sets column and row edges by hand, so that the expected rectangles
 * can be worked out from them. AfterFormatting gathers the least size for each visualizer and
 * AfterPageSplitting narrows it, both before a cell is drawn. Figures go to a recording graphics
 * object, whose text is compared.
 */
#include "quillmark/engine/model/report_doc_object.h"
#include "quillmark/engine/model/report_table_formatting.h"
#include "quillmark/engine/visualizers/bar_visualizer.h"
#include "quillmark/engine/visualizers/shape_repeater_visualizer.h"
#include "tests/support/recording_graphics.h"
#include "tests/support/table_report.h"

namespace quillmark {
namespace {

/// Notes what it is asked to draw.
struct TSpyVisualizer final : TKXReportCustomValueVisualizer {
  // Mutable because DisplayValue is const yet has to record its calls.
  mutable std::vector<TKXVisualizerCell> Calls;

  void DisplayValue(TKXGraphicInterface&, const Variant&, const TKXStyle&,
                    const TKXVisualizerCell& cell) const override {
    Calls.push_back(cell);
  }
  void Draw(const TKXVisualizerDrawing&) const override {}
};

class TableDrawing : public testing::Test, public TTableReport {
 protected:
  TableDrawing() : TTableReport({"||<", "||", "||", "||"}) {
    // Three columns 100, 50 and 150 wide, and rows 20, 40, 30 and 30 high. The '<' joins the last
    // two columns of row 0 into one cell 200 wide.
    formatting_.ColLefts = {0, 100, 150, 300};
    formatting_.Whole = {0, {0, 20, 60, 90, 120}};
  }

  // Drops earlier figures, so the text holds just this call's. The table stands at x = 1000, which
  // is added to the column edges.
  std::string Highlights(const TKXTablePart& part) {
    graphics_.Figures.clear();
    Table.DrawExtra(context_, {1000, 0}, part, formatting_);
    return graphics_.Text();
  }

  TRecordingGraphics graphics_;
  TKXPaintContext context_{graphics_, Document.Style()};
  TKXReportTableItemFormattingInfo formatting_;
};

TEST_F(TableDrawing, AVisualizerDrawsForTheLeastWidthAndHeightOfItsCellsAndPieces) {
  auto& spy = Table.BackgroundVisualizers.Add<TSpyVisualizer>();
  Table.BackgroundVisualizers.Add<TSpyVisualizer>();
  Table.Cell(0, 1).SetVisualizerId(spy.GetId());
  Table.Cell(1, 0).SetVisualizerId(spy.GetId());
  Table.AfterFormatting(formatting_);
  // The cells are 200 by 20 and 100 by 40; each side takes its own minimum, giving 100 by 20. The
  // second visualizer has no cell and gets 2^31 for both sides.
  EXPECT_EQ(formatting_.VizualizerSizes, (std::vector<TSizeF>{{100, 20}, {0x1p31F, 0x1p31F}}));

  // The page break cuts row 1 into pieces of 25 and 15, so the least height falls from 20 to 15.
  const TKXTablePart parts[] = {{0, {0, 20, 45}}, {1, {0, 15, 45, 75}}};
  Table.AfterPageSplitting(formatting_, parts);
  const TRectF rect{1, 2, 3, 4};
  Table.AfterDrawCellBackground(context_, rect, 1, 0, formatting_);
  Table.AfterDrawCellBackground(context_, rect, 2, 0, formatting_);
  Table.Processed = true;
  Table.Cell(1, 0).DrawExtraBackground(context_, rect, formatting_, 1);
  Table.Cell(1, 0).DrawExtraBackground(context_, rect, formatting_, 2);

  ASSERT_EQ(spy.Calls.size(), 2U);
  EXPECT_EQ(spy.Calls[0].Rect, rect);
  EXPECT_EQ(spy.Calls[0].MinCellSize, (TSizeF{100, 15}));
  EXPECT_EQ(spy.Calls[0].DrawingMode, kxrdmDesign);
  EXPECT_EQ(spy.Calls[1].DrawingMode, kxrdmValue);
}

TEST_F(TableDrawing, HtmlGetsAPictureOfTheVisualizer) {
  auto& bar = Table.BackgroundVisualizers.Add<TKXReportBarVisualizer>();
  bar.MinValue = 0;
  bar.MaxValue = 10;
  bar.VAlign = kxcvBottom;
  Table.Cell(1, 0).SetVisualizerId(bar.GetId());
  Table.Cell(1, 0).SetValue(5);
  Table.AfterFormatting(formatting_);

  const auto image = Table.GetSecondCellBackgroundImage(1, 0, formatting_);
  ASSERT_TRUE(image);
  EXPECT_EQ(image->Picture.Width(), bar.GetContentSize({100, 40}, Document.Style(), 96).Width);
  EXPECT_EQ(image->VAlign, kxcvBottom);
  EXPECT_FALSE(Table.GetSecondCellBackgroundImage(2, 0, formatting_));

  auto& vast = Table.BackgroundVisualizers.Add<TKXReportShapeRepeaterVisualizer>();
  vast.Spacing = 1000;
  Table.Cell(1, 0).SetVisualizerId(vast.GetId());
  Table.AfterFormatting(formatting_);
  EXPECT_FALSE(Table.GetSecondCellBackgroundImage(1, 0, formatting_));
}

TEST_F(TableDrawing, HighlightsShowOnlyInATemplateThatAsksForThem) {
  EXPECT_FALSE(Table.BeginDraw(false));
  KXReportSetHighlightRules(Document, true);
  EXPECT_TRUE(Table.BeginDraw(false));
  EXPECT_FALSE(Table.BeginDraw(true));
  Table.Processed = true;
  EXPECT_FALSE(Table.BeginDraw(false));
}

TEST_F(TableDrawing, CellsWithQueriesAreTinted) {
  Table.Cell(1, 1).SetDataQuery(u"q");
  // Only column 1 has a query, so one figure results, with its edges rounded to whole pixels.
  for (const int col : {0, 1}) Table.DrawExtraInCell(context_, {0.2F, 0, 9.7F, 5}, 1, col);
  EXPECT_EQ(graphics_.Text(), "FillRectColor 0 0 10 5");
  EXPECT_EQ(graphics_.Figures.at(0).Brush, 0xFF89C541);
  EXPECT_EQ(graphics_.Figures.at(0).BrushOpacity, 51);
}

TEST_F(TableDrawing, CrossTabAndRulesAreTintedAndTheSelectionIsOutlined) {
  Level(u"f");
  Table.CrossTabulation.Column = 1;
  auto& rule = Rule(u"q", 1, 3);
  rule.CopyColCount = 1;
  auto& sub_rule = AddRule(rule.SubRules, u"q", 1);
  // Rows count from the parent's first row: 1 + 1 is row 2, at 60 to 90. Skipping one column
  // starts the tint at 1100, and the inset of 2 makes that 1102.
  sub_rule.SkipLeftColCount = 1;
  auto& without_columns = AddRule(rule.SubRules, u"q", 2);
  // Skipping all three columns leaves nothing to tint, and the -1 of the rule nested below brings
  // nothing back.
  without_columns.SkipRightColCount = 3;
  AddRule(without_columns.SubRules, u"q", 0).SkipRightColCount = -1;
  // Runs far past the last row, so it must add no figure and its end must not overflow.
  Rule(u"q", 3, std::numeric_limits<int>::max());

  Table.CrossTabSelected = true;
  Table.SelectedRule = &sub_rule;
  EXPECT_EQ(Highlights(formatting_.Whole),
            "FillRectColor 1102 2 1298 18; Rectangle 1102 2 1298 18; "
            "FillRectColor 1002 22 1298 118; "
            "FillRectColor 1102 62 1298 88; Rectangle 1002 62 1298 88");
  EXPECT_EQ(graphics_.Figures.back().Pen, (TKXPen{0xFF1984B1, kxpsInsideFrame, 2}));

  Table.SelectedRule = &rule;
  // A part that holds only row 3, so the rule is clipped to it. The inner outline, inset by 5,
  // marks the copied column 0.
  EXPECT_EQ(Highlights({3, {0, 30}}),
            "FillRectColor 1002 2 1298 28; Rectangle 1002 2 1298 28; Rectangle 1005 5 1095 25");
}

}  // namespace
}  // namespace quillmark
