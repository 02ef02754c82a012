#pragma once

#include "quillmark/engine/shapes/shape_properties.h"
#include "quillmark/engine/visualizers/value_visualizer.h"

namespace quillmark {

/// The base of the visualizers that draw the figures of `DrawShape`.
class TKXReportCustomShapeVisualizer : public TKXReportCustomValueVisualizer {
 public:
  TKXReportShapeProperties ShapeProperties;
  bool Gradient = true;
  bool LineUsesFillColor = true;
  int ShapeScaleX = 100;  ///< A shape's width in percent of its height.

  void Assign(const TPersistent& source) override;
  void DefineProperties(TFiler& filer) override;
};

}  // namespace quillmark
