/*
 * Turns a value into the area, not the side, of a circle or a square. `Draw` interpolates between
 * the areas of the smallest and the largest box and takes a square root to get back to a side.
 * `Measure` asks for the largest box whatever the value is.
 */
#include "quillmark/engine/visualizers/area_size_visualizer.h"

#include <algorithm>
#include <cmath>

#include "quillmark/engine/shapes/shape_frame.h"
#include "quillmark/engine/visualizers/visualizer_drawing.h"

namespace quillmark {

void TKXReportAreaSizeVisualizer::Draw(const TKXVisualizerDrawing& drawing) const {
  const TSizeF smallest = SmallestBox(drawing);
  const TSizeF largest = LargestBox(drawing);

  // Circle or square, the area is in proportion to that of the box around it.
  const double least = double{smallest.Width} * smallest.Height;
  // `LargestBox` never returns less than `SmallestBox`, so the growth cannot be negative. With
  // boxes of 10 by 10 and 30 by 30 pixels, a value halfway gives 100 + 400 = 500, a side of about
  // 22.4 rather than 20.
  const double growth = double{largest.Width} * largest.Height - least;
  const double area = least + drawing.ShareOf(growth, growth);
  // The width is `aspect` times the height, which keeps a circle round where the horizontal and
  // vertical resolutions differ.
  const double aspect = drawing.Resolution().X() / drawing.Resolution().Y();
  const double half_height = std::sqrt(area / aspect) / 2;

  const TRectF region = GetAreaAlignRect(drawing, largest);
  const TRectF box = RectAround(region.Center(), {aspect * half_height, half_height});
  if (!region.HasArea() || !box.HasArea()) return;

  const TKXVisualizerInk ink = {AlphaColor, LineAlphaColor, Gradient};
  drawing.Use(ink);
  drawing.Shade(ink, box);
  if (Shape == kxrsshCircle) {
    drawing.Graphics().DrawEllipse(box);
  } else if (Shape == kxrsshSquare) {
    drawing.Graphics().SetAntiAliasing(false);
    drawing.Graphics().DrawRectangle(box);
  }
}

TSizeF TKXReportAreaSizeVisualizer::SmallestBox(const TKXVisualizerMetrics& metrics) const {
  return metrics.Fit(metrics.ToPixels(std::max(MinSize, 0)), 0);
}

TSizeF TKXReportAreaSizeVisualizer::LargestBox(const TKXVisualizerMetrics& metrics) const {
  const TSizeF smallest = SmallestBox(metrics);
  const TSizeF fitting = metrics.Fit(metrics.Room(), MaxSize);
  // A minimum that exceeds the room or `MaxSize` wins, and all values then get the same box.
  return fitting.Width < smallest.Width || fitting.Height < smallest.Height ? smallest : fitting;
}

// Shapes of every size are centered in this region, so that those of a column share an axis.
TRectF TKXReportAreaSizeVisualizer::GetAreaAlignRect(const TKXVisualizerDrawing& drawing,
                                                     TSizeF largest) const {
  // With the region's left edge at 4 and a largest width of 30, left alignment centers shapes at
  // 19, so one of width 10 spans 14 to 24.
  TRectF region = drawing.CellRect().Inset(drawing.Margins().Width, drawing.Margins().Height);
  if (HAlign == kxchLeft) region.Right = region.Left + largest.Width;
  if (HAlign == kxchRight) region.Left = region.Right - largest.Width;
  if (VAlign == kxcvTop) region.Bottom = region.Top + largest.Height;
  if (VAlign == kxcvBottom) region.Top = region.Bottom - largest.Height;
  return region;
}

TSizeF TKXReportAreaSizeVisualizer::Measure(const TKXVisualizerMetrics& metrics) const {
  return metrics.WithMargins(LargestBox(metrics));
}

void TKXReportAreaSizeVisualizer::DefineProperties(TFiler& filer) {
  TKXReportCustomValueVisualizer::DefineProperties(filer);
  filer.Property("MinSize", MinSize, 0);
  filer.Property("MaxSize", MaxSize, 0);
  filer.Property("Shape", Shape, kxrsshCircle);
  filer.Property("Gradient", Gradient, false);
}

}  // namespace quillmark
