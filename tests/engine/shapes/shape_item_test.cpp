/*
 * Checks the shape item of a document: where it paints, what picture it exports, and how its
 * properties are stored, copied and read back. The fixture shares one item and one style, and the
 * tests change the item's fields directly before painting or saving it. Stored values are coarser
 * than those in memory, since colors are split into color and opacity and angles are kept in
 * hundredths. Several tests therefore compare both the stored properties and the live fields.
 */
#include "quillmark/engine/shapes/shape_item.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "quillmark/platform/document/native/native_format.h"
#include "quillmark/platform/document/styles/style_sheet.h"
#include "tests/support/recording_graphics.h"

namespace quillmark {
namespace {

class ShapeItem : public testing::Test {
 protected:
  TRecordingGraphics Painted(TKXResolution resolution = {}, bool selected = false) const {
    TRecordingGraphics graphics;
    // A leftover pen is set on purpose: an item without an outline that failed to clear it would
    // draw with this one.
    graphics.SetPen({kSilver, kxpsDash, 9});
    item_.Paint({graphics, style_, resolution, kxcmColor, selected}, {});
    return graphics;
  }

  std::string StoredLines() const {
    std::string lines;
    for (const TProperty& line : SaveProperties(item_)) {
      // Takes the first value of a property; at() throws if it has none.
      lines += line.Name + '=' + ToUtf8(line.Values.at(0).ToString()) + ' ';
    }
    return lines;
  }

  void ChangeEverything() {
    // Replaces just the look part of the item, so size, spacing and figure keep their values until
    // they are set below.
    static_cast<TKXShapeLook&>(item_) = {0x80112233, kNoColor,     0x40000000, true,
                                         false,      kxgtVertical, 10,         20};
    item_.ShapeProperties.SetFigure({kxrshStar, 7, 30, 0.375});
    item_.LineWidth = 2;
    item_.Width = 96;
    item_.Height = 24;
    item_.Alt = u"Star";
  }

  TKXStyle style_;
  TKXShapeItemInfo item_;
};

TEST_F(ShapeItem, PaintsItsBackgroundAndShapeInsideTheSpacings) {
  item_.Width = 96;
  EXPECT_EQ(Painted().Text(), "Ellipse 24 0 72 48");
  const TKXScreenAndDevice printer = {96, 96, 192, 96};
  // The printer has twice as many dots across as down. The item is 192 by 48 dots, and a square 48
  // dots high is 96 dots wide, centered from 48 to 144.
  EXPECT_EQ(Painted({96, &printer}).Text(), "Ellipse 48 0 144 48");

  item_.EqualSides = false;
  item_.Spacing = 2;
  item_.OuterHSpacing = 10;
  item_.BackgroundColor = kSilver;
  // The outer spacing of 10 moves the background, while the inner spacing of 2 belongs to it: 96 +
  // 4 = 100 wide.
  EXPECT_EQ(Painted().Text(), "Rectangle 10 0 110 52; Ellipse 12 2 108 50");
  item_.Width = -5;
  // A negative width counts as 0. The background keeps its two spacings, 4 in all, and no shape is
  // drawn.
  EXPECT_EQ(Painted().Text(), "Rectangle 10 0 14 52");
}

TEST_F(ShapeItem, DoesNotInheritAnOutline) {
  item_.LineWidth = 0;
  EXPECT_EQ(Painted().Figures.at(0).Pen, kNoPen);
  item_.LineWidth = 1;
  item_.LineColor = kNoColor;
  EXPECT_EQ(Painted().Figures.at(0).Pen, kNoPen);
}

TEST_F(ShapeItem, ShowsOnlyAnOpaqueSelectionAsItsBackground) {
  item_.BackgroundColor = kSilver;
  EXPECT_EQ(Painted({}, true).Figures.at(0).Brush, style_.SelectionColor);
  style_.SelOpacity = 50'000;
  // With a translucent selection the item keeps its own background color.
  EXPECT_EQ(Painted({}, true).Figures.at(0).Brush, kSilver);
}

TEST_F(ShapeItem, KeepsItsSizeInOtherUnits) {
  item_.ConvertToDifferentUnits(style_, kxsuPixels, kxsuTwips, true);
  // One pixel at 96 per inch is 15 twips at 1440 per inch.
  EXPECT_EQ(item_.LineWidth, 15);
  item_.Height = 1;
  // The converted width comes back as 48 pixels. A height of 1 twip is a fifteenth of a pixel but
  // is still reported as 1.
  EXPECT_EQ(item_.GetImageSize(TKXStyle(kxsuTwips), {}), (TSizeF{48, 1}));
}

/// The smallest rectangle around the pixels that differ from `ground`.
TRectF InkedBounds(const TBitmap& pixels, TAlphaColor ground) {
  // Starts inside out, so the first differing pixel sets all four sides. Right and bottom are
  // exclusive: a lone pixel at 3, 4 gives 3, 4, 4, 5. A bitmap of one color returns the inverted
  // start value.
  TRectF bounds = {static_cast<float>(pixels.Width()), static_cast<float>(pixels.Height()), 0, 0};
  for (int y = 0; y < pixels.Height(); ++y) {
    for (int x = 0; x < pixels.Width(); ++x) {
      if (pixels.Pixel(x, y) == ground) continue;
      bounds = {std::min(bounds.Left, static_cast<float>(x)),
                std::min(bounds.Top, static_cast<float>(y)),
                std::max(bounds.Right, static_cast<float>(x + 1)),
                std::max(bounds.Bottom, static_cast<float>(y + 1))};
    }
  }
  return bounds;
}

TEST_F(ShapeItem, ExportsAPictureOfItsWholeSize) {
  item_.Width = 96;
  item_.Spacing = 2;
  const TKXExportPicture exported = item_.GetExportPicture(style_, kWhite);
  EXPECT_EQ(exported.Size, (TSizeF{100, 52}));
  EXPECT_EQ(exported.Picture.Type(), kxgtPng);
  const TBitmap pixels(exported.Picture);
  EXPECT_EQ(pixels.Pixel(0, 0), kWhite);
  EXPECT_EQ(pixels.Pixel(50, 26), item_.Color);

  item_.Width = 7'996;
  const TKXExportPicture large = item_.GetExportPicture(style_, kWhite);
  // The reported size stays 8,000 while the bitmap is reduced to about 2,000 pixels across, so a
  // reader has to scale it up.
  EXPECT_EQ(large.Size, (TSizeF{8'000, 52}));
  EXPECT_NEAR(large.Picture.Width(), 2'000, 1);

  item_.Width = item_.Height = 2'000'000'000;
  // A size of two billion each way gives an empty picture, not an attempt to allocate it.
  EXPECT_TRUE(item_.GetExportPicture(style_, kWhite).Picture.IsEmpty());
}

TEST_F(ShapeItem, ExportsItsShapeWhereItPaintsIt) {
  const struct {
    bool equal_sides;
    TKXStyleLength width, height;
    TRectF shape;
  } kCases[] = {
      {true, 96, 48, {26, 2, 74, 50}},
      {true, 48, 96, {2, 26, 50, 74}},
      {false, 96, 48, {2, 2, 98, 50}},
  };
  // Leaves room for the outline, which reaches one pixel beyond the shape. Without spacing the
  // picture would cut it off.
  item_.Spacing = 2;
  for (const auto& [equal_sides, width, height, shape] : kCases) {
    item_.EqualSides = equal_sides;
    item_.Width = width;
    item_.Height = height;
    ASSERT_EQ(Painted().Figures.at(0).Rect(), shape);
    const TKXExportPicture exported = item_.GetExportPicture(style_, kWhite);
    EXPECT_EQ(exported.Size, (TSizeF{width + 4.0F, height + 4.0F}));
    // The outline, one pixel wide, lies across the edge of the shape's rectangle.
    EXPECT_EQ(InkedBounds(TBitmap(exported.Picture), kWhite), shape.Inset(-1, -1))
        << equal_sides << ' ' << width;
  }
}

TEST_F(ShapeItem, StoresOnlyWhatDiffersFromANewItem) {
  // In hundredths, 0.004 degrees rounds to 0, the default, and is left out.
  item_.ShapeProperties.SetStartAngle(0.004);
  EXPECT_EQ(StoredLines(), "");

  ChangeEverything();
  // Colors are stored with red in the lowest byte: 0x112233 becomes 0x332211, or 3351057. The
  // alpha of 0x80 follows separately as 128. No color is 0x1FFFFFFF, or 536870911. The angle 0.375
  // is 37.5 hundredths, rounded to 38.
  EXPECT_EQ(StoredLines(),
            "shapecolor=3351057 startshapecolor=536870911 linecolor=0 linewidth=2 "
            "lineusesfillcolor=1 equalsides=0 gradienttype=1 backgroundopacity=10 shapeopacity=20 "
            "shape=2 pointcount=7 middlepercent=30 startangle=38 "
            "ImageWidth=96 ImageHeight=24 Alt=Star "
            "shapecoloropacity=128 linecoloropacity=64 ");
}

TEST_F(ShapeItem, SurvivesTheNativeFormat) {
  ChangeEverything();
  item_.VAlign = kxvaMiddle;
  item_.Spacing = 3;
  item_.BorderWidth = 2;
  item_.OuterHSpacing = 4;
  item_.OuterVSpacing = 5;
  item_.BorderColor = 0x80C00000;
  item_.BackgroundColor = kSilver;
  TKanthexKXData document;
  document.AddItem(item_.Clone());
  TKXMemoryStream stream;
  WriteKXF(document, stream);

  TKanthexKXData loaded;
  ReadKXF(stream.Bytes(), loaded);
  const auto* shape = loaded.GetItem(0).As<TKXShapeItemInfo>();
  ASSERT_TRUE(shape);
  EXPECT_EQ(SaveProperties(*shape), SaveProperties(item_));
  EXPECT_EQ(shape->Color, 0x80112233);
  // The loaded angle is the rounded 0.38, not 0.375. Comparing stored properties alone would miss
  // this, as both sides give 38.
  EXPECT_EQ(shape->ShapeProperties.StartAngle(), 0.38);
  EXPECT_EQ(shape->BorderColor, 0x80C00000);
  EXPECT_EQ(shape->GetSize(style_, {}), item_.GetSize(style_, {}));
}

TEST_F(ShapeItem, CopiesExactly) {
  ChangeEverything();
  TKXShapeItemInfo copy;
  copy.Assign(item_);
  EXPECT_EQ(SaveProperties(copy), SaveProperties(item_));
  // A copy in memory keeps 0.375 unrounded, which the stored 38 cannot show.
  EXPECT_EQ(copy.ShapeProperties.Figure(), item_.ShapeProperties.Figure());
  EXPECT_EQ(SaveProperties(*item_.Clone()), SaveProperties(item_));
}

TEST_F(ShapeItem, ReadsClassicColors) {
  // Without a high byte the value has red lowest, so 0x00C68E63 turns into 0xFF638EC6. With a high
  // byte of FF, the low byte is an index into the system colors; -16777203 is 0xFF00000D, index
  // 13. The indexes 25 and 31 name no such color here and are read as amounts of red.
  const std::pair<std::int64_t, TAlphaColor> cases[] = {
      {0x00C68E63, 0xFF638EC6}, {0x1FFFFFFF, kNoColor},   {0xFF000005, kWhite},
      {-16777203, 0xFF0078FF},  {0xFF000019, 0xFF190000}, {0xFF00001E, 0xFFDCDCDC},
      {0xFF00001F, 0xFF1F0000},
  };
  for (const auto& [stored, color] : cases) {
    SetProperty(item_, "linecolor", stored);
    EXPECT_EQ(item_.LineColor, color) << stored;
  }
}

TEST_F(ShapeItem, OffersItsPropertiesByNumber) {
  item_.ShapeProperties.SetStartAngle(0.125);
  // 0.125 degrees are 12.5 hundredths and give 12, while 37.5 gives 38 elsewhere: halves go to the
  // even number.
  EXPECT_EQ(item_.GetExtraIntPropertyEx(212), 12);
  EXPECT_TRUE(item_.SetExtraIntPropertyEx(213, 128));
  // Property 213 sets the alpha of the fill: 128 is 0x80, and the color below it stays.
  EXPECT_EQ(item_.Color, 0x80638EC6);
  EXPECT_FALSE(item_.SetExtraIntPropertyEx(216, 1));
  EXPECT_EQ(item_.GetExtraIntPropertyEx(199), std::nullopt);

  // Cut down to one byte, 256 would wrap to 0. The item has to draw nothing for it.
  SetProperty(item_, "shape", 256);
  EXPECT_EQ(Painted().Text(), "");
}

}  // namespace
}  // namespace quillmark
