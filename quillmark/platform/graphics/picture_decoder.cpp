#include "quillmark/platform/graphics/picture_decoder.h"

#include <mutex>

#include <QBuffer>
#include <QImageReader>
#include <QLibrary>

#include "quillmark/platform/graphics/gui_application.h"
#include "quillmark/platform/graphics/quiet_qt.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/scope_exit.h"

namespace quillmark {
namespace {

void JumpToSize(QImageReader& reader, QSize size) {
  for (int i = 0; i < reader.imageCount(); ++i) {
    if (reader.jumpToImage(i) && reader.size() == size) return;
  }
  reader.jumpToImage(0);
}

/// The library behind Qt's TIFF plug-in prints to standard error, even about a scanner's private
/// tags, unless its own handlers are taken away. Where it has another version, it has its say.
QImage ReadTiffQuietly(QImageReader& reader) {
  constexpr int kVersion = 6;
  using TSetHandler = QFunctionPointer (*)(QFunctionPointer);
  const auto find = [](const char* name) {
    return reinterpret_cast<TSetHandler>(QLibrary::resolve("tiff", kVersion, name));
  };
  static const TSetHandler set_warning_handler = find("TIFFSetWarningHandler");
  static const TSetHandler set_error_handler = find("TIFFSetErrorHandler");
  if (!set_warning_handler || !set_error_handler) return reader.read();

  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  const TScopeExit restore(
      [warning = set_warning_handler(nullptr), error = set_error_handler(nullptr)] {
        set_warning_handler(warning);
        set_error_handler(error);
      });
  return reader.read();
}

std::int64_t PixelsOf(const TKXGraphicFM& picture) {
  return std::int64_t{picture.Width()} * picture.Height();
}

}  // namespace

QImage DecodePicture(const TKXGraphicFM& picture) {
  if (picture.IsEmpty() || picture.Type() == kxgtMetafile) return {};
  const TImageWork work;
  const TQuietQt quiet;
  QByteArray bytes = QByteArray::fromRawData(picture.Bytes().data(), std::ssize(picture.Bytes()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, QByteArray::fromStdString(std::string(picture.Extension())));
  reader.setAutoDetectImageFormat(false);
  if (picture.Type() == kxgtIcon) JumpToSize(reader, {picture.Width(), picture.Height()});
  return picture.Type() == kxgtTiff ? ReadTiffQuietly(reader) : reader.read();
}

const QImage& TDecodedPictures::Get(const TKXGraphicFM& picture) {
  if (const auto found = by_bytes_.find(picture.Bytes()); found != by_bytes_.end()) {
    entries_.splice(entries_.begin(), entries_, found->second);
    return entries_.front().Image;
  }
  while (!entries_.empty() && (entries_.size() >= kMaxCachedPictures ||
                               pixels_ + PixelsOf(picture) > kMaxCachedPicturePixels)) {
    DropOldest();
  }
  entries_.push_front({picture, DecodePicture(picture)});
  by_bytes_.emplace(picture.Bytes(), entries_.begin());
  pixels_ += PixelsOf(picture);
  return entries_.front().Image;
}

void TDecodedPictures::DropOldest() {
  pixels_ -= PixelsOf(entries_.back().Picture);
  by_bytes_.erase(entries_.back().Picture.Bytes());
  entries_.pop_back();
}

}  // namespace quillmark
