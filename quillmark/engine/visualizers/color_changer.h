#pragma once

#include <optional>

#include "quillmark/engine/visualizers/visualizer_base.h"
#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/graphics/geometry.h"

namespace quillmark {

class TKXGraphicInterface;

/// The background that a color scale gives a cell.
struct TKXScaleColor {
  TAlphaColor Color = kNoColor;
  TKXOpacity Opacity = kOpaque;

  bool operator==(const TKXScaleColor&) const = default;
};

/// A color scale of two or three stops, from `MinValue` to `MaxValue`.
class TKXReportColorChangerItem final : public TKXReportCustomValueVisualizerBase {
 public:
  TAlphaColor AlphaColorBegin = kDefaultBegin;
  TAlphaColor AlphaColorMiddle = kDefaultMiddle;  ///< `kNoColor` for a scale of two stops.
  TAlphaColor AlphaColorEnd = kDefaultEnd;
  TKXOpacity OpacityBegin = kOpaque;
  TKXOpacity OpacityMiddle = kOpaque;
  TKXOpacity OpacityEnd = kOpaque;

  /// Where the middle stop lies in the range; kept within 0 to 100.
  float PercentMiddle() const { return percent_middle_; }
  void SetPercentMiddle(float percent);

  /// Nothing when the value or an end of the range is Null or not finite.
  std::optional<TKXScaleColor> GetColor(const Variant& value) const;
  /// The color at a position of the scale: 0 is its beginning, 1 its end.
  TKXScaleColor DoGetColor(float position) const;

  /// Paints a preview of the scale from left to right, as it shows over `background`.
  void DrawGradient(TKXGraphicInterface& graphics, const TRectF& rect,
                    TAlphaColor background) const;

  void DefineProperties(TFiler& filer) override;

 private:
  static constexpr TAlphaColor kDefaultBegin = 0xFF63BE7B;
  static constexpr TAlphaColor kDefaultMiddle = 0xFFFFEB84;
  static constexpr TAlphaColor kDefaultEnd = 0xFFF8696B;

  float percent_middle_ = 50;
};

class TKXReportColorChangers final
    : public TKXReportVisualizerCollectionOf<TKXReportColorChangerItem> {
 public:
  using TKXReportVisualizerCollectionOf::TKXReportVisualizerCollectionOf;
};

}  // namespace quillmark
