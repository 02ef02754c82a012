/*
 * Draws cell visualizers on a recording graphics and compares the figures, colors and sizes with
 * expected ones. A fixture template supplies the visualizer, a style and a cell. Typed tests run
 * the rules shared by the seven kinds, such as drawing nothing without a usable range and staying
 * inside the cell, and the fixtures further down check the geometry of one kind at a time.
 * Recording goes through a single helper, which also checks that the drawing tools are back at
 * their defaults. Settings carry over from one expectation to the next within a test.
 */
#include <limits>

#include <gmock/gmock.h>

#include "quillmark/engine/visualizers/visualizers.h"
#include "quillmark/platform/document/styles/style_sheet.h"
#include "tests/support/recording_graphics.h"

namespace quillmark {
namespace {

using testing::ElementsAre;

constexpr TAlphaColor kBlue = 0xFF638EC6;
constexpr TAlphaColor kRed = 0xFFFF0000;
constexpr TAlphaColor kGold = 0xFFF8CF39;

/// A visualizer with the range 0 to 100, in a cell that is also the smallest one.
template <typename Kind, int kWidth = 40, int kHeight = 40>
class Drawing : public testing::Test {
 protected:
  // Replaces the visualizer's own limits, so a test value can be read as a percentage.
  Drawing() { SetRange(0, 100); }

  void SetRange(const Variant& min, const Variant& max) {
    visualizer_.MinValue = min;
    visualizer_.MaxValue = max;
  }

  TRecordingGraphics Record(const Variant& value) const {
    TRecordingGraphics graphics;
    visualizer_.DisplayValue(graphics, value, style_, cell_);
    // Whatever was drawn, even nothing, the visualizer must leave the graphics with default tools.
    EXPECT_EQ(graphics.Tools, TDrawingTools{});
    return graphics;
  }
  std::string Drawn(const Variant& value) const { return Record(value).Text(); }
  TDrawnFigure Figure(const Variant& value, int index = 0) const {
    // Throws when the visualizer drew fewer figures, so an absent figure fails the test instead of
    // reading past the list.
    return Record(value).Figures.at(index);
  }
  // Colors come in drawing order. A figure that is outlined but not filled contributes kNoColor.
  std::vector<TAlphaColor> Fills(const Variant& value) const {
    std::vector<TAlphaColor> fills;
    for (const TDrawnFigure& figure : Record(value).Figures) fills.push_back(figure.Brush);
    return fills;
  }
  TSizeF ContentSize(TSizeF cell) const { return visualizer_.GetContentSize(cell, style_, 96); }

  Kind visualizer_;
  TKXStyle style_;
  // The smallest cell has the same size as the rectangle, so by default it does not limit the
  // drawing.
  TKXVisualizerCell cell_ = {{0, 0, kWidth, kHeight}, {kWidth, kHeight}};
};

template <typename Kind>
using EveryKind = Drawing<Kind>;
using Kinds = testing::Types<TKXReportAreaSizeVisualizer, TKXReportBarVisualizer,
                             TKXReportColoredShapeVisualizer, TKXReportShapeRepeaterVisualizer,
                             TKXReportPieVisualizer, TKXReportGaugeVisualizer,
                             TKXReportSignalStrengthVisualizer>;
TYPED_TEST_SUITE(EveryKind, Kinds);

// The fixture depends on a type parameter here, so its members have to be reached through this.
TYPED_TEST(EveryKind, DrawsNothingWithoutAValueARangeOrRoom) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // Infinity minus infinity is not a number. The range cases cover a missing end, equal ends,
  // reversed ends and an infinite end.
  const Variant cases[][3] = {
      {0, 100, Null}, {0, 100, Variant()}, {0, 100, kInfinity}, {0, 100, kInfinity - kInfinity},
      {Null, 100, 5}, {5, 5, 5},           {100, 0, 5},         {0, kInfinity, 5},
  };
  for (const auto& [min, max, value] : cases) {
    this->SetRange(min, max);
    EXPECT_EQ(this->Drawn(value), "");
  }
  this->SetRange(0, 100);
  // Shows that the kind does draw with a valid range; otherwise the empty results above would
  // prove nothing.
  EXPECT_NE(this->Drawn(50), "");
  this->cell_.MinCellSize.Width = -1;
  EXPECT_EQ(this->Drawn(50), "");
}

TYPED_TEST(EveryKind, DrawsARangeNearTheLargestNumbersInProportion) {
  constexpr double kLargest = std::numeric_limits<double>::max();
  // Multiplying a quarter of the largest double by a cell width of 40 would overflow to infinity,
  // so a value has to be reduced to a fraction of the range first. Each row pairs such a range
  // with a small one of the same proportions: -50 to 50 with 25 is 75 percent in both.
  const struct {
    double min, max, value;
    double small_min, small_max, small_value;
  } cases[] = {
      {0, kLargest, kLargest / 4, 0, 100, 25},
      {-kLargest, 0, -kLargest / 4 * 3, -100, 0, -75},
      {-kLargest / 2, kLargest / 2, kLargest / 4, -50, 50, 25},
  };
  for (const TKXReportBarAxisPosition axis : {kxrbapAuto, kxrbapMiddle, kxrbapSide}) {
    // The axis exists for bars alone, and the compile-time condition keeps the other kinds from
    // needing such a member. They just repeat the same checks.
    if constexpr (std::is_same_v<TypeParam, TKXReportBarVisualizer>) {
      this->visualizer_.AxisPosition = axis;
    }
    for (const auto& c : cases) {
      this->SetRange(c.small_min, c.small_max);
      const std::string small = this->Drawn(c.small_value);
      this->SetRange(c.min, c.max);
      EXPECT_EQ(this->Drawn(c.value), small) << c.min << ' ' << axis;
    }
  }
}

TYPED_TEST(EveryKind, OutlinesASampleInDesignModeAndFillsItAsAnIcon) {
  // Design and icon modes draw a sample that needs neither a range nor a value.
  this->SetRange(Null, Null);
  this->visualizer_.AlphaColor = this->visualizer_.LineAlphaColor = kNoColor;
  this->cell_.DrawingMode = kxrdmDesign;
  const std::vector<TDrawnFigure> outlines = this->Record(Null).Figures;
  // Even with fill and line set to no color, the design view shows a silver outline, so the
  // visualizer does not vanish.
  EXPECT_THAT(outlines, testing::Contains(testing::Field(&TDrawnFigure::Pen,
                                                         testing::Field(&TKXPen::Color, kSilver))));

  this->visualizer_.AlphaColor = kRed;
  // The gauge is exempt from the rule that a design sample has no fill.
  if constexpr (!std::is_same_v<TypeParam, TKXReportGaugeVisualizer>) {
    EXPECT_THAT(this->Fills(Null), testing::Each(kNoColor));
  }
  this->cell_.DrawingMode = kxrdmIcon;
  EXPECT_THAT(this->Fills(Null), testing::Contains(kRed));
}

TYPED_TEST(EveryKind, MakesAPictureWideEnoughForItsMargins) {
  this->visualizer_.HAlign = kxchLeft;
  this->visualizer_.HMargin = 30;
  // In so wide a cell, every drawing is at least as wide as the cell is high.
  EXPECT_GE(this->ContentSize({200, 20}).Width, 30 + 20);
}

// Settings with which each kind, left to itself, would draw beyond its cell.
void SpillOver(TKXReportAreaSizeVisualizer& area) { area.MinSize = 60; }
void SpillOver(TKXReportBarVisualizer& bar) { bar.HMargin = -10; }
void SpillOver(TKXReportColoredShapeVisualizer& shape) { shape.HMargin = shape.VMargin = -10; }
void SpillOver(TKXReportShapeRepeaterVisualizer& repeater) { repeater.Spacing = -100; }
void SpillOver(TKXReportPieVisualizer& pie) { pie.Gap = -10; }
void SpillOver(TKXReportGaugeVisualizer& gauge) { gauge.HMargin = gauge.VMargin = -10; }
void SpillOver(TKXReportSignalStrengthVisualizer& signal) { signal.Spacing = -100; }

/// Whether a figure reaches beyond `rect`, by its points or by the rectangle it is drawn in.
bool ReachesBeyond(const TDrawnFigure& figure, const TRectF& rect) {
  // Also matches PathPolygon. The numbers of a polygon are all coordinate pairs, while other
  // figures start with a rectangle or line of four numbers, after which angles may follow that
  // must not be taken for points.
  const bool points = figure.Operation.ends_with("Polygon");
  const std::size_t count =
      points ? figure.Numbers.size() : std::min<std::size_t>(figure.Numbers.size(), 4);
  for (std::size_t i = 0; i + 1 < count; i += 2) {
    const float x = figure.Numbers[i];
    const float y = figure.Numbers[i + 1];
    if (x < rect.Left || x > rect.Right || y < rect.Top || y > rect.Bottom) return true;
  }
  return false;
}

TYPED_TEST(EveryKind, PaintsOnlyInsideItsCell) {
  SpillOver(this->visualizer_);
  // Moved away from the origin, so that a clip set relative to the cell would differ from the
  // expected one.
  this->cell_.Rect = {100, 50, 140, 90};
  const std::vector<TDrawnFigure> figures = this->Record(50).Figures;
  const TRectF cell = this->cell_.Rect;
  // At least one figure has to spill over; without that, the clip check below would pass even for
  // a drawing that fits by itself.
  EXPECT_THAT(figures, testing::Contains(testing::Truly([&](const TDrawnFigure& figure) {
                return ReachesBeyond(figure, cell);
              })));
  EXPECT_THAT(figures, testing::Each(testing::Field(&TDrawnFigure::Clip, cell)));
}

using AreaSize = Drawing<TKXReportAreaSizeVisualizer>;

// The side grows with the square root of the value: 25 percent gives half of 40, a circle from 10
// to 30.
TEST_F(AreaSize, GrowsInAreaWithTheValue) {
  EXPECT_EQ(Drawn(0), "");
  EXPECT_EQ(Drawn(25), "Ellipse 10 10 30 30");
  EXPECT_EQ(Drawn(100), "Ellipse 0 0 40 40");
  visualizer_.Shape = kxrsshSquare;
  EXPECT_EQ(Drawn(25), "Rectangle 10 10 30 30");
  visualizer_.MinSize = 10;
  visualizer_.MaxSize = 30;
  SetRange(-10, 100);
  // A negative value takes the smallest size, 10.
  EXPECT_EQ(Drawn(-5), "Rectangle 15 15 25 25");
  // Areas are interpolated from zero, not from the range's minimum: 100 + 0.375 * (900 - 100) =
  // 400, which is a side of 20.
  EXPECT_EQ(Drawn(37.5), "Rectangle 10 10 30 30");
  SetRange(-10, -1);
  // A range that ends below zero has nothing to scale by.
  EXPECT_EQ(Drawn(-5), "");
}

TEST_F(AreaSize, CentersEverySizeOnOneAxis) {
  cell_.Rect.Right = 100;
  visualizer_.HAlign = kxchLeft;
  // The largest circle, 40 wide, would touch the left edge. Smaller ones share its center at 20,
  // so shapes in a column of cells line up.
  EXPECT_EQ(Drawn(25), "Ellipse 10 10 30 30");
  visualizer_.HAlign = kxchRight;
  EXPECT_EQ(Drawn(25), "Ellipse 70 10 90 30");
}

TEST_F(AreaSize, StaysRoundOnAPrinterWithOblongPixels) {
  const TKXScreenAndDevice printer = {96, 96, 384, 192};
  cell_.Resolution.PSaD = &printer;
  visualizer_.HMargin = 1;
  // The printer has 4 dots per pixel across and 2 down. The margin takes 4 dots on both sides,
  // which leaves 32 across, and the same length down is 16 dots, from 12 to 28.
  EXPECT_EQ(Drawn(100), "Ellipse 4 12 36 28");
  EXPECT_EQ(Figure(100).Pen, (TKXPen{kBlack, kxpsInsideFrame, 2}));
}

TEST_F(AreaSize, MeasuresItsPicture) {
  EXPECT_EQ(ContentSize({40, 30}), (TSizeF{30, 30}));
  visualizer_.MaxSize = 20;
  EXPECT_EQ(ContentSize({40, 30}), (TSizeF{20, 20}));
  visualizer_.MinSize = 50;
  visualizer_.VMargin = 1;
  // The minimum of 50 wins over the maximum of 20 and over the cell. The vertical margins add 2.
  EXPECT_EQ(ContentSize({40, 30}), (TSizeF{50, 52}));
}

using Bar = Drawing<TKXReportBarVisualizer, 101, 101>;

TEST_F(Bar, GrowsFromItsAxis) {
  // One of the 101 pixels belongs to the axis, so a full bar is 100 long. An automatic axis
  // extends the range to zero: 50 in a range of 50 to 100 draws half a bar. From -20 to 80 drawn
  // leftward, the axis is at 80, and -10 reaches from 81 to 91. With the axis at the side, -25 is
  // half of -50 and fills half the width. Unknown axis or direction values draw nothing.
  const struct {
    int min, max, value;
    TKXReportBarAxisPosition axis;
    TKXReportBarDirection direction;
    const char* expected;
  } cases[] = {
      {0, 100, 50, kxrbapAuto, kxrbdRight, "Rectangle 1 0 51 101"},
      {50, 100, 50, kxrbapAuto, kxrbdLeft, "Rectangle 50 0 100 101"},
      {-50, 50, 0, kxrbapAuto, kxrbdRight, "Line 50 0 50 101"},
      {-50, 50, 25, kxrbapAuto, kxrbdRight, "Rectangle 51 0 76 101; Line 50 0 50 101"},
      {-50, 50, -25, kxrbapAuto, kxrbdRight, "Rectangle 25 0 50 101; Line 50 0 50 101"},
      {-20, 80, -10, kxrbapAuto, kxrbdLeft, "Rectangle 81 0 91 101; Line 80 0 80 101"},
      {-20, 80, 10, kxrbapAuto, kxrbdUp, "Rectangle 0 70 101 80; Line 0 80 101 80"},
      {-20, 80, -10, kxrbapAuto, kxrbdDown, "Rectangle 0 10 101 20; Line 0 20 101 20"},
      {-50, -10, -25, kxrbapAuto, kxrbdRight, "Rectangle 50 0 100 101; Line 100 0 100 101"},
      {-50, 50, -25, kxrbapSide, kxrbdRight, "Rectangle 0 0 50 101"},
      {0, 100, 100, kxrbapMiddle, kxrbdRight, "Rectangle 51 0 101 101"},
      {0, 100, 100, TKXReportBarAxisPosition{3}, kxrbdRight, ""},
      {0, 100, 100, kxrbapAuto, TKXReportBarDirection{4}, ""},
  };
  for (const auto& c : cases) {
    SetRange(c.min, c.max);
    visualizer_.AxisPosition = c.axis;
    visualizer_.BarDirection = c.direction;
    EXPECT_EQ(Drawn(c.value), c.expected);
  }
}

TEST_F(Bar, KeepsToItsLimitsAndTheSmallestCell) {
  cell_ = {{0, 0, 201, 40}, {101, 20}};
  visualizer_.HAlign = kxchLeft;
  visualizer_.BackgroundAlphaColor = kSilver;
  // A value of 0 leaves just the background, as wide as the smallest cell, 101, not the cell's own
  // 201.
  EXPECT_EQ(Drawn(0), "Rectangle 0 0 101 40");
  EXPECT_EQ(Figure(0).BrushOpacity, GetPhysicalOpacity(50'000));
  visualizer_.FitWidth = false;
  // Without fitting, the height is that of the smallest cell, 20, centered in 40.
  EXPECT_EQ(Drawn(0), "Rectangle 0 10 101 30");

  visualizer_.MaxWidth = 5;
  visualizer_.MaxLength = 51;
  visualizer_.HMargin = 3;
  EXPECT_EQ(Drawn(100), "Rectangle 3 17 54 22; Rectangle 4 17 54 22");
  // Two margins of 3 and the longest bar of 51 make 57.
  EXPECT_EQ(ContentSize({40, 30}), (TSizeF{57, 30}));
  visualizer_.HMargin = 50;
  // Margins of 50 on both sides leave one pixel, which the axis takes, so the background is
  // dropped too.
  EXPECT_EQ(Drawn(100), "");
}

TEST_F(Bar, ColorsNegativeValuesAndLightensTheTip) {
  SetRange(-50, 50);
  EXPECT_EQ(Figure(25).Brush, kBlue);
  EXPECT_EQ(Figure(-25).Brush, kRed);
  EXPECT_EQ(Figure(-25).Pen.Color, KX_ChangeColorLuminance(kRed, 0.5));
  // The second figure is the axis, drawn after the bar so that it stays on top.
  EXPECT_EQ(Figure(-25, 1).Pen, (TKXPen{kBlack, kxpsDash, 1}));

  visualizer_.Gradient = true;
  // The full color is at the axis and the lighter tint at the tip. A negative bar points the other
  // way, so its full color is at the end of the gradient.
  EXPECT_EQ(Figure(25).Gradient.value().StartColor, kBlue);
  EXPECT_EQ(Figure(-25).Gradient.value().EndColor, kRed);
  visualizer_.BarDirection = kxrbdUp;
  visualizer_.AxisPosition = kxrbapSide;
  EXPECT_EQ(Figure(-25).Gradient, (TKXGradient{LighterTint(kRed), kRed, {0, 51, 101, 101}, true}));
}

TEST_F(Bar, MakesABitmapOfItsContentSize) {
  const TBitmap bitmap = visualizer_.MakeBitmap({20.4F, 7.6F}, 50, style_, 96);
  // The size is rounded to whole pixels: 20.4 to 20 and 7.6 to 8. Pixels beyond the half-length
  // bar stay transparent.
  EXPECT_EQ(bitmap.Width(), 20);
  EXPECT_EQ(bitmap.Height(), 8);
  EXPECT_EQ(bitmap.Pixel(5, 4), kBlue);
  EXPECT_EQ(bitmap.Pixel(15, 4), kNoColor);
}

using Gauge = Drawing<TKXReportGaugeVisualizer>;

TEST_F(Gauge, FillsItsAreasUpToTheValue) {
  // Half a circle is 180 degrees, so 50 reaches 90. The first area takes 34 percent, or 61.2
  // degrees, and the second gets the remaining 28.8. The circle's box reaches down to 50, but the
  // sectors use its upper half, from 10 to 30.
  EXPECT_EQ(Drawn(50),
            "PieSector 0 10 40 50 180 180; PieSector 0 10 40 50 180 61.2; "
            "PieSector 0 10 40 50 241.2 28.8; PieSector 10 20 30 40 180 180; "
            "Arc 0 10 40 50 180 180; Arc 10 20 30 40 180 180; Line 0 30 10 30; Line 30 30 40 30");

  visualizer_.AlphaColor = visualizer_.MiddleAlphaColor = kNoColor;
  // Without a middle color there is no inner circle, and the base becomes one line across.
  EXPECT_EQ(Drawn(0), "Arc 0 10 40 50 180 180; Line 0 30 40 30");
  visualizer_.LineAlphaColor = kNoColor;
  visualizer_.RedLowValues = true;
  // A value beyond the range fills the whole gauge, and the areas then run from red to green.
  EXPECT_THAT(Fills(150), ElementsAre(0xFFD93033, kGold, 0xFF89C541));
  visualizer_.SingleColorMode = true;
  EXPECT_EQ(Drawn(50), "PieSector 0 10 40 50 180 90");
  // In single color mode the whole sweep takes the color of the area that the value has reached.
  EXPECT_THAT(Fills(50), ElementsAre(kGold));
  EXPECT_EQ(ContentSize({60, 40}), (TSizeF{40, 21}));
}

TEST_F(Gauge, SharesOutHalfACircle) {
  visualizer_.RedAreaPercent = visualizer_.YellowAreaPercent = 60;
  // Two areas of 60 percent exceed the whole and are cut to equal halves, with nothing left for
  // the third.
  EXPECT_THAT(visualizer_.GetAngles(), testing::FieldsAre(90, 90, 0));
  visualizer_.RedAreaPercent = -5;
  EXPECT_THAT(visualizer_.GetAngles(), testing::FieldsAre(0, 108, 72));
}

using ColoredShape = Drawing<TKXReportColoredShapeVisualizer>;

TEST_F(ColoredShape, TakesTheLastThresholdThatIsReached) {
  SetRange(0, 200);
  for (const int threshold : {10, 50, 80}) {
    auto& item = visualizer_.ConditionalShapeProperties.Add();
    item.Value = threshold;
    // Gives each threshold a color of its own, so the fill tells which item was chosen.
    item.AlphaColor = kBlack + threshold;
  }
  EXPECT_EQ(Figure(0).Brush, kBlue);
  // Thresholds are percentages of the range: 99.98 of 200 is 49.99 percent, just short of the
  // second one.
  EXPECT_EQ(Figure(99.98).Brush, kBlack + 10);
  EXPECT_EQ(Figure(100).Brush, kBlack + 50);
  visualizer_.AbsoluteValues = true;
  // As absolute values, 10, 50 and 80 are all reached by 100, and the last of them wins.
  EXPECT_EQ(Figure(100).Brush, kBlack + 80);

  visualizer_.ConditionalShapeProperties[2].DeltaAngle = 180;
  visualizer_.ShapeProperties.SetFigure({kxrshPolygon, 4, 50, 90});
  // The extra angle adds to the figure's own: 90 + 180 = 270, so the first vertex is at the left.
  EXPECT_EQ(Drawn(100), "Polygon 0 20 20 0 40 20 20 40");
}

TEST_F(ColoredShape, IsScaledLimitedAndAligned) {
  visualizer_.ShapeScaleX = 200;
  // Twice as wide as high, the shape uses the full 40 across and 20 down.
  EXPECT_EQ(Drawn(1), "Ellipse 0 10 40 30");
  visualizer_.ShapeScaleX = 100;
  visualizer_.MaxSize = 15;
  // Half of the remaining 25 is 12.5, and the shape starts at 12.
  EXPECT_EQ(Drawn(1), "Ellipse 12 12 27 27");
  visualizer_.HMargin = visualizer_.VMargin = 3;
  visualizer_.HAlign = kxchLeft;
  visualizer_.VAlign = kxcvBottom;
  EXPECT_EQ(Drawn(1), "Ellipse 3 22 18 37");
  EXPECT_EQ(ContentSize({40, 40}), (TSizeF{21, 21}));
  style_ = TKXStyle(kxsuTwips);
  // In twips, a size of 15 is one pixel. A margin of 3 would be a fifth of a pixel but still takes
  // a whole one.
  EXPECT_EQ(Drawn(1), "Ellipse 1 38 2 39");
}

TEST_F(ColoredShape, TakesItsOutlineFromTheFillOrTheLineColor) {
  EXPECT_EQ(Figure(1).Pen, (TKXPen{kBlue, kxpsInsideFrame, 1}));
  EXPECT_EQ(Figure(1).Gradient, (TKXGradient{LighterTint(kBlue), kBlue, cell_.Rect, true}));
  visualizer_.LineUsesFillColor = false;
  EXPECT_EQ(Figure(1).Pen.Color, kBlack);
  visualizer_.LineUsesFillColor = true;
  visualizer_.LineAlphaColor = kNoColor;
  // An outline that uses the fill color still needs a line color; without one there is no pen.
  EXPECT_EQ(Figure(1).Pen, kNoPen);
}

using Repeater = Drawing<TKXReportShapeRepeaterVisualizer, 34, 23>;

TEST_F(Repeater, FillsTheValuesShareRoundedToEven) {
  visualizer_.ColCount = 4;
  SetRange(0, 8);
  // 5 of 8 is 2.5 of four shapes and rounds to 2, while 7 of 8 is 3.5 and rounds to 4.
  EXPECT_THAT(Fills(5), ElementsAre(kGold, kGold, kSilver, kSilver));
  EXPECT_THAT(Fills(7), ElementsAre(kGold, kGold, kGold, kGold));
  const TDrawnFigure empty = Figure(0);
  const int half = GetPhysicalOpacity(50'000);
  EXPECT_EQ(empty.Gradient,
            (TKXGradient{kSilver, LighterTint(kSilver), empty.Rect(), true, half, half}));

  visualizer_.AlphaColorEmpty = visualizer_.LineAlphaColorEmpty = kNoColor;
  // Empty shapes without any color are not drawn at all, so the list gets shorter.
  EXPECT_THAT(Fills(5), ElementsAre(kGold, kGold));
}

TEST_F(Repeater, CountsInItsDirection) {
  visualizer_.RowCount = 2;
  visualizer_.ColCount = 3;
  visualizer_.AlphaColorEmpty = visualizer_.LineAlphaColorEmpty = kNoColor;
  // Half of six shapes is three. Right and left count along rows, up and down along columns; left
  // and up start at the bottom right corner.
  const std::pair<TKXReportBarDirection, const char*> cases[] = {
      {kxrbdRight, "Ellipse 1 1 11 11; Ellipse 12 1 22 11; Ellipse 23 1 33 11"},
      {kxrbdLeft, "Ellipse 23 12 33 22; Ellipse 12 12 22 22; Ellipse 1 12 11 22"},
      {kxrbdUp, "Ellipse 23 12 33 22; Ellipse 23 1 33 11; Ellipse 12 12 22 22"},
      {kxrbdDown, "Ellipse 1 1 11 11; Ellipse 1 12 11 22; Ellipse 12 1 22 11"},
  };
  for (const auto& [direction, expected] : cases) {
    visualizer_.Direction = direction;
    EXPECT_EQ(Drawn(50), expected);
  }
  visualizer_.BackgroundAlphaColor = kRed;
  visualizer_.MaxShapeSize = 4;
  // Shapes of 4 with gaps of 1 around them need 16 by 11, centered in 34 by 23.
  EXPECT_EQ(Drawn(0), "Rectangle 9 6 25 17");
}

TEST_F(Repeater, NeedsAGridWithinTheLimit) {
  EXPECT_EQ(ContentSize({100, 20}), (TSizeF{100, 19.2F}));
  // 65,536 squared is 2 to the power of 32, which wraps to 0 in 32 bits, so a plain product could
  // slip past the limit.
  for (const int count : {0, -1, 65'536, std::numeric_limits<int>::max()}) {
    visualizer_.RowCount = visualizer_.ColCount = count;
    EXPECT_EQ(Drawn(50), "");
    EXPECT_EQ(ContentSize({100, 20}), TSizeF{});
  }
  visualizer_.RowCount = visualizer_.ColCount = 10;
  // A grid of 100 shapes with 1,000 points each, 100,000 in all, has to be refused as well.
  visualizer_.ShapeProperties.SetPointCount(1000);
  EXPECT_EQ(ContentSize({100, 20}), TSizeF{});
}

using Pie = Drawing<TKXReportPieVisualizer, 100, 40>;

TEST_F(Pie, SweepsClockwiseInsideItsOutline) {
  // The sweep starts at the top, at -90 degrees, and a quarter of the range is 90 degrees.
  EXPECT_EQ(Drawn(25), "PieSector 32 2 68 38 -90 90; Ellipse 30 0 70 40");
  EXPECT_EQ(Drawn(0), "Ellipse 30 0 70 40");
  visualizer_.PartsCount = 4;
  // With four parts, 12.5 percent is half a part and rounds to none. 30 percent gives one part,
  // and 37.5 percent, one and a half, gives two.
  EXPECT_EQ(Drawn(12.5), "Ellipse 30 0 70 40");
  visualizer_.LineWidth = 0;
  EXPECT_EQ(Drawn(30), "PieSector 32 2 68 38 -90 90");
  EXPECT_EQ(Drawn(37.5), "PieSector 32 2 68 38 -90 180");
  visualizer_.AlphaColor = kNoColor;
  // A pie without a fill color is filled with black here instead of disappearing.
  EXPECT_EQ(Figure(50).Brush, kBlack);
  visualizer_.Gap = 30;
  // A gap of 30 exceeds the radius of 20, so no room is left for the sector.
  EXPECT_EQ(Drawn(50), "");
  cell_.DrawingMode = kxrdmDesign;
  EXPECT_EQ(Figure(Null).Pen, (TKXPen{kBlue, kxpsInsideFrame, 1}));
}

using Signal = Drawing<TKXReportSignalStrengthVisualizer>;

TEST_F(Signal, RisesInBars) {
  visualizer_.DisplayStyle = kxrsssBars;
  EXPECT_EQ(
      Drawn(50),
      "Rectangle 0 30 9 40; Rectangle 10 20 19 40; Rectangle 20 10 29 40; Rectangle 30 0 39 40");
  // 62.5 percent of four bars is 2.5, rounded to 2. The other bars are drawn as outlines.
  EXPECT_THAT(Fills(62.5), ElementsAre(kBlue, kBlue, kNoColor, kNoColor));
  EXPECT_EQ(Figure(50, 2).Pen.Color, kSilver);
  EXPECT_EQ(Figure(50, 2).Gradient, std::nullopt);
}

TEST_F(Signal, SlicesATriangleIntoWedges) {
  visualizer_.PartsCount = 2;
  visualizer_.Spacing = 2;
  // Two parts and a gap of 2 share 40 pixels, 19 for each part. The top edge follows the diagonal,
  // so the first wedge is a triangle and the second has four corners. The outline moves the
  // corners in by half its width.
  EXPECT_EQ(Drawn(100),
            "Polygon 0.5 39.5 18.5 21.5 18.5 39.5; Polygon 21.5 39.5 21.5 18.5 39.5 0.5 39.5 39.5");
  visualizer_.LineAlphaColor = visualizer_.LineAlphaColorEmpty = kNoColor;
  // Without outlines the wedge fills its whole 19 pixels, and the empty one is left out.
  EXPECT_EQ(Drawn(50), "Polygon 0 40 19 21 19 40");
}

TEST_F(Signal, NeedsRoomForEachPart) {
  visualizer_.PartsCount = visualizer_.MaxSize = 1;  // All of it is outline.
  EXPECT_EQ(Drawn(100), "");
  visualizer_.MaxSize = 0;
  visualizer_.PartsCount = 50;
  // Fifty parts in 40 pixels would be less than a pixel each.
  EXPECT_EQ(Drawn(50), "");
  visualizer_.PartsCount = std::numeric_limits<int>::max();
  visualizer_.Spacing = -5;
  // A negative spacing would make room for any number of parts, and multiplying it by the largest
  // int would overflow, so the count itself has to be limited.
  EXPECT_EQ(Drawn(50), "");
}

}  // namespace
}  // namespace quillmark
