/*
 * Lines up parts of equal width on a common bottom edge, each one step higher than the one before,
 * and inks them by the value's share. Draw works out the widths, and its callback shades each part
 * and draws it as a rectangle or as a slice of one large triangle. The callback keeps the left
 * edge from call to call, so the parts have to arrive once each and in rising order.
 */
#include "quillmark/engine/visualizers/signal_strength_visualizer.h"

#include <array>
#include <cmath>

#include "quillmark/engine/visualizers/visualizer_drawing.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

// The slice that `part` cuts from the triangle below the rising diagonal of `whole`, with room for
// the outline inside it.
void DrawWedgePart(TKXGraphicInterface& graphics, TRectF whole, TRectF part, bool first) {
  // Half the pen's width on each side keeps the stroke within the area.
  const float inset = graphics.GetPen().Width / 2;
  whole = whole.Inset(inset, inset);
  if (!whole.HasArea()) return;
  part = graphics.SnapRectToPixels(part).Inset(inset, inset);
  const auto on_diagonal = [&](float x) {
    // Height grows in proportion to the distance from the left: in a triangle 40 wide and 20 high,
    // a point 10 from the left lies 5 above the bottom.
    return TPointF{x, part.Bottom - whole.Height() * (x - whole.Left) / whole.Width()};
  };
  const TPointF left = {part.Left, part.Bottom};
  const TPointF right = {part.Right, part.Bottom};
  // The first slice starts at the low tip of the triangle, where the left side has no height, so
  // three points are enough.
  if (first) {
    graphics.DrawPolygon(std::array{left, on_diagonal(right.X), right});
  } else {
    graphics.DrawPolygon(std::array{left, on_diagonal(left.X), on_diagonal(right.X), right});
  }
}

}  // namespace

void TKXReportSignalStrengthVisualizer::Draw(const TKXVisualizerDrawing& drawing) const {
  if (PartsCount < 1 || PartsCount > kMaxVisualizerParts || DisplayStyle > kxrsssWedges) return;
  const auto count = static_cast<float>(PartsCount);
  const TSizeF square = drawing.Fit(drawing.Room(), MaxSize);
  const float spacing = drawing.ToPixels(Spacing).Width;
  // Whole pixels keep the parts equal. A width of 50 with 4 parts and spacing 1 gives 47 / 4 =
  // 11.75, cut to 11, and the strip to be placed is then 47 wide.
  const float part_width = std::trunc((square.Width - (count - 1) * spacing) / count);
  if (part_width < 1) return;

  TKXGraphicInterface& graphics = drawing.Graphics();
  const TRectF whole = graphics.SnapRectToPixels(
      drawing.Place({(part_width + spacing) * count - spacing, square.Height}));
  // Smoothing serves the slanted edge of the wedges; bars have straight sides that are snapped to
  // pixels.
  graphics.SetAntiAliasing(DisplayStyle == kxrsssWedges);

  float left = whole.Left;
  const auto draw_part = [&](int index, const TKXVisualizerInk& ink) {
    const float height = static_cast<float>(index + 1) * square.Height / count;
    TRectF part = {left, whole.Bottom - height, left + part_width, whole.Bottom};
    drawing.Shade(ink, part);
    if (DisplayStyle == kxrsssWedges) {
      DrawWedgePart(graphics, whole, part, index == 0);
    } else {
      part = graphics.SnapRectToPixels(part);
      graphics.DrawRectangle(part);
    }
    // For bars this is the snapped right edge, so the next gap is measured from what was really
    // drawn.
    left = part.Right + spacing;
  };
  drawing.DrawParts(
      PartsCount, {AlphaColor, LineAlphaColor, Gradient, LineUsesFillColor},
      {AlphaColorEmpty, LineAlphaColorEmpty, Gradient, LineUsesFillColor, OpacityEmpty}, draw_part);
}

TSizeF TKXReportSignalStrengthVisualizer::Measure(const TKXVisualizerMetrics& metrics) const {
  return metrics.WithMargins(metrics.Fit(metrics.Room(), MaxSize));
}

void TKXReportSignalStrengthVisualizer::DefineProperties(TFiler& filer) {
  TKXReportCustomValueVisualizer::DefineProperties(filer);
  filer.Property("Spacing", Spacing, 1);
  filer.Property("MaxSize", MaxSize, 0);
  filer.Property("PartsCount", PartsCount, 4);
  filer.Property("Gradient", Gradient, true);
  filer.Property("LineUsesFillColor", LineUsesFillColor, true);
  filer.Property("DisplayStyle", DisplayStyle, kxrsssWedges);
  filer.Property("OpacityEmpty", OpacityEmpty, kOpaque / 2);
  filer.Color("ColorEmpty", AlphaColorEmpty, kNoColor);
  filer.Color("LineColorEmpty", LineAlphaColorEmpty, kSilver);
}

}  // namespace quillmark
