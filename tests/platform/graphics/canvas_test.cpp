/*
 * Draws small shapes on a 40 by 40 bitmap and reads single pixels on either side of an expected
 * edge, so that a shift in geometry, clipping or colour shows. Most tests go through Draw, which
 * sets a known pen and brush before it calls the test's own drawing. Some also reach the QPainter
 * underneath, to check that canvas and painter leave each other's state alone. The last one writes
 * a PDF and searches its bytes.
 */
#include "quillmark/platform/graphics/canvas.h"

#include <cmath>

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <gmock/gmock.h>

#include "quillmark/platform/graphics/bitmap.h"
#include "quillmark/platform/graphics/gui_application.h"

namespace quillmark {
namespace {

constexpr TAlphaColor kRed = 0xFFFF0000;
constexpr TAlphaColor kBlue = 0xFF0000FF;
constexpr TRectF kWhole = {0, 0, 40, 40};

/// Draws on white, with a red brush and no pen.
TBitmap Draw(const std::function<void(TCanvas&)>& draw) {
  TBitmap bitmap(40, 40, kWhite);
  bitmap.Paint([&](TCanvas& canvas) {
    canvas.SetPen(kNoPen);
    canvas.SetBrush(kRed, 255);
    draw(canvas);
  });
  return bitmap;
}

TEST(Canvas, AnglesGrowClockwiseFromThreeOClock) {
  // Starts at 90 degrees, six o'clock, and sweeps 90 more to nine o'clock, which fills just the
  // lower left quarter around (20, 20).
  const TBitmap bitmap = Draw([](TCanvas& canvas) { canvas.DrawPieSector(kWhole, 90, 90); });
  EXPECT_EQ(bitmap.Pixel(15, 25), kRed);
  EXPECT_EQ(bitmap.Pixel(25, 25), kWhite);
  EXPECT_EQ(bitmap.Pixel(15, 15), kWhite);
}

TEST(Canvas, AFigureInsideAnotherIsAHole) {
  const TBitmap bitmap = Draw([](TCanvas& canvas) {
    canvas.BeginPath();
    canvas.PathEllipse(kWhole);
    canvas.PathLineTo({10, 20}, {30, 20});
    // Runs from (30, 20), where the line ended, clockwise through the bottom back to (10, 20). The
    // inner figure is thus the lower half of a disc, and the upper half stays filled.
    canvas.PathArc(kWhole.Inset(10, 10), 0, 180);
    canvas.PathCloseFigure();
    canvas.EndPath();
    canvas.DrawPath();
  });
  EXPECT_EQ(bitmap.Pixel(20, 25), kWhite);
  EXPECT_EQ(bitmap.Pixel(20, 15), kRed);
  EXPECT_EQ(bitmap.Pixel(35, 18), kRed);
}

TEST(Canvas, AnInsideFrameStaysInside) {
  const TBitmap bitmap = Draw([](TCanvas& canvas) {
    canvas.SetPen({kBlue, kxpsInsideFrame, 4});
    canvas.DrawRectangle(kWhole.Inset(10, 10));
  });
  // The four-pixel line covers 10 to 14. Centred on the edge it would cover 8 to 12 and colour
  // pixel 9.
  EXPECT_EQ(bitmap.Pixel(9, 20), kWhite);
  EXPECT_EQ(bitmap.Pixel(10, 10), kBlue);
  EXPECT_EQ(bitmap.Pixel(14, 20), kRed);
}

TEST(Canvas, FillsWithOpacityAndGradients) {
  const TBitmap bitmap = Draw([](TCanvas& canvas) {
    canvas.FillRectColor({0, 0, 10, 40}, kBlack, 51);
    canvas.FillGradientRect({kRed, kBlue, {10, 0, 40, 40}, true});
  });
  // Black at 51 of 255 over white leaves 255 - 51 = 204 = 0xCC.
  EXPECT_EQ(bitmap.Pixel(5, 5), 0xFFCCCCCC);
  // The gradient runs from top to bottom, so the upper right is red and the lower left blue.
  // Pixels are sampled at their centres, just short of the pure end colours, hence the margin.
  EXPECT_GT(RedOf(bitmap.Pixel(39, 0)), 240);
  EXPECT_GT(BlueOf(bitmap.Pixel(10, 39)), 240);
}

TEST(Canvas, SharesItsPainterAndRestoresItsState) {
  const TBitmap bitmap = Draw([](TCanvas& canvas) {
    {
      const TKXCanvasState borrowed(canvas);
      canvas.SetBrush(kBlue, 255);
    }
    QPainter& painter = canvas.Painter();
    // Changes the painter behind the canvas's back. The ellipse must still use the canvas's red
    // brush and no pen, and the painter must have its green back afterwards.
    painter.setPen(QPen(Qt::green, 9));
    painter.setBrush(Qt::green);
    canvas.DrawEllipse(kWhole);
    EXPECT_EQ(painter.pen().color(), Qt::green);
    EXPECT_FALSE(painter.testRenderHint(QPainter::Antialiasing));

    painter.scale(2, 2);
    // Snapping happens in device pixels: at scale 2 the point is (2.6, 2.4), rounds to (3, 2) and
    // maps back to (1.5, 1).
    EXPECT_EQ(canvas.SnapPointToPixels({1.3F, 1.2F}), (TPointF{1.5, 1}));
  });
  EXPECT_EQ(bitmap.Pixel(20, 2), kRed);
}

TEST(Canvas, ClipsWithinTheClipOfOthersUntilItsStateIsRestored) {
  const TBitmap bitmap = Draw([](TCanvas& canvas) {
    canvas.ClipRect({0, 0, 10, 40});
    // Replaces the canvas's clip with one 30 wide. The next ClipRect has to intersect with this
    // one, leaving 10 to 30 across, and the restore has to return to it, not to the first clip of
    // 10.
    canvas.Painter().setClipRect(QRectF(0, 0, 30, 40));
    {
      const TKXCanvasState borrowed(canvas);
      canvas.ClipRect({10, 0, 40, 20});
      canvas.DrawRectangle(kWhole);
    }
    canvas.SetBrush(kBlue, 255);
    canvas.DrawRectangle({0, 20, 40, 40});
  });
  const struct {
    int x, y;
    TAlphaColor color;
  } kPixels[] = {
      {5, 5, kWhite},  {15, 5, kRed},  {35, 5, kWhite},
      {15, 25, kBlue}, {5, 25, kBlue}, {35, 25, kWhite},
  };
  for (const auto& [x, y, color] : kPixels) EXPECT_EQ(bitmap.Pixel(x, y), color) << x << ' ' << y;
}

TEST(Canvas, DrawsNothingThatIsNotFinite) {
  const TBitmap bitmap = Draw([](TCanvas& canvas) {
    const TPointF points[] = {{0, 0}, {40, 0}, {40, 40}, {0, 40}, {NAN, 0}};
    canvas.DrawPolygon(points);
    canvas.DrawRectangle({0, 0, INFINITY, 40});
    canvas.DrawPieSector(kWhole, NAN, 360);
  });
  // Comparing the encoded pictures covers the whole bitmap: one bad coordinate drops the whole
  // shape, not just its corner.
  EXPECT_EQ(bitmap.ToPicture().Bytes(), TBitmap(40, 40, kWhite).ToPicture().Bytes());
}

TEST(Canvas, StretchesPictures) {
  const TBitmap bitmap = Draw([](TCanvas& canvas) {
    canvas.DrawPicture(TBitmap(2, 2, kBlue).ToPicture(), {0, 0, 20, 40});
    canvas.DrawPicture({}, kWhole);
  });
  EXPECT_EQ(bitmap.Pixel(19, 39), kBlue);
  EXPECT_EQ(bitmap.Pixel(20, 39), kWhite);
}

TEST(Canvas, APdfHoldsARepeatedPictureOnce) {
  EnsureGuiApplication();
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    QPdfWriter writer(&pdf);
    QPainter painter(&writer);
    TCanvas canvas(painter);
    for (const TAlphaColor color : {kRed, kBlue, kRed, kBlue, kRed}) {
      // The picture is built anew for every page, so sharing has to go by content and not by
      // object.
      canvas.DrawPicture(TBitmap(8, 8, color).ToPicture(), kWhole);
      writer.newPage();
    }
  }
  // Read after the inner scope, because the PDF is complete only once painter and writer are gone.
  // Two colours make two images, and no JPEG filter means they are stored without loss.
  EXPECT_EQ(pdf.data().count("/Subtype /Image"), 2);
  EXPECT_FALSE(pdf.data().contains("/DCTDecode"));
}

}  // namespace
}  // namespace quillmark
