#pragma once

#include "quillmark/engine/visualizers/value_visualizer.h"

namespace quillmark {

/// A visualizer's lengths and the room that it has, in the pixels of one device.
class TKXVisualizerMetrics {
 public:
  TKXVisualizerMetrics(const TKXReportCustomValueVisualizer& visualizer, const TKXStyle& style,
                       TSizeF min_cell_size, const TKXResolution& resolution);

  const TKXResolution& Resolution() const { return resolution_; }
  TSizeF MinCellSize() const { return min_cell_size_; }
  TSizeF Margins() const { return margins_; }

  /// A length along each of the two axes. Only 0 gives less than a pixel.
  TSizeF ToPixels(TKXStyleLength length) const;

  /// The smallest cell less the margins, at least a pixel each way.
  TSizeF Room() const;
  /// `size` with no side longer than a positive `max_size`.
  TSizeF Limit(TSizeF size, TKXStyleLength max_size) const;
  /// The largest box within `room` that is `scale_x` percent as wide as high, and no side of which
  /// exceeds a positive `max_size`.
  TSizeF Fit(TSizeF room, TKXStyleLength max_size, int scale_x = 100) const;

  /// The size of a picture that holds a drawing of that size and the margins around it.
  TSizeF WithMargins(TSizeF drawing) const;

 private:
  const TKXStyle& style_;
  TKXResolution resolution_;
  TSizeF min_cell_size_;
  TSizeF margins_;
};

}  // namespace quillmark
