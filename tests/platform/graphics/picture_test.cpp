/*
 * Loads pictures that are either encoded by Qt or put together byte by byte, and checks how they
 * are recognised, measured, decoded and drawn. Samples pairs file contents with the extension and
 * size that loading must report, and the first and last tests both walk through it. The tests
 * between them use plain text, extreme sizes and small target areas. Literals that hold zero bytes
 * carry the s suffix, without which they would end at the first zero.
 */
#include "quillmark/platform/graphics/picture.h"

#include <cmath>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <gmock/gmock.h>

#include "quillmark/platform/graphics/bitmap.h"
#include "quillmark/platform/graphics/canvas.h"
#include "quillmark/platform/graphics/gui_application.h"
#include "quillmark/platform/graphics/picture_decoder.h"
#include "quillmark/platform/runtime/encoding.h"

namespace quillmark {
namespace {

using namespace std::string_literals;

std::string Encode(const char* format) {
  QImage image(24, 16, QImage::Format_RGB32);
  image.fill(Qt::white);
  QBuffer buffer;
  // The buffer is opened by save. Its result is dropped, so a format that Qt cannot write shows up
  // only where the sample is loaded.
  image.save(&buffer, format);
  return buffer.data().toStdString();
}

/// Little-endian numbers of `width` bytes each.
std::string Pack(int width, std::initializer_list<std::int64_t> numbers) {
  std::string bytes;
  for (const std::int64_t number : numbers) {
    for (int i = 0; i < width; ++i) bytes += static_cast<char>(number >> 8 * i);
  }
  return bytes;
}

// The size goes into the header alone, while the one image inside stays 1 by 1, so the file has 35
// bytes whatever size it claims.
std::string Gif(int width, int height) {
  return "GIF89a" + Pack(2, {width, height}) + "\x80\0\0\xFF\xFF\xFF\0\0\0,"s +
         Pack(2, {0, 0, 1, 1}) + "\0\2\2\x44\1\0;"s;
}

/// Big-endian numbers of two bytes each.
std::string PackHigh(std::initializer_list<int> numbers) {
  std::string bytes;
  for (const int number : numbers)
    bytes += {static_cast<char>(number >> 8), static_cast<char>(number)};
  return bytes;
}

/// A colour JPEG, grey all over, that takes two bits for each block of 8 by 8 pixels: with one code
/// in each table, every block says "no change" and "nothing more".
std::string GreyJpeg(int width, int height) {
  const std::string one_code = "\1"s + std::string(15, '\0') + '\0';
  // Sizes round up to whole blocks for each of three components: 6,000 by 6,000 gives 750 * 750 *
  // 3 = 1,687,500 blocks, which at two bits each take 421,875 zero bytes.
  const std::int64_t blocks = std::int64_t{(width + 7) / 8} * ((height + 7) / 8) * 3;
  // Segment lengths count their own two bytes: 67 is 2 + 1 + 64, and 20 is 2 + 1 + the 17 bytes of
  // one_code. JPEG puts the height before the width.
  return "\xFF\xD8\xFF\xDB"s + PackHigh({67}) + '\0' + std::string(64, '\1') + "\xFF\xC0" +
         PackHigh({17}) + '\x08' + PackHigh({height, width}) + "\3\1\x11\0\2\x11\0\3\x11\0"s +
         "\xFF\xC4" + PackHigh({20}) + '\0' + one_code + "\xFF\xC4" + PackHigh({20}) + '\x10' +
         one_code + "\xFF\xDA" + PackHigh({12}) + "\3\1\0\2\0\3\0\0\x3F\0"s +
         std::string((2 * blocks + 7) / 8, '\0') + "\xFF\xD9";
}

// The default size is that of the image in Encode, so the two must change together.
struct Sample {
  std::string Bytes;
  std::string_view Extension;
  int Width = 24;
  int Height = 16;
};

// The last two entries are an inch wide and half an inch high, given as 1440 by 720 at 1440 to the
// inch and as 2540 by 1270 hundredths of a millimetre, hence 96 by 48 pixels.
std::vector<Sample> Samples() {
  const std::string wmf = Pack(2, {1, 9, 0x300, 17, 0, 0, 5, 0, 0, 5, 0, 0x20C, 16, 24, 3, 0, 0});
  return {
      {Encode("png"), "png"},
      {Encode("bmp"), "bmp"},
      {Encode("jpeg"), "jpeg"},
      {Encode("tiff"), "tiff"},
      {Encode("ico"), "ico"},
      {Gif(1, 1), "gif", 1, 1},
      {wmf, "wmf"},
      {Pack(2, {0xCDD7, 0x9AC6, 0, 0, 0, 1440, 720, 1440, 0, 0, 0}) + wmf, "wmf", 96, 48},
      {Pack(4, {1, 88, 0, 0, 9, 9, 0, 0, 2540, 1270}) + " EMF" + Pack(4, {0x10000, 108}) +
           std::string(56, '\0'),
       "emf", 96, 48},
  };
}

TEST(Picture, LoadsEachTypeAndRefusesItsFirstHalf) {
  for (const auto& [bytes, extension, width, height] : Samples()) {
    SCOPED_TRACE(extension);
    const std::optional<TKXGraphicFM> picture = TKXGraphicFM::Load(bytes);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->Extension(), extension);
    EXPECT_EQ(picture->Bytes(), bytes);
    EXPECT_EQ(std::pair(picture->Width(), picture->Height()), std::pair(width, height));
    EXPECT_FALSE(TKXGraphicFM::Load(bytes.substr(0, bytes.size() / 2)));

    const std::optional<TKXGraphicFM> png = picture->ToPng();
    ASSERT_EQ(png.has_value(), picture->Type() != kxgtMetafile);
    if (!png) continue;
    EXPECT_EQ(png->MimeType(), "image/png");
    EXPECT_EQ(TBitmap(*png).Pixel(width - 1, height - 1), kWhite);
  }
}

TEST(Picture, TextIsNoPicture) {
  // The letters that open a BMP, GIF or TIFF file must not be enough to make a picture.
  for (const char* text : {"", "BM", "BMW sold more cars this year than in any year before it.",
                           "GIF89a is the name of a format, and this is only a sentence.", "II*"}) {
    EXPECT_EQ(GetGraphicType(text), std::nullopt) << text;
    EXPECT_EQ(GetGraphicType(EncodeUtf16(FromUtf8(text)).substr(2)), std::nullopt) << text;
  }
}

TEST(Picture, SizesAreLimited) {
  EXPECT_FALSE(TKXGraphicFM::Load(Gif(60'000, 60'000)));
  EXPECT_FALSE(TKXGraphicFM::Load(Gif(5'000, 5'000)));  // Too many for so short a file.
  EXPECT_TRUE(TKXGraphicFM::Load(Gif(500, 500)));
  EXPECT_FALSE(TKXGraphicFM::Load(Gif(0, 5)));
  EXPECT_TRUE(TBitmap(INT32_MAX, INT32_MAX).IsEmpty());
  EXPECT_TRUE(TBitmap(-1, -1).ToPicture().IsEmpty());
}

TEST(Picture, IsDrawnUpToTheLimitOfItsSize) {
  constexpr TAlphaColor kGrey = 0xFF808080;
  EXPECT_FALSE(TKXGraphicFM::Load(GreyJpeg(8'001, 8'000)));
  const std::optional<TKXGraphicFM> large = TKXGraphicFM::Load(GreyJpeg(6'000, 6'000));
  ASSERT_TRUE(large);
  EXPECT_EQ(TBitmap(*large).Pixel(5'999, 5'999), kGrey);  // Decoded whole, in 144 MB.
  TBitmap bitmap(40, 40, kWhite);
  bitmap.Paint([&](TCanvas& canvas) { canvas.DrawPicture(*large, {0, 0, 40, 40}); });
  EXPECT_EQ(bitmap.Pixel(20, 20), kGrey);

  EnsureGuiApplication();
  QBuffer pdf;
  pdf.open(QIODevice::WriteOnly);
  {
    // The block ends the painter and then the writer, so that the PDF is complete before its bytes
    // are searched.
    QPdfWriter writer(&pdf);
    QPainter painter(&writer);
    TCanvas(painter).DrawPicture(*large, {0, 0, 600, 300});
  }
  // The picture keeps its proportions and covers the longer side of the target: 6,000 by 6,000
  // drawn at 600 by 300 is stored at 600 by 600.
  EXPECT_TRUE(pdf.data().contains("/Width 600\n/Height 600"));
}

TEST(Picture, IsDecodedSmallerOnlyWhenPaintedFarSmaller) {
  struct Case {
    QSizeF painted;
    QSize decoded;
  };
  // The larger of the two ratios decides. At 250 by 125 it is 0.5, not small enough to reduce; 200
  // by 100 gives 0.4 and is reduced; 100 by 200 gives 0.8 because of its height. A side never
  // falls below 1, and a size that is not a number leaves the picture whole.
  const Case kCases[] = {
      {{250, 125}, {500, 250}}, {{200, 100}, {200, 100}}, {{100, 200}, {500, 250}},
      {{10, 1}, {10, 5}},       {{0.4, 0.1}, {1, 1}},     {{NAN, NAN}, {500, 250}},
  };
  const TKXGraphicFM picture = TKXGraphicFM::Load(Gif(500, 250)).value();
  for (const auto& [painted, decoded] : kCases) {
    EXPECT_EQ(PaintedPictureSize(picture, painted), decoded) << painted.width();
  }
}

TEST(Picture, DamageAnywhereIsSafeAndSilent) {
  for (const Sample& sample : Samples()) {
    testing::internal::CaptureStderr();
    for (std::size_t i = 0; i < sample.Bytes.size(); ++i) {
      std::string damaged = sample.Bytes;
      // Inverting all bits changes the byte whatever it was. The loop below also tries the file
      // cut off before this byte, from empty to one byte short.
      damaged[i] = static_cast<char>(~damaged[i]);
      for (const std::string& bytes : {damaged, sample.Bytes.substr(0, i)}) {
        if (const auto picture = TKXGraphicFM::Load(bytes)) TBitmap{*picture};
      }
    }
    EXPECT_EQ(testing::internal::GetCapturedStderr().substr(0, 300), "") << sample.Extension;
  }
}

}  // namespace
}  // namespace quillmark
