/*
 * Turns picture files into images no larger than their use needs, and keeps the latest ones. A
 * caller can get a size from `PaintedPictureSize` and pass it to the cache, which calls
 * `DecodePicture` only when it has no entry for those bytes at that size. Decoding changes
 * settings that the whole process shares, so these are guarded by mutexes and put back afterwards.
 * The cache takes no lock of its own.
 */
#include "quillmark/platform/graphics/picture_decoder.h"

#include <cmath>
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

// Selects the image of an icon file whose size was recorded for the picture. If none matches, the
// search has moved the reader on, so it goes back to the first.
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
  // The handlers belong to the whole library. Without the lock, a second thread could save the
  // null handlers of the first as the originals and later restore those.
  const std::scoped_lock lock(mutex);
  // Each setter returns the handler it replaces, so the captures silence the library and remember
  // the old handlers in one step. They return after the read below, before the lock is released.
  const TScopeExit restore(
      [warning = set_warning_handler(nullptr), error = set_error_handler(nullptr)] {
        set_warning_handler(warning);
        set_error_handler(error);
      });
  return reader.read();
}

/// Qt's readers refuse to allocate more than a limit that the whole process shares, 128 MB by
/// default, which is less than a picture within `kMaxPicturePixels` may need. While any of ours
/// decodes, the limit fits such a picture at 8 bytes a pixel, the most that Qt decodes an ordinary
/// picture to; then the host's limit returns.
class [[nodiscard]] TDecodingAllowance {
 public:
  TDecodingAllowance() {
    const std::scoped_lock lock(mutex);
    // Only the first of several overlapping decodes reads the host's limit; a later one would
    // mistake the raised limit for it.
    if (decoding++ > 0) return;
    hosts_limit = QImageReader::allocationLimit();
    // Zero means no limit to Qt, so it must not be replaced by a lower one.
    if (hosts_limit != 0 && hosts_limit < kMegabytes) QImageReader::setAllocationLimit(kMegabytes);
  }
  TDecodingAllowance(const TDecodingAllowance&) = delete;
  TDecodingAllowance& operator=(const TDecodingAllowance&) = delete;
  ~TDecodingAllowance() {
    const std::scoped_lock lock(mutex);
    if (--decoding == 0) QImageReader::setAllocationLimit(hosts_limit);
  }

 private:
  static constexpr int kBytesPerPixel = 8;
  // The shift rounds down to whole megabytes and the 1 makes up for it: a million pixels take
  // 8,000,000 bytes, which gives 7 + 1 = 8.
  static constexpr int kMegabytes =
      static_cast<int>((kMaxPicturePixels * kBytesPerPixel >> 20) + 1);

  static inline std::mutex mutex;
  static inline int decoding = 0;
  static inline int hosts_limit = 0;
};

std::int64_t PixelsOf(QSize size) { return std::int64_t{size.width()} * size.height(); }

}  // namespace

QImage DecodePicture(const TKXGraphicFM& picture, QSize size) {
  if (picture.IsEmpty() || picture.Type() == kxgtMetafile) return {};
  const TImageWork work;
  const TQuietQt quiet;
  const TDecodingAllowance allowance;
  // This borrows the bytes without copying them, so the picture must outlive the reader.
  QByteArray bytes = QByteArray::fromRawData(picture.Bytes().data(), std::ssize(picture.Bytes()));
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, QByteArray::fromStdString(std::string(picture.Extension())));
  reader.setAutoDetectImageFormat(false);
  const QSize own_size(picture.Width(), picture.Height());
  if (picture.Type() == kxgtIcon) JumpToSize(reader, own_size);
  // Decoding only ever shrinks: unless both sides are smaller, the picture keeps its own size.
  if (size.isValid() && size.width() < own_size.width() && size.height() < own_size.height()) {
    reader.setScaledSize(size);
  }
  return picture.Type() == kxgtTiff ? ReadTiffQuietly(reader) : reader.read();
}

QSize PaintedPictureSize(const TKXGraphicFM& picture, QSizeF painted) {
  const QSize own_size(picture.Width(), picture.Height());
  if (own_size.isEmpty()) return own_size;
  // The larger ratio makes the result cover the painted area on both sides: 4000 by 3000 painted
  // over 1000 by 600 has ratios 0.25 and 0.2, and is decoded at 1000 by 750.
  const double scale =
      std::max(painted.width() / own_size.width(), painted.height() / own_size.height());
  // Written as a negation so that a scale that is not a number also gives the picture's own size.
  if (!(scale < 0.5)) return own_size;
  const auto side = [&](int pixels) {
    return std::max(1, static_cast<int>(std::ceil(pixels * scale)));
  };
  return {side(own_size.width()), side(own_size.height())};
}

std::size_t TDecodedPictures::KeyHash::operator()(const Key& key) const {
  // The hash and the comparison use the contents, not the address, so a file loaded twice shares
  // one entry.
  return std::hash<std::string_view>()(key.Bytes) ^ qHash(key.Size);
}

const QImage& TDecodedPictures::Get(const TKXGraphicFM& picture, QSize size) {
  if (const auto found = by_key_.find({picture.Bytes(), size}); found != by_key_.end()) {
    // Splicing moves the entry without invalidating the iterators held in `by_key_`.
    entries_.splice(entries_.begin(), entries_, found->second);
    return entries_.front().Image;
  }
  // Room is made before decoding. The loop ends once the cache is empty, so a picture beyond the
  // pixel limit is still kept, alone.
  while (!entries_.empty() && (entries_.size() >= kMaxCachedPictures ||
                               pixels_ + PixelsOf(size) > kMaxCachedPicturePixels)) {
    DropOldest();
  }
  // The entry's copy of the picture keeps alive the bytes that the key only views. A failed decode
  // is stored too, as a null image, and is not tried again while it stays here.
  entries_.push_front({picture, DecodePicture(picture, size), size});
  pixels_ += PixelsOf(size);
  by_key_.emplace(Key{picture.Bytes(), size}, entries_.begin());
  return entries_.front().Image;
}

void TDecodedPictures::DropOldest() {
  const Entry& oldest = entries_.back();
  pixels_ -= PixelsOf(oldest.Size);
  // The key has to go first, since removing the entry may free the bytes that it views.
  by_key_.erase({oldest.Picture.Bytes(), oldest.Size});
  entries_.pop_back();
}

}  // namespace quillmark
