#pragma once

#include "quillmark/engine/visualizers/conditional_shape_properties.h"
#include "quillmark/engine/visualizers/shape_visualizer.h"

namespace quillmark {

/// Draws one shape that changes its color and turns as the value crosses thresholds.
class TKXReportColoredShapeVisualizer final : public TKXReportCustomShapeVisualizer {
 public:
  /// In rising order. Below all of them the shape has the visualizer's own color and angle.
  TKXConditionalShapePropertiesCollection ConditionalShapeProperties{this};
  bool AbsoluteValues = false;  ///< The thresholds are values, not percentages of the range.
  TKXStyleLength MaxSize = 0;   ///< When positive, limits the width and the height.

  void DefineProperties(TFiler& filer) override;

 private:
  void Draw(const TKXVisualizerDrawing& drawing) const override;
  TSizeF Measure(const TKXVisualizerMetrics& metrics) const override;
  std::vector<TKXStyleLength*> OwnLengths() override { return {&MaxSize}; }
};

}  // namespace quillmark
