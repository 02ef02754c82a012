/*
 * Fits a circle into the cell, fills a sector for the value's share and strokes the circle last,
 * so that the outline lies on top where a negative gap makes the two overlap. A design drawing
 * gets the outline only. Measure fits the circle by the same rule as Draw, which keeps the
 * picture's size in step with the drawing.
 */
#include "quillmark/engine/visualizers/pie_visualizer.h"

#include <cmath>

#include "quillmark/engine/visualizers/visualizer_drawing.h"

namespace quillmark {
namespace {

constexpr float kTwelveOClock = -90;
constexpr double kPieSampleSweep = 250;

}  // namespace

void TKXReportPieVisualizer::Draw(const TKXVisualizerDrawing& drawing) const {
  const TRectF circle = drawing.Place(drawing.Fit(drawing.Room(), MaxSize));
  const TSizeF gap = drawing.ToPixels(Gap);
  if (!drawing.IsDesign()) DrawSector(drawing, circle.Inset(gap.Width, gap.Height));

  const TAlphaColor line = drawing.VisibleLine(LineAlphaColor);
  // In design mode the outline is all there is to see, so a width of 0 falls back to OutlineWidth
  // instead of ending the drawing.
  if (line == kNoColor || (LineWidth <= 0 && !drawing.IsDesign())) return;
  const float width = LineWidth > 0 ? drawing.ToPixels(LineWidth).Height : drawing.OutlineWidth();
  TKXGraphicInterface& graphics = drawing.Graphics();
  graphics.SetPen({line, kxpsInsideFrame, width});
  graphics.SetBrush(kNoColor, 255);
  graphics.DrawEllipse(circle);
}

void TKXReportPieVisualizer::DrawSector(const TKXVisualizerDrawing& drawing,
                                        const TRectF& rect) const {
  double sweep = drawing.ShareOf(360, kPieSampleSweep);
  if (PartsCount > 0) {
    const double part = 360.0 / PartsCount;
    // With 8 parts of 45 degrees, a sweep of 100 is 2.22 parts and becomes 90; a sweep of 10
    // becomes 0 and is not drawn.
    sweep = std::rint(sweep / part) * part;
  }
  if (sweep <= 0 || !rect.HasArea()) return;

  const TKXVisualizerInk ink = {AlphaColor == kNoColor ? kBlack : AlphaColor, kNoColor, Gradient};
  drawing.Use(ink);
  drawing.Shade(ink, rect);
  drawing.Graphics().DrawPieSector(rect, kTwelveOClock, static_cast<float>(sweep));
}

TSizeF TKXReportPieVisualizer::Measure(const TKXVisualizerMetrics& metrics) const {
  return metrics.WithMargins(metrics.Fit(metrics.Room(), MaxSize));
}

void TKXReportPieVisualizer::DefineProperties(TFiler& filer) {
  TKXReportCustomValueVisualizer::DefineProperties(filer);
  filer.Property("LineWidth", LineWidth, 1);
  filer.Property("Gap", Gap, 2);
  filer.Property("Gradient", Gradient, false);
  filer.Property("MaxSize", MaxSize, 0);
  filer.Property("PartsCount", PartsCount, 0);
}

}  // namespace quillmark
