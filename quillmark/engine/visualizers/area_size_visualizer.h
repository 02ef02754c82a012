#pragma once

#include "quillmark/engine/visualizers/value_visualizer.h"

namespace quillmark {

enum TKXReportSimpleShape : std::uint8_t { kxrsshCircle, kxrsshSquare };

/// Draws a circle or a square whose area grows in step with the value.
class TKXReportAreaSizeVisualizer final : public TKXReportCustomValueVisualizer {
 public:
  TKXStyleLength MinSize = 0;  ///< The side or diameter for the lowest value.
  TKXStyleLength MaxSize = 0;  ///< When positive, limits that for the highest.
  TKXReportSimpleShape Shape = kxrsshCircle;
  bool Gradient = false;

  void DefineProperties(TFiler& filer) override;

 private:
  void Draw(const TKXVisualizerDrawing& drawing) const override;
  TSizeF Measure(const TKXVisualizerMetrics& metrics) const override;
  std::vector<TKXStyleLength*> OwnLengths() override { return {&MinSize, &MaxSize}; }
  bool ZeroNegativeMin() const override { return true; }

  TSizeF SmallestBox(const TKXVisualizerMetrics& metrics) const;
  TSizeF LargestBox(const TKXVisualizerMetrics& metrics) const;
  TRectF GetAreaAlignRect(const TKXVisualizerDrawing& drawing, TSizeF largest) const;
};

}  // namespace quillmark
