/*
 * Derives colors from others: channels are unpacked, worked on in floating point and rounded only
 * once, as they are packed again.
 */
#include "quillmark/platform/graphics/color.h"

#include <algorithm>
#include <cmath>

#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

constexpr double kFullChannel = 255;

double FractionOf(TKXOpacity opacity) {
  return static_cast<double>(std::clamp(opacity, 0, kOpaque)) / kOpaque;
}

/// How far from the luminance the channels of a fully saturated color lie.
double Reach(double luminance) { return std::min(luminance, kFullChannel - luminance); }

}  // namespace

int GetPhysicalOpacity(TKXOpacity opacity) {
  return RoundToInt(FractionOf(opacity) * kFullChannel);
}

TAlphaColor KX_ChangeColorLuminance(TAlphaColor color, double factor) {
  const auto [lowest, highest] = std::minmax({RedOf(color), GreenOf(color), BlueOf(color)});
  const double before = (lowest + highest) / 2.0;
  const double after = std::clamp(before * factor, 0.0, kFullChannel);
  // A gray has no saturation to keep, and its zero scale also avoids dividing by the zero reach of
  // black and white. Halving (200, 100, 100) takes the luminance from 150 to 75 and the reach from
  // 105 to 75, so the scale is about 0.71 and the result (111, 39, 39).
  const double scale = lowest == highest ? 0 : Reach(after) / Reach(before);
  const auto change = [&](int channel) { return RoundToInt(after + (channel - before) * scale); };
  return MakeColor(change(RedOf(color)), change(GreenOf(color)), change(BlueOf(color)),
                   AlphaOf(color));
}

TAlphaColor BlendOver(TAlphaColor color, TKXOpacity opacity, TAlphaColor background) {
  // The color's alpha and the opacity multiply: half opacity on alpha 128 covers about 0.25, so
  // black over white gives 191. The background's own alpha is ignored.
  const double cover = FractionOf(opacity) * AlphaOf(color) / kFullChannel;
  const auto blend = [&](auto channel_of) {
    return RoundToInt(std::lerp(channel_of(background), channel_of(color), cover));
  };
  return MakeColor(blend(RedOf), blend(GreenOf), blend(BlueOf));
}

TAlphaColor KX_GetColor(TAlphaColor color, TKXColorMode mode) {
  if (mode != kxcmGrayScale) return color;
  const int gray =
      RoundToInt(0.299 * RedOf(color) + 0.587 * GreenOf(color) + 0.114 * BlueOf(color));
  return MakeColor(gray, gray, gray, AlphaOf(color));
}

}  // namespace quillmark
