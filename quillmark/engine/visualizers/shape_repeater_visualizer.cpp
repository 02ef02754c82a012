/*
 * Divides the cell into equal boxes, draws the same figure in each and inks the boxes by the
 * value's share. Draw and Measure both ask HasGrid first, because LayOut divides by the row and
 * column counts. DrawParts then hands out running indexes with their ink, and IndexToRowCol turns
 * each index into a place that suits the direction.
 */
#include "quillmark/engine/visualizers/shape_repeater_visualizer.h"

#include <algorithm>

#include "quillmark/engine/shapes/draw_shape.h"
#include "quillmark/engine/shapes/shape_look.h"
#include "quillmark/engine/visualizers/visualizer_drawing.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

// The more points a figure has, the fewer shapes are allowed. Dividing by ColCount, once it is
// known to be positive, avoids the overflow that RowCount * ColCount could cause. If 1000 shapes
// were allowed, 300 columns would leave 3 rows.
bool TKXReportShapeRepeaterVisualizer::HasGrid() const {
  const int points = std::clamp(ShapeProperties.PointCount(), 1, kMaxShapePoints);
  const int most_shapes = std::min(kMaxVisualizerParts, kMaxRepeaterPoints / points);
  return RowCount > 0 && ColCount > 0 && RowCount <= most_shapes / ColCount;
}

TKXReportShapeRepeaterVisualizer::TGrid TKXReportShapeRepeaterVisualizer::LayOut(
    const TKXVisualizerMetrics& metrics, TSizeF padding) const {
  const auto columns = static_cast<float>(ColCount);
  const auto rows = static_cast<float>(RowCount);
  const TSizeF spacing = metrics.ToPixels(Spacing);
  const TSizeF gaps = {(columns - 1) * spacing.Width + 2 * padding.Width,
                       (rows - 1) * spacing.Height + 2 * padding.Height};
  const TSizeF room = metrics.Room();
  // For one row of 5 in a room of 100 by 20 pixels, with spacing 2 and padding 1, the gaps take 10
  // and 2, so a share is 18 by 18. The floor of 1 pixel keeps the share positive when the gaps use
  // up the room; the grid may then outgrow it.
  const TSizeF share = {std::max((room.Width - gaps.Width) / columns, 1.0F),
                        std::max((room.Height - gaps.Height) / rows, 1.0F)};
  const TSizeF shape = metrics.Fit(share, MaxShapeSize, ShapeScaleX);
  return {shape,
          {shape.Width + spacing.Width, shape.Height + spacing.Height},
          {shape.Width * columns + gaps.Width, shape.Height * rows + gaps.Height}};
}

std::pair<int, int> TKXReportShapeRepeaterVisualizer::IndexToRowCol(int index) const {
  // With 2 rows and 3 columns, left and up turn index 0 into 5, the bottom right corner. Index 3
  // is row 1, column 0 going right, but row 1, column 1 going down.
  if (Direction == kxrbdLeft || Direction == kxrbdUp) index = RowCount * ColCount - 1 - index;
  if (Direction == kxrbdUp || Direction == kxrbdDown) return {index % RowCount, index / RowCount};
  return {index / ColCount, index % ColCount};
}

void TKXReportShapeRepeaterVisualizer::Draw(const TKXVisualizerDrawing& drawing) const {
  if (!HasGrid() || Direction > kxrbdDown) return;
  const TSizeF padding = drawing.ToPixels(Padding);
  const TGrid grid = LayOut(drawing, padding);
  const TRectF whole = drawing.Place(grid.Whole);
  DrawShapeBackground(drawing.Graphics(), whole, BackgroundAlphaColor, BackgroundOpacity);

  const TKXVisualizerInk full = {AlphaColor, LineAlphaColor, Gradient, LineUsesFillColor};
  const TKXVisualizerInk empty = {AlphaColorEmpty, LineAlphaColorEmpty, Gradient, LineUsesFillColor,
                                  OpacityEmpty};
  drawing.DrawParts(RowCount * ColCount, full, empty, [&](int index, const TKXVisualizerInk& ink) {
    const auto [row, column] = IndexToRowCol(index);
    const TRectF box =
        TRectF::At({whole.Left + padding.Width + static_cast<float>(column) * grid.Pitch.Width,
                    whole.Top + padding.Height + static_cast<float>(row) * grid.Pitch.Height},
                   grid.Shape);
    // The address tells an empty shape from a filled one, so this relies on DrawParts passing on
    // the very ink objects it was given, not copies.
    drawing.Shade(ink, box, &ink == &empty);
    DrawShape(drawing.Graphics(), box, ShapeProperties.Figure());
  });
}

TSizeF TKXReportShapeRepeaterVisualizer::Measure(const TKXVisualizerMetrics& metrics) const {
  if (!HasGrid()) return {};
  return metrics.WithMargins(LayOut(metrics, {}).Whole);
}

void TKXReportShapeRepeaterVisualizer::DefineProperties(TFiler& filer) {
  TKXReportCustomShapeVisualizer::DefineProperties(filer);
  filer.Property("RowCount", RowCount, 1);
  filer.Property("ColCount", ColCount, 5);
  filer.Property("Direction", Direction, kxrbdRight);
  filer.Property("Spacing", Spacing, 1);
  filer.Property("Padding", Padding, 1);
  filer.Property("MaxShapeSize", MaxShapeSize, 0);
  filer.Property("OpacityEmpty", OpacityEmpty, kOpaque / 2);
  filer.Property("BackgroundOpacity", BackgroundOpacity, kOpaque);
  filer.Color("ColorEmpty", AlphaColorEmpty, kSilver);
  filer.Color("LineColorEmpty", LineAlphaColorEmpty, kBlack);
  filer.Color("BackgroundColorEmpty", BackgroundAlphaColor, kNoColor, "BackgroundColorOpacity");
}

}  // namespace quillmark
