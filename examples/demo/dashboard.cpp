// The seven visualizers and a color scale, each behind the cells of one column.

#include "examples/demo/reports.h"
#include "examples/demo/theme.h"

namespace quillmark::examples {
namespace {

// The row that the rule repeats. Visualizers and the color scale are attached to its cells, so
// each product's row shows its own values.
constexpr int kProductRow = 1;
constexpr int kIconSize = 24;

/// Draws `value` at the left of a column's cells, which leaves the right to their text.
template <typename Visualizer>
Visualizer& Visualize(TKXReportTableItemInfo& table, int col, std::u16string_view value,
                      TAlphaColor color) {
  auto& visualizer = table.BackgroundVisualizers.Add<Visualizer>();
  visualizer.ValueString = value;
  // One color for fill and line is only a start: callers change the returned visualizer where they
  // need another line, margin or size.
  visualizer.AlphaColor = visualizer.LineAlphaColor = color;
  visualizer.HAlign = kxchLeft;
  visualizer.HMargin = 24;
  // The cell refers to the visualizer by id, while the object itself stays in the table's
  // collection.
  table.Cell(kProductRow, col).SetVisualizerId(visualizer.GetId());
  return visualizer;
}

// Sets fixed limits, so that a product's picture doesn't depend on the other products. With 0 to
// 60'000, sales of 30'000 stand halfway.
void SetRange(TKXReportCustomValueVisualizer& visualizer, int min, int max) {
  visualizer.AutoMinValue = visualizer.AutoMaxValue = false;
  visualizer.MinValue = min;
  visualizer.MaxValue = max;
}

void ShowSales(TKXReportTableItemInfo& table) {
  auto& bar = Visualize<TKXReportBarVisualizer>(table, 1, u"sold", kSky);
  SetRange(bar, 0, 60'000);
  bar.HMargin = 8;
  bar.MaxLength = 96;
  bar.LineUsesFillColor = false;
  bar.MaxWidth = 14;

  // The brick color and the angle of 180 are the look for values below both thresholds. Growth is
  // in percent, so -12 shows brick, 0 amber and 8 green.
  auto& arrow = Visualize<TKXReportColoredShapeVisualizer>(table, 2, u"change", kBrick);
  arrow.ShapeProperties.SetFigure({.Shape = kxrshArrow1, .StartAngle = 180});
  arrow.MaxSize = 16;
  arrow.Gradient = false;
  arrow.LineAlphaColor = kNoColor;
  // The thresholds below are compared with the growth figure itself, so -5 and 5 mean percent of
  // growth.
  arrow.AbsoluteValues = true;
  for (const auto& [from, color, turn] : {std::tuple(-5, kAmber, -90), std::tuple(5, kLeaf, 180)}) {
    auto& look = arrow.ConditionalShapeProperties.Add();
    look.Value = from;
    look.AlphaColor = color;
    look.DeltaAngle = turn;
  }

  auto& pie = Visualize<TKXReportPieVisualizer>(table, 3, u"share", kNavy);
  SetRange(pie, 0, 100);
  pie.MaxSize = kIconSize;

  auto& gauge = Visualize<TKXReportGaugeVisualizer>(table, 4, u"of_target", kWash);
  SetRange(gauge, 0, 120);
  gauge.MaxSize = 44;
  gauge.LineAlphaColor = kHairline;
  // Red lies at the low end. Of the range 0 to 120, red takes 60 percent, up to 72, yellow the
  // next 20 percent, up to 96, and green the rest. A product at 80 percent of its target is
  // therefore yellow.
  gauge.RedLowValues = gauge.SingleColorMode = true;
  gauge.RedAreaPercent = 60;
  gauge.YellowAreaPercent = 20;
  gauge.RedAreaAlphaColor = kBrick;
  gauge.YellowAreaAlphaColor = kAmber;
  gauge.GreenAreaAlphaColor = kLeaf;

  auto& circle = Visualize<TKXReportAreaSizeVisualizer>(table, 5, u"units", kSky);
  circle.MinSize = 10;
  circle.MaxSize = kIconSize;
}

void ShowService(TKXReportTableItemInfo& table) {
  auto& stars = Visualize<TKXReportShapeRepeaterVisualizer>(table, 6, u"rating", kAmber);
  SetRange(stars, 0, 5);
  stars.ShapeProperties.SetShape(kxrshStar);
  stars.MaxShapeSize = 14;
  stars.Gradient = stars.LineUsesFillColor = false;
  // These colors are for the stars beyond the rating, which stay visible as pale ones.
  stars.AlphaColorEmpty = stars.LineAlphaColorEmpty = kHairline;

  auto& signal = Visualize<TKXReportSignalStrengthVisualizer>(table, 7, u"stock_percent", kSky);
  SetRange(signal, 0, 100);
  signal.DisplayStyle = kxrsssBars;
  signal.MaxSize = kIconSize;
  signal.Spacing = 2;
  signal.Gradient = signal.LineUsesFillColor = false;
  signal.AlphaColorEmpty = signal.LineAlphaColorEmpty = kHairline;

  // A color scale is no visualizer: it lives in a collection of its own and is tied to the cell
  // through a separate id.
  table.Cell(kProductRow, 8).SetColorChangerId(AddColorScale(table, u"on_time_percent"));
}

}  // namespace

void BuildDashboard(TCustomKanthex& document) {
  TurnToLandscape(document);
  TCustomKXData& page = document.KXData();
  AddLetterhead(page);
  AddTitle(page, u"Product dashboard", u"Sales and service in 2025, best sellers first.");

  // The nine widths add up to 100 percent, so a wider column has to take its share from another.
  auto& table = AddTable(page,
                         {{13},
                          {16, kxaRight},
                          {9, kxaRight},
                          {9, kxaRight},
                          {12, kxaRight},
                          {10, kxaRight},
                          {14, kxaRight},
                          {10, kxaRight},
                          {7, kxaRight}},
                         {{u"Product", u"Sales", u"Growth", u"Share", u"Of target", u"Units",
                           u"Rating", u"Stock", u"On time"},
                          {u"{name}", uR"(${sold "#,##0"})", uR"({change "+0;−0;0"}%)",
                           uR"({share "0"}%)", uR"({of_target "0"}%)", uR"({units float "#,##0"})",
                           uR"({rating "0.0"})", u"{stock_percent}%", u"{on_time_percent}%"}});
  table.Cell(kProductRow, 0).Format.Edit().BestHeight = 40;
  // A comparison such as year = 2025 counts as 1 or 0, so one pass over the sales sums both years.
  // With 12000 sold, 10000 the year before and a target of 15000, change is 20 and of_target is
  // 80. The window sum over all products gives the base of share. The inner join drops products
  // that have no sales at all.
  RepeatRow(table, kProductRow,
            uR"(
      select *, 100 * sold / sum(sold) over () as share, 100 * sold / target as of_target,
             100 * sold / sold_before - 100 as change
      from products join (select product as id, sum(amount * (year = 2025)) as sold,
                                 sum(amount * (year = 2024)) as sold_before,
                                 sum(quantity * (year = 2025)) as units
                          from sales group by product) using (id)
      order by sold desc)");
  ShowSales(table);
  ShowService(table);
}

}  // namespace quillmark::examples
