/*
 * Draws a half ring that fills from the left as the value grows, in up to three colored areas.
 * `Draw` works in layers: the empty gauge, the areas up to the value, the hole that makes a ring
 * of the disc, and last the outline. The order matters, since the sectors all reach to the center
 * and the hole has to cover them there.
 */
#include "quillmark/engine/visualizers/gauge_visualizer.h"

#include <algorithm>
#include <array>
#include <utility>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/engine/visualizers/visualizer_drawing.h"

namespace quillmark {
namespace {

// The gauge runs from 9 o'clock over the top.
constexpr float kStart = 180;
constexpr float kFullSweep = 180;
constexpr double kGaugeSampleSweep = 120;

void FillSector(TKXGraphicInterface& graphics, const TRectF& disc, TAlphaColor color,
                double offset = 0, double sweep = kFullSweep) {
  // Whatever was painted before stays visible, so without a middle color the gauge is a solid half
  // disc.
  if (color == kNoColor) return;
  graphics.SetBrush(color, 255);
  graphics.DrawPieSector(disc, static_cast<float>(kStart + offset), static_cast<float>(sweep));
}

}  // namespace

TKXReportGaugeVisualizer::TKXReportGaugeVisualizer() {
  const TRangeDefaults range = GetDefaultRange();
  MinValue = range.Min;
  MaxValue = range.Max;
  AutoMinValue = AutoMaxValue = range.Auto;
  AlphaColor = GetDefaultColorValue();
}

TKXGaugeAngles TKXReportGaugeVisualizer::GetAngles() const {
  // Clamping first keeps the sum from overflowing. Shares above 100 in total are scaled to fit: 80
  // and 60 become 57 and 43, which leaves nothing for green. Shares of 33 and 33 leave it 34, or
  // 61.2 degrees.
  int red = std::clamp(RedAreaPercent, 0, 100);
  int yellow = std::clamp(YellowAreaPercent, 0, 100);
  if (red + yellow > 100) {
    red = RoundToInt(red * 100.0 / (red + yellow));
    yellow = 100 - red;
  }
  const auto degrees = [](double percent) { return percent * kFullSweep / 100; };
  return {degrees(red), degrees(yellow), degrees(100 - red - yellow)};
}

void TKXReportGaugeVisualizer::Draw(const TKXVisualizerDrawing& drawing) const {
  const TSizeF size = drawing.Fit(drawing.Room(), MaxSize);
  // Only the upper half is placed in the cell; the rectangle is then extended to the full circle
  // that sectors and arcs are cut from. A size of 100 by 100 takes up 100 by 50, with a hole of 50
  // by 50 around the same center.
  TRectF disc = drawing.Place({size.Width, size.Height / 2});
  disc.Bottom = disc.Top + size.Height;
  const TRectF hole = disc.Inset(size.Width / 4, size.Height / 4);

  TKXGraphicInterface& graphics = drawing.Graphics();
  graphics.SetPen(kNoPen);
  FillSector(graphics, disc, AlphaColor);
  if (!drawing.IsDesign())
    DrawAreas(graphics, disc, drawing.ShareOf(kFullSweep, kGaugeSampleSweep));
  FillSector(graphics, hole, MiddleAlphaColor);

  if (const TAlphaColor line = drawing.VisibleLine(LineAlphaColor); line != kNoColor) {
    graphics.SetPen({line, kxpsSolid, drawing.HairlineWidth()});
    DrawOutline(graphics, disc, hole);
  }
}

void TKXReportGaugeVisualizer::DrawAreas(TKXGraphicInterface& graphics, const TRectF& disc,
                                         double sweep) const {
  const TKXGaugeAngles angles = GetAngles();
  std::array areas = {std::pair{GreenAreaAlphaColor, angles.Green},
                      std::pair{YellowAreaAlphaColor, angles.Yellow},
                      std::pair{RedAreaAlphaColor, angles.Red}};
  if (RedLowValues) std::swap(areas.front(), areas.back());

  double offset = 0;
  for (const auto& [color, angle] : areas) {
    // Each area gets at most what is left of the sweep, and areas after its end get nothing. A
    // sweep of 120 over 61.2, 59.4 and 59.4 degrees is split into 61.2 and 58.8.
    const double reached = std::min(angle, sweep - offset);
    if (reached < kFloatTolerance) continue;
    // In single color mode the area where the sweep ends colors everything from the start, so that
    // same sweep of 120 becomes wholly yellow.
    if (!SingleColorMode) {
      FillSector(graphics, disc, color, offset, reached);
    } else if (sweep - offset - reached <= 1 + kFloatTolerance) {
      FillSector(graphics, disc, color, 0, offset + reached);
    }
    offset += reached;
  }
}

void TKXReportGaugeVisualizer::DrawOutline(TKXGraphicInterface& graphics, const TRectF& disc,
                                           const TRectF& hole) const {
  const float base = disc.Center().Y;
  graphics.DrawArc(disc, kStart, kFullSweep);
  if (MiddleAlphaColor == kNoColor) return graphics.DrawLine({disc.Left, base}, {disc.Right, base});
  graphics.DrawArc(hole, kStart, kFullSweep);
  graphics.DrawLine({disc.Left, base}, {hole.Left, base});
  graphics.DrawLine({hole.Right, base}, {disc.Right, base});
}

TSizeF TKXReportGaugeVisualizer::Measure(const TKXVisualizerMetrics& metrics) const {
  const TSizeF disc = metrics.Fit(metrics.Room(), 0);
  // One pixel is added for the base line, which runs along the lower edge of the half disc.
  return metrics.WithMargins(metrics.Limit({disc.Width, disc.Height / 2 + 1}, MaxSize));
}

void TKXReportGaugeVisualizer::DefineProperties(TFiler& filer) {
  TKXReportCustomValueVisualizer::DefineProperties(filer);
  filer.Property("RedAreaPercent", RedAreaPercent, 33);
  filer.Property("YellowAreaPercent", YellowAreaPercent, 33);
  filer.Property("RedLowValues", RedLowValues, false);
  filer.Property("SingleColorMode", SingleColorMode, false);
  filer.Property("MaxSize", MaxSize, 0);
  filer.Color("GreenAreaColor", GreenAreaAlphaColor, kDefaultGreen);
  filer.Color("YellowAreaColor", YellowAreaAlphaColor, kDefaultYellow);
  filer.Color("RedAreaColor", RedAreaAlphaColor, kDefaultRed);
  filer.Color("MiddleColor", MiddleAlphaColor, kWhite);
}

}  // namespace quillmark
