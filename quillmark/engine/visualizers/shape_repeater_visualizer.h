#pragma once

#include "quillmark/engine/visualizers/bar_visualizer.h"
#include "quillmark/engine/visualizers/shape_visualizer.h"

namespace quillmark {

/// Draws a grid of equal shapes, such as rating stars, and fills the value's share of them.
class TKXReportShapeRepeaterVisualizer final : public TKXReportCustomShapeVisualizer {
 public:
  TKXReportShapeRepeaterVisualizer() { AlphaColor = GetDefaultColorValue(); }

  // The shapes beyond the value.
  TAlphaColor AlphaColorEmpty = kSilver;
  TAlphaColor LineAlphaColorEmpty = kBlack;
  TKXOpacity OpacityEmpty = kOpaque / 2;

  TAlphaColor BackgroundAlphaColor = kNoColor;  ///< Under the shapes and their padding.
  TKXOpacity BackgroundOpacity = kOpaque;
  int RowCount = 1;
  int ColCount = 5;
  TKXReportBarDirection Direction = kxrbdRight;  ///< The way in which the shapes fill up.
  TKXStyleLength Spacing = 1;                    ///< Between the shapes.
  TKXStyleLength Padding = 1;                    ///< Around them.
  TKXStyleLength MaxShapeSize = 0;               ///< When positive, limits a shape's sides.

  void DefineProperties(TFiler& filer) override;

 private:
  struct TGrid {
    TSizeF Shape;
    TSizeF Pitch;  ///< From one shape to the next.
    TSizeF Whole;  ///< With the padding.
  };

  void Draw(const TKXVisualizerDrawing& drawing) const override;
  TSizeF Measure(const TKXVisualizerMetrics& metrics) const override;
  std::vector<TKXStyleLength*> OwnLengths() override { return {&Spacing, &Padding, &MaxShapeSize}; }
  TAlphaColor GetDefaultColorValue() const override { return kDefaultStarColor; }

  bool HasGrid() const;
  TGrid LayOut(const TKXVisualizerMetrics& metrics, TSizeF padding) const;
  std::pair<int, int> IndexToRowCol(int index) const;
};

}  // namespace quillmark
