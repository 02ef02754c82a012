/*
 * Blends the colors and opacities of a scale with two or three stops. `GetColor` turns a value
 * into a position from 0 to 1, and `DoGetColor` picks the two stops around it and mixes them.
 * `DrawGradient` calls `DoGetColor` for each pixel column, so the preview follows the same rules
 * as the cells.
 */
#include "quillmark/engine/visualizers/color_changer.h"

#include <algorithm>
#include <cmath>

#include "quillmark/engine/core/conversions.h"
#include "quillmark/platform/graphics/graphic_interface.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

// What is not a number becomes 0.
float ClampUpTo(float highest, float value) { return value > 0 ? std::min(value, highest) : 0; }

// An opaque color: `start` at position 0, `end` at 1.
TKXScaleColor Mix(TKXScaleColor start, TKXScaleColor end, float position) {
  const float rest = 1 - position;
  const auto mix = [&](double from, double to, int highest) {
    return std::min(RoundToInt(to * position + from * rest), highest);
  };
  const auto channel = [&](auto of) { return mix(of(start.Color), of(end.Color), 0xFF); };
  return {MakeColor(channel(RedOf), channel(GreenOf), channel(BlueOf)),
          mix(start.Opacity, end.Opacity, kOpaque)};
}

// How far `offset`, a fraction of the scale, reaches into a stretch of `percent` of the scale.
float PositionWithin(float offset, float percent) {
  // A stretch of practically no length cannot be divided by, so its halfway point is taken.
  return percent > kFloatTolerance ? static_cast<float>(offset * 100.0 / percent) : 0.5F;
}

}  // namespace

void TKXReportColorChangerItem::SetPercentMiddle(float percent) {
  percent_middle_ = ClampUpTo(100, percent);
}

std::optional<TKXScaleColor> TKXReportColorChangerItem::GetColor(const Variant& value) const {
  if (value.IsNull() || MinValue.IsNull() || MaxValue.IsNull()) return std::nullopt;
  const double min = GetFloat(MinValue);
  const double span = GetFloat(MaxValue) - min;
  const double offset = GetFloat(value) - min;
  if (!std::isfinite(span) || !std::isfinite(offset)) return std::nullopt;
  // Equal ends leave nothing to divide by, so the scale gives its beginning. A reversed range
  // works because the signs cancel: from 100 down to 0, a value of 75 gives -25 / -100 = 0.25.
  if (std::abs(span) < kFloatTolerance) return TKXScaleColor{AlphaColorBegin, OpacityBegin};
  return DoGetColor(static_cast<float>(std::clamp(offset / span, 0.0, 1.0)));
}

TKXScaleColor TKXReportColorChangerItem::DoGetColor(float position) const {
  position = ClampUpTo(1, position);
  const TKXScaleColor begin = {AlphaColorBegin, OpacityBegin};
  const TKXScaleColor middle = {AlphaColorMiddle, OpacityMiddle};
  const TKXScaleColor end = {AlphaColorEnd, OpacityEnd};
  // Without a middle color, the middle opacity and percentage have no effect either.
  if (middle.Color == kNoColor) return Mix(begin, end, position);

  const double stop = percent_middle_ / 100.0;
  if (position < stop) return Mix(begin, middle, PositionWithin(position, percent_middle_));
  // With the middle stop at 50, position 0.75 lies 0.25 beyond it, and 0.25 * 100 / 50 puts it
  // halfway from middle to end.
  const auto beyond = static_cast<float>(position - stop);
  return Mix(middle, end, PositionWithin(beyond, 100 - percent_middle_));
}

void TKXReportColorChangerItem::DrawGradient(TKXGraphicInterface& graphics, const TRectF& rect,
                                             TAlphaColor background) const {
  // A width of 1 would make the divisor below zero.
  if (!rect.HasArea() || rect.Width() <= 1) return;
  const TKXCanvasState borrowed(graphics);
  const int last = RoundToInt(rect.Right - 1);
  // The counter is wider than `int`, so stepping past a `last` at the highest `int` cannot
  // overflow.
  for (std::int64_t column = RoundToInt(rect.Left); column <= last; ++column) {
    const auto x = static_cast<float>(column);
    const TKXScaleColor color = DoGetColor((x - rect.Left) / (rect.Width() - 1));
    // The opacity decides how far the background gives way to the scale's color; the pen itself is
    // opaque.
    const float share = static_cast<float>(std::max(color.Opacity, 0)) / kOpaque;
    graphics.SetPen({Mix({background}, color, share).Color, kxpsSolid, 1});
    graphics.DrawLine({x, rect.Top}, {x, rect.Bottom});
  }
}

void TKXReportColorChangerItem::DefineProperties(TFiler& filer) {
  TKXReportCustomValueVisualizerBase::DefineProperties(filer);
  filer.Property("OpacityBegin", OpacityBegin, kOpaque);
  filer.Property("OpacityMiddle", OpacityMiddle, kOpaque);
  filer.Property("OpacityEnd", OpacityEnd, kOpaque);
  // A loaded percentage goes through the setter and so is clamped too.
  filer.Accessor("PercentMiddle", percent_middle_, 50,
                 [this](float percent) { SetPercentMiddle(percent); });
  filer.Color("ColorBegin", AlphaColorBegin, kDefaultBegin);
  filer.Color("ColorMiddle", AlphaColorMiddle, kDefaultMiddle);
  filer.Color("ColorEnd", AlphaColorEnd, kDefaultEnd);
}

}  // namespace quillmark
