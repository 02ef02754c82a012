/*
 * Checks the geometry that DrawShape produces and the squares that EmbedSquare and CenteredSquare
 * fit into a box. A figure is drawn on a recording graphics, and the recorded text of operations
 * and coordinates is compared with an expected text, so a moved vertex or a changed drawing order
 * shows up. Short figures are compared whole, long ones by a telling fragment. Figures that cannot
 * be built have to leave the text empty.
 */
#include "quillmark/engine/shapes/draw_shape.h"

#include <limits>

#include <gmock/gmock.h>

#include "quillmark/engine/shapes/embed_square.h"
#include "quillmark/platform/runtime/limits.h"
#include "tests/support/recording_graphics.h"

namespace quillmark {
namespace {

constexpr TRectF kBox = {0, 0, 100, 100};
constexpr TRectF kWide = {0, 0, 200, 100};

// The tools must equal a default set after the call, so DrawShape has to put back whatever pen or
// brush it changes.
std::string Drawn(const TKXShapeFigure& figure, const TRectF& rect = kBox) {
  TRecordingGraphics graphics;
  DrawShape(graphics, rect, figure);
  EXPECT_EQ(graphics.Tools, TDrawingTools{});
  return graphics.Text();
}

// Holes bring their own closing separator, because EndPath is appended directly after them. With
// no holes the result is a plain disc.
std::string Disc(const std::string& holes, const std::string& size = "100 100") {
  return "BeginPath; PathEllipse 0 0 " + size + "; " + holes + "EndPath; Path";
}

// The mouth is passed without separators. The eyes are 6.25 wide, and their centers lie 12.5 from
// the middle at 45 degrees: 50 - 8.839 = 41.161.
std::string Face(const std::string& mouth) {
  return "Ellipse 0 0 100 100; " + mouth +
         "; Ellipse 38.036 38.036 44.286 44.286; Ellipse 55.714 38.036 61.964 44.286";
}

struct Case {
  TKXShapeFigure figure;
  std::string expected;
  TRectF rect = kBox;
};

// The values after the shape are the point count, the middle percentage and the start angle. Left
// out, they act as 5, 50 and 0: the plain star has five points, and its inner vertices lie at
// radius 25, half of 50.
TEST(DrawShape, DrawsEachFigure) {
  // Vertices run clockwise from the top. In the 101 by 51 box the polygon's radii are 50 and 25,
  // not 50.5 and 25.5: 50.5 + 50 * 0.7071 = 85.855. The bar of the stop sign has its corners on a
  // circle of radius 25, at 25 * cos 30 = 21.651 and 25 * sin 30 = 12.5 from the center. An angle
  // of -270.005 has to act as exactly 90; at 89.995 the first corner would be at 62.502. A hole
  // that cannot be built leaves the disc alone.
  const Case cases[] = {
      {{kxrshCircle}, "Ellipse 0 0 100 100"},
      {{kxrshSquare}, "Rectangle 0 1 10 11", {0.2F, 0.7F, 10.2F, 10.7F}},
      {{kxrshPolygon}, "Polygon 50 0 97.553 34.549 79.389 90.451 20.611 90.451 2.447 34.549"},
      {{kxrshPolygon, 4, 50, 45},
       "Polygon 85.855 7.822 85.855 43.178 15.145 43.178 15.145 7.822",
       {0, 0, 101, 51}},
      {{kxrshStar},
       "Polygon 50 0 64.695 29.775 97.553 34.549 73.776 57.725 79.389 90.451 50 75 20.611 90.451 "
       "26.224 57.725 2.447 34.549 35.305 29.775"},
      {{kxrshArrow1}, "Polygon 50 0 100 50 75 50 75 93.301 25 93.301 25 50 0 50"},
      {{kxrshArrow1, 5, 50, 90}, "Polygon 100 50 50 100 50 75 6.699 75 6.699 25 50 25 50 0"},
      {{kxrshArrow1}, "Polygon 100 0 200 50 150 50 150 93.301 50 93.301 50 50 0 50", kWide},
      {{kxrshArrow2, 5, 30},
       "Polygon 60 20 95 55 75 55 75 117.697 45 117.697 45 55 25 55",
       {10, 20, 110, 120}},
      {{kxrshRing}, Disc("PathEllipse 25 25 75 75; ")},
      {{kxrshRing, 5, 150}, Disc("PathEllipse 0 0 101 51; ", "101 51"), {0, 0, 101, 51}},
      {{kxrshPolygonInCircle, 4}, Disc("PathPolygon 50 25 75 50 50 75 25 50; ")},
      {{kxrshPolygonInCircle, 4, -5}, Disc("")},
      {{kxrshStarInCircle, 2}, Disc("")},
      {{kxrshStarInPolygon, 4, 0},
       "BeginPath; PathPolygon 50 0 100 50 50 100 0 50; PathPolygon 50 1 50 50 99 50 50 50 50 99 "
       "50 50 1 50 50 50; EndPath; Path"},
      {{kxrshStopRect}, Disc("PathPolygon 71.651 37.5 71.651 62.5 28.349 62.5 28.349 37.5; ")},
      {{kxrshStopRect, 5, 50, 30}, Disc("PathPolygon 75 50 62.5 71.651 25 50 37.5 28.349; ")},
      {{kxrshStopRect, 5, 50, -270.005},
       Disc("PathPolygon 62.5 71.651 37.5 71.651 37.5 28.349 62.5 28.349; ")},
      {{kxrshStopRect, 5, 20}, Disc("")},
      {{kxrshStopRect},
       Disc("PathPolygon 121.651 37.5 121.651 62.5 78.349 62.5 78.349 37.5; ", "200 100"),
       kWide},
      {{kxrshNo},
       Disc("PathLineTo 71.651 37.5 28.349 37.5; PathArc 25 25 75 75 210 120; PathCloseFigure; "
            "PathLineTo 28.349 62.5 71.651 62.5; PathArc 25 25 75 75 30 120; PathCloseFigure; ")},
      {{kxrshCheck},
       "Polygon 33.333 92.172 0 58.839 17.678 41.161 33.333 56.817 82.322 7.828 100 25.506"},
      {{kxrshEmoticonSmile}, Face("Arc 25 25 75 75 20 140")},
      {{kxrshEmoticonSmile, 5, 0}, "Ellipse 0 0 100 100"},
      {{kxrshEmoticonLaugh}, Face("Arc 25 25 75 75 20 140; Line 73.492 58.551 26.508 58.551")},
      {{kxrshEmoticonStraight}, Face("Line 71.651 75 28.349 75")},
      {{kxrshEmoticonSad}, Face("Arc 35 65 65 85 180 180")},
      {{kxrshFlag}, "Polygon 10 0 100 0 65.8 25 100 50 10 50; Rectangle 0 0 5 100"},
      {{kxrshFlag, 4}, "Polygon 10 0 100 0 100 50 10 50; Rectangle 0 0 5 100"},
      {{kxrshFlag, 3}, "Polygon 103 0 130 25 103 50; Rectangle 100 0 102 100", {100, 0, 130, 100}},
      {{kxrshMan1}, "Polygon 25 33.333 75 33.333 50 100; Ellipse 37.5 0 62.5 25"},
      {{kxrshWoman1}, "Polygon 50 33.333 25 100 75 100; Ellipse 37.5 0 62.5 25"},
      {{kxrshMan2},
       "Polygon 25 30 75 30 65.5 67 62.5 67 62.5 100 37.5 100 37.5 67 34.5 67; Ellipse 37.3 0 62.7 "
       "25.4"},
      {{kxrshWoman2},
       "Polygon 34.5 30 65.5 30 75 67 62.5 67 62.5 100 37.5 100 37.5 67 25 67; Ellipse 37.3 0 62.7 "
       "25.4"},
  };
  // The unary plus prints the shape as a number in a failure message.
  for (const Case& c : cases) EXPECT_EQ(Drawn(c.figure, c.rect), c.expected) << +c.figure.Shape;
}

TEST(DrawShape, DrawsTheDetailsOfLongFigures) {
  // In the wide box the eyes move apart with the width but stay 6.25 wide. In the box of 10 units
  // they are still 2 units wide.
  const Case cases[] = {
      {{kxrshRoughGear}, "Polygon 42.178 0.616 57.822 0.616 61.35 27.725 67.678 32.322 94.55 27.3"},
      {{kxrshBluntPointStar}, "Polygon 39.604 1.093 60.396 1.093 64.695 29.775 93.301 25 99.726"},
      {{kxrshStarInCircle}, "PathEllipse 0 0 100 100; PathPolygon 50 1 64.695 29.775"},
      {{kxrshEmoticonLaugh},
       "Line 140.424 64.713 59.576 64.713; Ellipse 79.197 38.036 85.447 44.286",
       kWide},
      {{kxrshEmoticonShout}, "Ellipse 37.5 62.5 62.5 87.5; Ellipse 34.911 34.911 47.411 47.411"},
      {{kxrshEmoticonWink},
       "0 120; Ellipse 38.036 38.036 44.286 44.286; Line 58.839 41.161 68.214"},
      {{kxrshEmoticonSad, 5, 5}, "Ellipse 3.912 3.912 5.912 5.912", {0, 0, 10, 10}},
  };
  for (const Case& c : cases) EXPECT_THAT(Drawn(c.figure, c.rect), testing::HasSubstr(c.expected));
}

TEST(DrawShape, DrawsNothingForAFigureThatCannotBe) {
  // Here the outer figure itself is impossible or a limit is exceeded, so not even a disc remains.
  // The largest int as a point count means that the limit has to be tested before the count is
  // doubled for inner and outer vertices, which would overflow.
  const TKXShapeFigure figures[] = {
      {kxrshPolygon, 2},
      {kxrshStarInPolygon, 2},
      {kxrshStar, -5},
      {kxrshRoughGear, 5, 0},
      {kxrshArrow2, 5, 0},
      {kxrshNo, 5, 0},
      {static_cast<TKXReportShape>(kShapeCount)},
      {kxrshRoughGear, std::numeric_limits<int>::max()},
      {kxrshStarInCircle, kMaxShapePoints + 1},
      {kxrshStopRect, 5, 50, std::numeric_limits<double>::quiet_NaN()},
  };
  for (const TKXShapeFigure& figure : figures) EXPECT_EQ(Drawn(figure), "") << +figure.Shape;
  EXPECT_EQ(Drawn({kxrshCircle}, {0, 0, -10, 10}), "");
  EXPECT_EQ(Drawn({kxrshFlag}, {0, 0, 10, std::numeric_limits<float>::infinity()}), "");
}

TEST(DrawShape, KeepsASquaresOutlineInsideIt) {
  TRecordingGraphics graphics;
  // A solid pen 3 wide would straddle the edge. The square swaps the style for one that draws
  // inward and keeps color and width.
  graphics.SetPen({kSilver, kxpsSolid, 3});
  DrawShape(graphics, kBox, {kxrshSquare});
  EXPECT_EQ(graphics.Figures.at(0).Pen, (TKXPen{kSilver, kxpsInsideFrame, 3}));
}

TEST(EmbedSquare, KeepsTheProportionsOnTheDevice) {
  EXPECT_EQ(EmbedSquare({40, 30.5}), (TSizeF{30.5, 30.5}));
  // The percentage is width over height: at 200, a width of 40 allows a height of 20.
  EXPECT_EQ(EmbedSquare({40, 30}, 200), (TSizeF{40, 20}));
  // Half of 25 is 12.5, and the whole number 12 is expected.
  EXPECT_EQ(EmbedSquare({40, 25}, 50), (TSizeF{12, 25}));
  // A percentage of 0 acts like 1, which gives 3 for a height of 300.
  EXPECT_EQ(EmbedSquare({40, 300}, 0), (TSizeF{3, 300}));
  const TKXScreenAndDevice printer = {96, 96, 600, 300};
  // At 600 by 300 dots per inch, 100 dots across are as long as 50 dots down, so the box runs from
  // 25 to 75.
  EXPECT_EQ(CenteredSquare(kBox, {96, &printer}), (TRectF{0, 25, 100, 75}));
  // A shape item rounds the side that it shortens, unlike a visualizer's box.
  EXPECT_EQ(EmbedSquare({281.25, 150}, 100, {96, &printer}), (TSizeF{281.25, 140.625}));
  // The height of 140.625 becomes 141, which leaves (150 - 141) / 2 = 4.5 above and below.
  EXPECT_EQ(CenteredSquare({0, 0, 281.25, 150}, {96, &printer}), (TRectF{0, 4.5, 281.25, 145.5}));
  EXPECT_EQ(CenteredSquare({0, 0, 100, 30}, {96, &printer}), (TRectF{20, 0, 80, 30}));
}

}  // namespace
}  // namespace quillmark
