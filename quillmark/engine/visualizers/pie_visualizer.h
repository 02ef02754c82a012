#pragma once

#include "quillmark/engine/visualizers/value_visualizer.h"

namespace quillmark {

/// Draws a cell's value as a sector, clockwise from 12 o'clock.
class TKXReportPieVisualizer final : public TKXReportCustomValueVisualizer {
 public:
  TKXReportPieVisualizer() { LineAlphaColor = GetDefaultLineColorValue(); }

  TKXStyleLength LineWidth = 1;  ///< Of the circle around the sector.
  TKXStyleLength Gap = 2;        ///< Between the outline and the sector.
  bool Gradient = false;
  TKXStyleLength MaxSize = 0;  ///< When positive, limits the diameter.
  int PartsCount = 0;          ///< When positive, the sweep snaps to this many equal parts.

  void DefineProperties(TFiler& filer) override;

 private:
  void Draw(const TKXVisualizerDrawing& drawing) const override;
  TSizeF Measure(const TKXVisualizerMetrics& metrics) const override;
  std::vector<TKXStyleLength*> OwnLengths() override { return {&LineWidth, &Gap, &MaxSize}; }
  TAlphaColor GetDefaultLineColorValue() const override { return kDefaultShapeColor; }

  void DrawSector(const TKXVisualizerDrawing& drawing, const TRectF& rect) const;
};

}  // namespace quillmark
