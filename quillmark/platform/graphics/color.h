#pragma once

#include <cstdint>

namespace quillmark {

/// 0xAARRGGBB; 0 means none.
using TAlphaColor = std::uint32_t;

inline constexpr TAlphaColor kNoColor = 0;
inline constexpr TAlphaColor kBlack = 0xFF000000;
inline constexpr TAlphaColor kWhite = 0xFFFFFFFF;
inline constexpr TAlphaColor kSilver = 0xFFC0C0C0;

/// From 0 to `kOpaque`.
using TKXOpacity = int;
inline constexpr TKXOpacity kOpaque = 100'000;

constexpr int AlphaOf(TAlphaColor color) { return static_cast<int>(color >> 24); }
constexpr int RedOf(TAlphaColor color) { return static_cast<int>(color >> 16 & 0xFF); }
constexpr int GreenOf(TAlphaColor color) { return static_cast<int>(color >> 8 & 0xFF); }
constexpr int BlueOf(TAlphaColor color) { return static_cast<int>(color & 0xFF); }

/// Takes the low eight bits of each.
constexpr TAlphaColor MakeColor(int red, int green, int blue, int alpha = 0xFF) {
  const auto byte = [](int value) { return static_cast<TAlphaColor>(value) & 0xFF; };
  return byte(alpha) << 24 | byte(red) << 16 | byte(green) << 8 | byte(blue);
}

constexpr TAlphaColor WithAlpha(TAlphaColor color, int alpha) {
  return MakeColor(RedOf(color), GreenOf(color), BlueOf(color), alpha);
}

/// An opacity as a byte, 0 to 255.
int GetPhysicalOpacity(TKXOpacity opacity);

/// The same hue and saturation with the luminance multiplied: 0.5 is a darker tint.
TAlphaColor KX_ChangeColorLuminance(TAlphaColor color, double factor);

/// The opaque color that `color`, with its own alpha and `opacity`, shows over `background`.
TAlphaColor BlendOver(TAlphaColor color, TKXOpacity opacity, TAlphaColor background = kWhite);

enum TKXColorMode : std::uint8_t { kxcmColor, kxcmGrayScale };

/// The color as a device in that mode shows it.
TAlphaColor KX_GetColor(TAlphaColor color, TKXColorMode mode);

}  // namespace quillmark
