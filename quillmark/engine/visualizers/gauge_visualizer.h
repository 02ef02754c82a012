#pragma once

#include "quillmark/engine/visualizers/value_visualizer.h"

namespace quillmark {

/// The sweeps of a gauge's three areas, in degrees; together 180.
struct TKXGaugeAngles {
  double Red;
  double Yellow;
  double Green;
};

/// Draws a half disc whose green, yellow and red areas fill up to the value. Unlike the other kinds
/// it starts with a fixed range, 0 to 100. `AlphaColor` is the half disc's own color.
class TKXReportGaugeVisualizer final : public TKXReportCustomValueVisualizer {
 public:
  TKXReportGaugeVisualizer();

  TAlphaColor GreenAreaAlphaColor = kDefaultGreen;
  TAlphaColor YellowAreaAlphaColor = kDefaultYellow;
  TAlphaColor RedAreaAlphaColor = kDefaultRed;
  TAlphaColor MiddleAlphaColor = kWhite;  ///< The hole; `kNoColor` for a gauge without one.
  int RedAreaPercent = 33;
  int YellowAreaPercent = 33;    ///< Green takes what red and yellow leave.
  bool RedLowValues = false;     ///< Red comes first rather than last.
  bool SingleColorMode = false;  ///< The whole sweep has the color of the area that it ends in.
  TKXStyleLength MaxSize = 0;    ///< When positive, limits the diameter.

  TKXGaugeAngles GetAngles() const;

  void DefineProperties(TFiler& filer) override;

 private:
  static constexpr TAlphaColor kDefaultGreen = 0xFF89C541;
  static constexpr TAlphaColor kDefaultYellow = 0xFFF8CF39;
  static constexpr TAlphaColor kDefaultRed = 0xFFD93033;

  void Draw(const TKXVisualizerDrawing& drawing) const override;
  TSizeF Measure(const TKXVisualizerMetrics& metrics) const override;
  std::vector<TKXStyleLength*> OwnLengths() override { return {&MaxSize}; }
  TRangeDefaults GetDefaultRange() const override { return {0, 100, false}; }
  TAlphaColor GetDefaultColorValue() const override { return kWhite; }

  void DrawAreas(TKXGraphicInterface& graphics, const TRectF& disc, double sweep) const;
  void DrawOutline(TKXGraphicInterface& graphics, const TRectF& disc, const TRectF& hole) const;
};

}  // namespace quillmark
