#pragma once

#include <optional>

#include "quillmark/engine/visualizers/visualizer_metrics.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {

/// The colors of a figure, as a visualizer's properties give them.
struct TKXVisualizerInk {
  TAlphaColor Fill = kNoColor;
  TAlphaColor Line = kNoColor;  ///< Without it there is no outline, except in design mode.
  bool Gradient = false;
  bool LineUsesFillColor = false;
  TKXOpacity Opacity = kOpaque;  ///< Of the fill.
};

/// The drawing of one cell, with the placement, pen and brush rules that all kinds follow.
class TKXVisualizerDrawing : public TKXVisualizerMetrics {
 public:
  TKXVisualizerDrawing(const TKXReportCustomValueVisualizer& visualizer, const TKXStyle& style,
                       const TKXVisualizerCell& cell, TKXGraphicInterface& graphics,
                       const std::optional<TKXValueInRange>& range);

  TKXGraphicInterface& Graphics() const { return graphics_; }
  const TRectF& CellRect() const { return cell_rect_; }
  bool IsDesign() const { return design_; }
  /// Nothing when a sample is drawn.
  const std::optional<TKXValueInRange>& Range() const { return range_; }
  /// The value's share of `whole`, or `sample` when there is no value.
  double ShareOf(double whole, double sample) const {
    return range_ ? range_->ShareOf(whole) : sample;
  }

  /// A box of that size, where the visualizer's alignment and margins put it.
  TRectF Place(TSizeF size) const {
    return visualizer_.GetVisualizerRect(cell_rect_, size, Margins());
  }

  /// One standard pixel.
  float OutlineWidth() const;
  /// One pixel of the screen.
  float HairlineWidth() const;
  /// `line`, except that design mode shows even a missing outline.
  TAlphaColor VisibleLine(TAlphaColor line) const {
    return line == kNoColor && design_ ? kSilver : line;
  }

  /// Sets the pen and the plain brush. Design mode fills nothing.
  void Use(const TKXVisualizerInk& ink) const;
  /// Whether the ink fills with a gradient.
  bool IsShaded(const TKXVisualizerInk& ink) const {
    return ink.Gradient && ink.Fill != kNoColor && !design_;
  }
  /// If it does, sets the gradient for a figure in `rect`: lighter at the top, unless `inverted`.
  void Shade(const TKXVisualizerInk& ink, const TRectF& rect, bool inverted = false) const;

  /// Calls `draw(index, ink)` for `count` parts: the value's share of them with the `full` ink in
  /// use, the rest with the `empty` one, unless that would not show.
  template <typename DrawPart>
  void DrawParts(int count, const TKXVisualizerInk& full, const TKXVisualizerInk& empty,
                 const DrawPart& draw) const {
    const int filled = range_ ? std::min(RoundToInt(range_->ShareOf(count)), count) : count / 2;
    Use(full);
    for (int i = 0; i < filled; ++i) draw(i, full);
    if (empty.Fill == kNoColor && VisibleLine(empty.Line) == kNoColor) return;
    Use(empty);
    for (int i = filled; i < count; ++i) draw(i, empty);
  }

 private:
  const TKXReportCustomValueVisualizer& visualizer_;
  TKXGraphicInterface& graphics_;
  TRectF cell_rect_;
  bool design_;
  std::optional<TKXValueInRange> range_;
};

}  // namespace quillmark
