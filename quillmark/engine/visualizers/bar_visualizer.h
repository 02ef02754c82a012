#pragma once

#include "quillmark/engine/visualizers/value_visualizer.h"

namespace quillmark {

enum TKXReportBarDirection : std::uint8_t { kxrbdRight, kxrbdLeft, kxrbdUp, kxrbdDown };

enum TKXReportBarAxisPosition : std::uint8_t {
  kxrbapAuto,    ///< Where 0 falls in the range.
  kxrbapMiddle,  ///< In the middle, with the range made symmetric.
  kxrbapSide,    ///< No axis: bars show the absolute value.
};

/// Draws a cell's value as a bar that grows from an axis.
class TKXReportBarVisualizer final : public TKXReportCustomValueVisualizer {
 public:
  // For negative values; `kNoColor` stands for the color of the others.
  TAlphaColor NegativeAlphaColor = kDefaultNegativeColor;
  TAlphaColor NegativeAlphaLineColor = kNoColor;

  TAlphaColor AxisAlphaColor = kBlack;          ///< The axis shows when the range goes below 0.
  TAlphaColor BackgroundAlphaColor = kNoColor;  ///< Fills all the room that a bar may take.
  TKXOpacity BackgroundOpacity = kOpaque / 2;
  TKXReportBarDirection BarDirection = kxrbdRight;  ///< That of positive values.
  TKXStyleLength MaxWidth = 0;                      ///< When positive, limits the thickness.
  TKXStyleLength MaxLength = 0;                     ///< When positive, limits the length.
  TKXReportBarAxisPosition AxisPosition = kxrbapAuto;
  bool LineUsesFillColor = true;
  bool Gradient = false;
  bool FitWidth = true;  ///< As thick as its own cell allows, rather than the smallest one.

  void DefineProperties(TFiler& filer) override;

 private:
  static constexpr TAlphaColor kDefaultNegativeColor = 0xFFFF0000;

  void Draw(const TKXVisualizerDrawing& drawing) const override;
  TSizeF Measure(const TKXVisualizerMetrics& metrics) const override;
  std::vector<TKXStyleLength*> OwnLengths() override { return {&MaxWidth, &MaxLength}; }

  bool IsVertical() const { return BarDirection == kxrbdUp || BarDirection == kxrbdDown; }
  bool GrowsBackwards() const { return BarDirection == kxrbdLeft || BarDirection == kxrbdUp; }
  /// Swaps width and height for a vertical bar: between a size and (length, thickness).
  TSizeF Turned(TSizeF size) const { return IsVertical() ? TSizeF{size.Height, size.Width} : size; }
  TRectF Stretch(const TRectF& area, float offset, float length) const;
  void DrawBar(const TKXVisualizerDrawing& drawing, const TRectF& bar, bool negative) const;
  void DrawAxis(const TKXVisualizerDrawing& drawing, const TRectF& area, float offset) const;
};

}  // namespace quillmark
