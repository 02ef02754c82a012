/*
 * Converts a visualizer's lengths to device pixels and works out how large its drawing may be. The
 * margins are converted once, on construction; Room takes them off the smallest cell, Fit shapes a
 * box within that room, and WithMargins adds them back.
 */
#include "quillmark/engine/visualizers/visualizer_metrics.h"

#include <algorithm>

#include "quillmark/engine/shapes/embed_square.h"
#include "quillmark/platform/document/styles/style_sheet.h"

namespace quillmark {

TKXVisualizerMetrics::TKXVisualizerMetrics(const TKXReportCustomValueVisualizer& visualizer,
                                           const TKXStyle& style, TSizeF min_cell_size,
                                           const TKXResolution& resolution)
    : style_(style),
      resolution_(resolution),
      min_cell_size_(min_cell_size),
      margins_{ToPixels(visualizer.HMargin).Width, ToPixels(visualizer.VMargin).Height} {}

TSizeF TKXVisualizerMetrics::ToPixels(TKXStyleLength length) const {
  return {style_.ToPixels(length, resolution_.X()), style_.ToPixels(length, resolution_.Y())};
}

TSizeF TKXVisualizerMetrics::Room() const {
  // A cell 20 wide with margins of 12 would leave -4, which becomes 1.
  return {std::max(min_cell_size_.Width - 2 * margins_.Width, 1.0F),
          std::max(min_cell_size_.Height - 2 * margins_.Height, 1.0F)};
}

TSizeF TKXVisualizerMetrics::Limit(TSizeF size, TKXStyleLength max_size) const {
  if (max_size <= 0) return size;
  const TSizeF limit = ToPixels(max_size);
  return {std::min(size.Width, limit.Width), std::min(size.Height, limit.Height)};
}

TSizeF TKXVisualizerMetrics::Fit(TSizeF room, TKXStyleLength max_size, int scale_x) const {
  // Limiting comes first, so that the proportion still holds in the result.
  return EmbedSquare(Limit(room, max_size), scale_x, resolution_);
}

TSizeF TKXVisualizerMetrics::WithMargins(TSizeF drawing) const {
  return {drawing.Width + 2 * margins_.Width, drawing.Height + 2 * margins_.Height};
}

}  // namespace quillmark
