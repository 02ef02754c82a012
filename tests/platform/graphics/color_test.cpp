/*
 * Pins colour arithmetic to exact values, including rounding, alpha and factors beyond the valid
 * range.
 */
#include "quillmark/platform/graphics/color.h"

#include <gmock/gmock.h>

namespace quillmark {
namespace {

TEST(Color, ChangesLuminanceAndKeepsHueAndAlpha) {
  EXPECT_EQ(KX_ChangeColorLuminance(0x80FF0000, 0.5), 0x80800000);
  // Luminance is about 0.75 and halves to 0.375; at full saturation the largest channel is twice
  // that, 0xC0.
  EXPECT_EQ(KX_ChangeColorLuminance(0xFFFF8080, 0.5), 0xFFC00000);
  EXPECT_EQ(KX_ChangeColorLuminance(kWhite, 0.5), 0xFF808080);
  // A luminance of 0.4 * 9 is capped at 1, which is white.
  EXPECT_EQ(KX_ChangeColorLuminance(0xFF336699, 9), kWhite);
}

TEST(Color, BlendsAndGrays) {
  EXPECT_EQ(GetPhysicalOpacity(kOpaque / 5), 51);
  EXPECT_EQ(GetPhysicalOpacity(2 * kOpaque), 255);
  // With no background given, the colour is laid over white.
  EXPECT_EQ(BlendOver(0xFF0000FF, kOpaque / 5), 0xFFCCCCFF);
  EXPECT_EQ(BlendOver(kNoColor, kOpaque, kSilver), kSilver);
  // Pure red weighs 0.299 in the gray: 255 * 0.299 = 76 = 0x4C.
  EXPECT_EQ(KX_GetColor(0x80FF0000, kxcmGrayScale), 0x804C4C4C);
}

}  // namespace
}  // namespace quillmark
