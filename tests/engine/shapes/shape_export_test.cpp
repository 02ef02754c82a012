/*
 * Saves a document holding one shape item as HTML, RTF and DOCX, then checks the markup and reads
 * the file back. In these formats the shape becomes a PNG picture, so reading yields a graphic
 * item instead of a shape. Size, text and pixels of that item show whether the frame, the hidden
 * state and the drawing survived the trip.
 */
#include <gmock/gmock.h>

#include "quillmark/engine/shapes/shape_item.h"
#include "quillmark/platform/controls/document_control.h"
#include "quillmark/platform/document/items/graphic_item.h"
#include "quillmark/platform/formats/docx/zip/zip_reader.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

/// The file of a document with one hidden shape in a frame.
std::string ExportedShape(TKXDocFormat format) {
  TCustomKanthex document;
  // The document owns the item; the reference allows it to be changed in place before saving.
  auto& shape = document.KXData().AddItem(std::make_unique<TKXShapeItemInfo>());
  shape.Width = 96;
  shape.Spacing = 2;
  shape.OuterHSpacing = 4;
  shape.BorderWidth = 1;
  shape.BorderColor = 0xFFC00000;
  shape.Alt = u"Disc";
  shape.Hidden = true;
  TKXMemoryStream stream;
  document.SaveToStream(stream, format);
  return stream.Bytes();
}

TEST(ShapeExport, GivesAFramedPictureOfTheShape) {
  const struct {
    TKXDocFormat format;
    // One border pixel is 0.75 point, which is 15 twips in RTF and 6 eighths of a point in DOCX.
    // The outer spacing of 4 pixels is 3 points, or 38100 units of 12700 to the point.
    std::vector<std::string> markup;
  } kCases[] = {
      {kxdfHTML, {"<img alt=\"Disc\"", "margin:0 4px", "border:1px solid #c00000"}},
      {kxdfRTF, {"{\\v ", "\\chbrdr\\brdrs\\brdrw15\\brdrcf", "\\red192\\green0\\blue0"}},
      {kxdfDocX,
       {R"(<w:bdr w:val="single" w:sz="6" w:space="0" w:color="C00000"/>)", "distL=\"38100\"",
        "name=\"img1.png\"", "r:embed=\"prId1\""}},
  };
  for (const auto& [format, markup] : kCases) {
    SCOPED_TRACE(format);
    const std::string file = ExportedShape(format);
    // A DOCX file is a ZIP archive, so its text has to be unpacked first. A missing entry gives an
    // empty text, which fails the comparison below instead of throwing.
    const std::string text =
        format == kxdfDocX
            ? TZipReader(file, kMaxDocXUnpackedBytes).Read("word/document.xml").value_or("")
            : file;
    for (const std::string& piece : markup) EXPECT_THAT(text, testing::HasSubstr(piece));

    TCustomKanthex read;
    read.LoadFromBytes(file, format);
    ASSERT_EQ(read.KXData().GetItemCount(), 1);
    const auto* picture = read.KXData().GetItem(0).As<TKXGraphicItemInfo>();
    ASSERT_TRUE(picture);
    EXPECT_TRUE(picture->Hidden);
    EXPECT_EQ(picture->Alt, u"Disc");
    EXPECT_EQ(picture->Image.Type(), kxgtPng);
    // The spacing of 2 on both sides is part of the picture: 96 + 4 by 48 + 4. The border is not.
    EXPECT_EQ(picture->GetImageSize(read.Style(), {}), (TSizeF{100, 52}));
    const TBitmap pixels(picture->Image);
    EXPECT_EQ(pixels.Pixel(0, 0), kWhite);
    // This pixel is inside the item but left of the circle, which spans 26 to 74, so a stretched
    // shape would color it.
    EXPECT_EQ(pixels.Pixel(8, 26), kWhite);
    EXPECT_EQ(pixels.Pixel(50, 26), kDefaultShapeColor);
  }
}

}  // namespace
}  // namespace quillmark
