/*
 * Checks a color scale that turns a value into a color and an opacity. The value's place between
 * the two ends, limited to that range, picks a mix of two neighboring stops; a middle stop without
 * a color leaves a scale of two. The preview runs through the same stops and blends them over a
 * background. The fixture sets a range of 0 to 100, and the tests change the stops from there.
 */
#include "quillmark/engine/visualizers/color_changer.h"

#include <limits>

#include <gtest/gtest.h>

#include "tests/support/recording_graphics.h"

namespace quillmark {
namespace {

class ColorChanger : public testing::Test {
 protected:
  ColorChanger() {
    scale_.MinValue = 0;
    scale_.MaxValue = 100;
  }
  TAlphaColor ColorOf(const Variant& value) const { return scale_.GetColor(value).value().Color; }
  void FadeInFromBlackToWhite() {
    scale_.AlphaColorBegin = kBlack;
    // No middle color means that begin and end are mixed directly.
    scale_.AlphaColorMiddle = kNoColor;
    scale_.AlphaColorEnd = kWhite;
    scale_.OpacityBegin = 0;
  }

  TKXReportColorChangerItem scale_;
};

TEST_F(ColorChanger, RunsThroughThreeStops) {
  // At 25 the mix is half begin, half middle: red is (99 + 255) / 2 = 177, or B1. An empty variant
  // counts as 0, and values outside the range take the nearest end.
  const std::pair<Variant, TAlphaColor> cases[] = {
      {-5, 0xFF63BE7B}, {Variant(), 0xFF63BE7B}, {25, 0xFFB1D480},    {50, 0xFFFFEB84},
      {75, 0xFFFCAA78}, {100, 0xFFF8696B},       {1e300, 0xFFF8696B},
  };
  for (const auto& [value, color] : cases) EXPECT_EQ(ColorOf(value), color);

  std::swap(scale_.MinValue, scale_.MaxValue);
  // With the ends swapped, 75 is a quarter of the way from 100 down to 0.
  EXPECT_EQ(ColorOf(75), 0xFFB1D480);
}

TEST_F(ColorChanger, MixesTwoStopsAndTheirOpacities) {
  FadeInFromBlackToWhite();
  EXPECT_EQ(scale_.GetColor(50), (TKXScaleColor{0xFF808080, 50'000}));
}

TEST_F(ColorChanger, MovesItsMiddleStopUpToEitherEnd) {
  scale_.SetPercentMiddle(25);
  EXPECT_EQ(ColorOf(12.5), 0xFFB1D480);
  scale_.SetPercentMiddle(-5);
  EXPECT_EQ(ColorOf(0), 0xFFFFEB84);
  scale_.SetPercentMiddle(150);
  EXPECT_EQ(scale_.PercentMiddle(), 100);
  // With the middle stop at the very end, the value 100 gets the half mix of middle and end,
  // whereas at the start the value 0 gets the pure middle color.
  EXPECT_EQ(ColorOf(100), 0xFFFCAA78);
}

TEST_F(ColorChanger, NeedsAValueAndBothEnds) {
  EXPECT_EQ(scale_.GetColor(Null), std::nullopt);
  EXPECT_EQ(scale_.GetColor(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
  scale_.MaxValue = 0;
  scale_.AlphaColorBegin = 0x80102030;
  // Equal ends leave no range to divide by, so any value takes the begin color, with its alpha.
  EXPECT_EQ(ColorOf(7), 0x80102030);
  scale_.MaxValue = Null;
  EXPECT_EQ(scale_.GetColor(7), std::nullopt);
}

TEST_F(ColorChanger, PreviewsTheScaleOverABackground) {
  FadeInFromBlackToWhite();
  TRecordingGraphics graphics;
  // A width of one pixel draws nothing; there is no distance between a first and a last line.
  scale_.DrawGradient(graphics, {0, 0, 1, 5}, kBlack);
  scale_.DrawGradient(graphics, {10, 0, 13, 5}, 0xFF0000FF);
  ASSERT_EQ(graphics.Text(), "Line 10 0 10 5; Line 11 0 11 5; Line 12 0 12 5");
  EXPECT_EQ(graphics.Figures[0].Pen.Color, 0xFF0000FF);
  // The middle line is gray 128 at half opacity over blue: 128 / 2 = 64 for red and green, and
  // (128 + 255) / 2, rounded to 192, for blue.
  EXPECT_EQ(graphics.Figures[1].Pen.Color, 0xFF4040C0);
  EXPECT_EQ(graphics.Figures[2].Pen.Color, kWhite);
}

}  // namespace
}  // namespace quillmark
