/*
 * Holds a Qt image that starts as a filled area or a decoded picture, can be drawn on through a
 * canvas, and is read back by pixel or as PNG. A null image stands for the empty bitmap, for which
 * painting and saving do nothing.
 */
#include "quillmark/platform/graphics/bitmap.h"

#include <QBuffer>
#include <QPainter>

#include "quillmark/platform/graphics/canvas.h"
#include "quillmark/platform/graphics/gui_application.h"
#include "quillmark/platform/graphics/picture_decoder.h"
#include "quillmark/platform/graphics/quiet_qt.h"
#include "quillmark/platform/runtime/exceptions.h"

namespace quillmark {
namespace {

// About 96 dots per inch, as 3780 * 0.0254 = 96.01.
constexpr int kStandardDotsPerMeter = 3780;

/// Empty when the image is null.
std::string EncodePng(const QImage& image) {
  const TImageWork work;
  const TQuietQt quiet;
  QBuffer buffer;
  return image.save(&buffer, "png") ? buffer.data().toStdString() : std::string();
}

}  // namespace

struct TBitmap::Pixels {
  QImage Image;
};

TBitmap::TBitmap(int width, int height, TAlphaColor fill) : pixels_(std::make_unique<Pixels>()) {
  // The image stays null, which gives a width and height of 0.
  if (!IsAllowedPictureSize(width, height)) return;
  const TImageWork work;
  QImage& image = pixels_->Image;
  image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(kStandardDotsPerMeter);
  image.setDotsPerMeterY(kStandardDotsPerMeter);
  image.fill(QColor::fromRgba(fill));
}

TBitmap::TBitmap(const TKXGraphicFM& picture) : pixels_(std::make_unique<Pixels>()) {
  const TImageWork work;
  pixels_->Image = DecodePicture(picture).convertToFormat(QImage::Format_ARGB32);
}

// Defined here because `Pixels` has to be complete to be destroyed.
TBitmap::TBitmap(TBitmap&&) noexcept = default;
TBitmap& TBitmap::operator=(TBitmap&&) noexcept = default;
TBitmap::~TBitmap() = default;

// The pointer is null once the bitmap has been moved from.
int TBitmap::Width() const { return pixels_ ? pixels_->Image.width() : 0; }

int TBitmap::Height() const { return pixels_ ? pixels_->Image.height() : 0; }

TAlphaColor TBitmap::Pixel(int x, int y) const {
  CheckIndex(x, Width());
  CheckIndex(y, Height());
  return pixels_->Image.pixelColor(x, y).rgba();
}

void TBitmap::Paint(const std::function<void(TCanvas&)>& draw) {
  if (IsEmpty()) return;
  const TImageWork work;
  // Declared before the canvas that refers to it, so it is destroyed after it.
  QPainter painter(&pixels_->Image);
  TCanvas canvas(painter);
  draw(canvas);
}

TKXGraphicFM TBitmap::ToPicture() const {
  if (IsEmpty()) return {};
  return TKXGraphicFM::Load(EncodePng(pixels_->Image)).value_or(TKXGraphicFM());
}

void TBitmap::SaveToStream(TStream& stream) const {
  if (IsEmpty()) return;
  const std::string png = EncodePng(pixels_->Image);
  // Encoding is finished before the first write, so a failure leaves the stream untouched.
  if (png.empty()) throw EWriteError("The bitmap cannot be encoded as PNG");
  stream.Write(png);
}

}  // namespace quillmark
