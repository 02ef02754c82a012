#pragma once

#include "quillmark/engine/visualizers/value_visualizer.h"

namespace quillmark {

enum TKXReportSignalStrengthStyle : std::uint8_t {
  kxrsssBars,
  kxrsssWedges,  ///< Slices of one rising triangle.
};

/// Draws parts of rising height, as a phone shows its signal, and fills the value's share of them.
class TKXReportSignalStrengthVisualizer final : public TKXReportCustomValueVisualizer {
 public:
  // The parts beyond the value.
  TAlphaColor AlphaColorEmpty = kNoColor;
  TAlphaColor LineAlphaColorEmpty = kSilver;
  TKXOpacity OpacityEmpty = kOpaque / 2;

  TKXStyleLength Spacing = 1;
  TKXStyleLength MaxSize = 0;  ///< When positive, limits the width and the height.
  int PartsCount = 4;
  bool Gradient = true;
  bool LineUsesFillColor = true;
  TKXReportSignalStrengthStyle DisplayStyle = kxrsssWedges;

  void DefineProperties(TFiler& filer) override;

 private:
  void Draw(const TKXVisualizerDrawing& drawing) const override;
  TSizeF Measure(const TKXVisualizerMetrics& metrics) const override;
  std::vector<TKXStyleLength*> OwnLengths() override { return {&Spacing, &MaxSize}; }
};

}  // namespace quillmark
