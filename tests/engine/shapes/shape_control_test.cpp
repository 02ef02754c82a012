/*
 * Checks how the shape control lays out, colors, repaints and stores itself. A fixture holds one
 * control, changes it through its setters and paints it on a fresh recording graphics whenever a
 * result is needed. The background, if there is one, is recorded before the shape, so the last
 * figure is the shape. Within a test the changes add up, and later expectations depend on earlier
 * setters.
 */
#include "quillmark/engine/shapes/shape_control.h"

#include <gtest/gtest.h>

#include "quillmark/platform/runtime/limits.h"
#include "tests/support/recording_graphics.h"

namespace quillmark {
namespace {

class ShapeControl : public testing::Test {
 protected:
  TRecordingGraphics Painted() const {
    TRecordingGraphics graphics;
    shape_.PaintTo(graphics);
    return graphics;
  }
  // Needs at least one painted figure, since back() on an empty list is undefined. The figure is
  // returned by value because the recording is a temporary.
  TDrawnFigure LastFigure() const { return Painted().Figures.back(); }

  TKXShape shape_;
};

TEST_F(ShapeControl, NestsMarginBackgroundPaddingAndShape) {
  EXPECT_EQ(Painted().Text(), "Ellipse 0 0 65 65");
  shape_.SetSize({100, 50});
  shape_.SetMargin(5);
  shape_.SetPadding(2);
  shape_.SetBackgroundColor(kSilver);
  // The margin of 5 leaves 90 by 40, and the centered square of 40 spans 30 to 70. The padding of
  // 2 then shrinks the circle to 32 to 68.
  EXPECT_EQ(Painted().Text(), "Rectangle 30 5 70 45; Ellipse 32 7 68 43");
  shape_.SetEqualSides(false);
  shape_.SetPadding(40);
  // A padding of 40 uses up the height of 40, so the background stays and the shape goes.
  EXPECT_EQ(Painted().Text(), "Rectangle 5 5 95 45");
  shape_.SetMargin(40);
  EXPECT_EQ(Painted().Text(), "");
}

TEST_F(ShapeControl, ChoosesOutlineAndFill) {
  EXPECT_EQ(LastFigure().Pen, (TKXPen{kBlack, kxpsSolid, 1}));
  EXPECT_EQ(LastFigure().Brush, 0xFF638EC6);

  shape_.SetLineColor(kNoColor);
  shape_.SetLineUsesFillColor(true);
  // With a plain fill, an outline taken from the fill gets a changed luminance; with a gradient,
  // as below, it is the fill color itself.
  EXPECT_EQ(LastFigure().Pen.Color, KX_ChangeColorLuminance(0xFF638EC6, 0.5));

  shape_.SetGradientType(kxgtHorizontal);
  shape_.SetOpacity(20'000);
  EXPECT_EQ(LastFigure().Pen.Color, 0xFF638EC6);
  // Opacity counts to 100,000, so 20,000 is a fifth, or 51 of 255.
  EXPECT_EQ(LastFigure().Gradient,
            (TKXGradient{kWhite, 0xFF638EC6, {0, 0, 65, 65}, false, 51, 51}));

  shape_.SetLineWidth(100'000);
  EXPECT_EQ(LastFigure().Pen.Width, kMaxShapeLineWidth);

  shape_.SetColor(kNoColor);
  // An outline derived from the fill disappears together with the fill.
  EXPECT_EQ(LastFigure().Pen, kNoPen);
}

TEST_F(ShapeControl, RepaintsOnceForEachChange) {
  int repaints = 0;
  shape_.OnRepaint = [&](TControl&) { ++repaints; };
  TKXReportShapeProperties properties;
  // Setting a value that is already there must not repaint.
  shape_.SetLineWidth(1);
  shape_.SetWidth(65);
  shape_.ShapeProperties.Assign(properties);
  EXPECT_EQ(repaints, 0);

  properties.SetFigure({kxrshStar, 7});
  shape_.ShapeProperties.Assign(properties);
  // The star and its point count differ from the control's values, which makes two repaints for
  // one Assign.
  EXPECT_EQ(repaints, 2);
  shape_.SetVisible(false);
  EXPECT_EQ(repaints, 3);
  EXPECT_EQ(Painted().Text(), "");
}

TEST_F(ShapeControl, LooksTheSameAfterLoading) {
  shape_.SetSize({80, 40});
  shape_.SetEqualSides(false);
  shape_.SetMargin(1);
  shape_.SetPadding(3);
  shape_.SetBackgroundColor(0x80102030);
  shape_.SetLineWidth(4);
  shape_.SetColor(kSilver);
  shape_.SetStartColor(0x80FF0000);
  shape_.SetLineColor(0x400000FF);
  shape_.SetLineUsesFillColor(true);
  shape_.SetGradientType(kxgtVertical);
  shape_.SetOpacity(30'000);
  shape_.SetBackgroundOpacity(60'000);
  shape_.ShapeProperties.SetFigure({kxrshStar, 7, 30, 12.5});

  TKXShape loaded;
  LoadProperties(loaded, SaveProperties(shape_));
  TRecordingGraphics graphics;
  loaded.PaintTo(graphics);
  // Equal stored properties would not reveal one that is missing from both lists, so the painted
  // figures are compared as well.
  EXPECT_EQ(SaveProperties(loaded), SaveProperties(shape_));
  EXPECT_EQ(graphics.Text(), Painted().Text());
  EXPECT_EQ(graphics.Figures.at(0).Brush, 0x80102030);
  EXPECT_EQ(graphics.Figures.at(0).BrushOpacity, GetPhysicalOpacity(60'000));
  EXPECT_EQ(graphics.Figures.at(1), LastFigure());
  EXPECT_EQ(LastFigure().Gradient.value().StartColor, 0x80FF0000);
}

TEST(ShapeProperties, StoresNoNegligibleAngle) {
  TKXReportShapeProperties properties;
  // The cutoff lies between 1e-9 and 1e-7: the smaller angle counts as the default 0 and is not
  // stored.
  properties.SetStartAngle(1e-9);
  EXPECT_EQ(SaveProperties(properties).size(), 0);
  properties.SetStartAngle(1e-7);
  EXPECT_EQ(SaveProperties(properties).size(), 1);
}

}  // namespace
}  // namespace quillmark
