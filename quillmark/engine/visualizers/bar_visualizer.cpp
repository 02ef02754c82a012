/*
 * Draws a value as a bar on a scale that may have an axis at zero. The code thinks in length and
 * thickness: `Turned` converts sizes and `Stretch` converts offsets, so `Draw` treats the four
 * directions alike. `GetScale` describes the range in values, and `Draw` converts that to pixels.
 * Background, bar and axis are painted in that order, which leaves the axis on top.
 */
#include "quillmark/engine/visualizers/bar_visualizer.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "quillmark/engine/shapes/shape_look.h"
#include "quillmark/engine/visualizers/visualizer_drawing.h"

namespace quillmark {
namespace {

constexpr TKXValueInRange kSample = {0, 100, 100};

// In values: how much the whole length stands for, how much of that lies before the axis, and
// how much the bar takes. Halving all three keeps a symmetric span below the largest number.
struct TBarScale {
  double Span;
  double BeforeAxis;
  double Bar;
};

// For a range of -50 to 100 and a value of 40, the automatic axis gives {150, 50, 40}, the middle
// one {100, 50, 20} and the side one {100, 0, 40}. A range wholly above 0 is still measured from
// 0, so the bar stays in proportion to the value.
TBarScale GetScale(const TKXValueInRange& range, TKXReportBarAxisPosition axis) {
  const double reach = std::max(std::abs(range.Min), std::abs(range.Max));
  const double bar = std::abs(range.Value);
  if (axis == kxrbapMiddle) return {reach, reach / 2, bar / 2};
  if (axis == kxrbapSide) return {reach, 0, bar};
  const double below_zero = std::max(-range.Min, 0.0);
  return {below_zero + std::max(range.Max, 0.0), below_zero, bar};
}

}  // namespace

void TKXReportBarVisualizer::Draw(const TKXVisualizerDrawing& drawing) const {
  // Both enums are stored as bytes and can hold numbers past their last name; nothing is drawn for
  // those.
  if (BarDirection > kxrbdDown || AxisPosition > kxrbapSide) return;
  const TRectF own_room =
      drawing.CellRect().Inset(drawing.Margins().Width, drawing.Margins().Height);
  auto [length, thickness] = Turned(drawing.Room());
  // Only the thickness may follow the cell's own size. The length keeps to the common room, so
  // that bars of different cells stay comparable.
  if (FitWidth) thickness = Turned(own_room.Size()).Height;
  if (MaxLength > 0) length = std::min(length, Turned(drawing.ToPixels(MaxLength)).Width);
  if (MaxWidth > 0) thickness = std::min(thickness, Turned(drawing.ToPixels(MaxWidth)).Height);
  const TRectF area = drawing.Place(Turned({length, thickness}));

  const bool has_axis = AxisPosition != kxrbapSide;
  const float axis_width = has_axis ? 1 : 0;
  const float longest = length - axis_width;
  const bool margins_leave_room =
      Turned(drawing.MinCellSize()).Width > 2 * Turned(drawing.Margins()).Width;
  if (longest <= 0 || !margins_leave_room || !area.HasArea()) return;

  const TKXValueInRange range = drawing.Range().value_or(kSample);
  const TBarScale scale = GetScale(range, AxisPosition);
  const auto axis =
      static_cast<float>(TKXValueInRange::Proportion(scale.BeforeAxis, scale.Span, longest));
  const auto bar =
      static_cast<float>(std::trunc(TKXValueInRange::Proportion(scale.Bar, scale.Span, longest)));
  const bool negative = range.Value < 0;

  DrawShapeBackground(drawing.Graphics(), area, BackgroundAlphaColor, BackgroundOpacity);
  drawing.Graphics().SetAntiAliasing(false);
  // With a length of 151 and a range of -50 to 100, `longest` is 150 and the axis lies at 50. A
  // value of 40 then fills 51 to 91 and one of -20 fills 30 to 50, so neither covers the pixel set
  // aside for the axis.
  const float start = negative && has_axis ? axis - bar : axis + axis_width;
  DrawBar(drawing, Stretch(area, start, bar), negative);
  if (has_axis && range.Min < 0 && AxisAlphaColor != kNoColor) DrawAxis(drawing, area, axis);
}

// The part of `area` that begins `offset` pixels from the side that the bars grow away from.
TRectF TKXReportBarVisualizer::Stretch(const TRectF& area, float offset, float length) const {
  TRectF part = area;
  float& start = IsVertical() ? part.Top : part.Left;
  float& end = IsVertical() ? part.Bottom : part.Right;
  // Both names refer into `part`, so `start` must be worked out while `end` still holds the edge
  // of the area.
  start = GrowsBackwards() ? end - offset - length : start + offset;
  end = start + length;
  return part;
}

void TKXReportBarVisualizer::DrawBar(const TKXVisualizerDrawing& drawing, const TRectF& bar,
                                     bool negative) const {
  if (!bar.HasArea()) return;
  TKXVisualizerInk ink = {AlphaColor, LineAlphaColor, Gradient, LineUsesFillColor};
  if (negative && NegativeAlphaColor != kNoColor) ink.Fill = NegativeAlphaColor;
  if (negative && NegativeAlphaLineColor != kNoColor) ink.Line = NegativeAlphaLineColor;
  drawing.Use(ink);
  if (drawing.IsShaded(ink)) {
    // The lighter end is the bar's tip.
    TKXGradient gradient = {ink.Fill, LighterTint(ink.Fill), bar, IsVertical()};
    // A negative bar grows the other way from the axis, so the tip is at the left or top when
    // exactly one of the two reversals applies. Without an axis a negative bar grows like a
    // positive one.
    if (GrowsBackwards() != (negative && AxisPosition != kxrbapSide)) {
      std::swap(gradient.StartColor, gradient.EndColor);
    }
    drawing.Graphics().SetGradientBrush(gradient);
  }
  drawing.Graphics().DrawRectangle(bar);
}

// The axis runs on through the margins, so that those of neighbouring cells join.
void TKXReportBarVisualizer::DrawAxis(const TKXVisualizerDrawing& drawing, const TRectF& area,
                                      float offset) const {
  const TRectF axis = Stretch(area, offset, 1);
  const auto [margin_x, margin_y] = drawing.Margins();
  TKXGraphicInterface& graphics = drawing.Graphics();
  graphics.SetPen({AxisAlphaColor, kxpsDash, drawing.HairlineWidth()});
  if (IsVertical()) {
    graphics.DrawLine({axis.Left - margin_x, axis.Top}, {axis.Right + margin_x, axis.Top});
  } else {
    graphics.DrawLine({axis.Left, axis.Top - margin_y}, {axis.Left, axis.Bottom + margin_y});
  }
}

TSizeF TKXReportBarVisualizer::Measure(const TKXVisualizerMetrics& metrics) const {
  // A limit asks for its own size plus both margins but never shrinks the cell: 80 pixels with
  // margins of 3 need 86, while a cell of 100 stays at 100.
  const auto extent = [&](float cell, TKXStyleLength limit, float margin) {
    const float wanted = limit > 0 ? metrics.ToPixels(limit).Width + 2 * margin : 0;
    return std::max({cell, wanted, 1.0F});
  };
  const TSizeF cell = Turned(metrics.MinCellSize());
  const TSizeF margins = Turned(metrics.Margins());
  return Turned({extent(cell.Width, MaxLength, margins.Width),
                 extent(cell.Height, MaxWidth, margins.Height)});
}

void TKXReportBarVisualizer::DefineProperties(TFiler& filer) {
  TKXReportCustomValueVisualizer::DefineProperties(filer);
  // These defaults repeat the initializers in the class; change both together.
  filer.Property("BackgroundOpacity", BackgroundOpacity, kOpaque / 2);
  filer.Property("BarDirection", BarDirection, kxrbdRight);
  filer.Property("MaxWidth", MaxWidth, 0);
  filer.Property("MaxLength", MaxLength, 0);
  filer.Property("AxisPosition", AxisPosition, kxrbapAuto);
  filer.Property("LineUsesFillColor", LineUsesFillColor, true);
  filer.Property("Gradient", Gradient, false);
  filer.Property("FitWidth", FitWidth, true);
  filer.Color("NegativeColor", NegativeAlphaColor, kDefaultNegativeColor);
  filer.Color("NegativeLineColor", NegativeAlphaLineColor, kNoColor);
  filer.Color("AxisColor", AxisAlphaColor, kBlack);
  filer.Color("BackgroundColor", BackgroundAlphaColor, kNoColor);
}

}  // namespace quillmark
