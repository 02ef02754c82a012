#pragma once

#include <list>
#include <unordered_map>

#include <QImage>

#include "quillmark/platform/graphics/picture.h"

namespace quillmark {

/// Null for a metafile or damaged data. Of an icon it takes the largest image. A valid `size` that
/// is smaller than the picture's own is the size to decode it to.
QImage DecodePicture(const TKXGraphicFM& picture, QSize size = {});

/// The size to decode a picture to that is painted over `painted` device pixels: its own, unless it
/// has more than twice as many pixels as that along each side. Then, in its own proportions, as few
/// as cover what is painted, which saves memory and keeps it as sharp as the device shows it.
QSize PaintedPictureSize(const TKXGraphicFM& picture, QSizeF painted);

/// The pictures that were drawn last, decoded. Equal bytes at an equal size give the same `QImage`,
/// which is what makes Qt embed a picture in a PDF only once.
class TDecodedPictures {
 public:
  /// Decoded at `size`, as `DecodePicture` does. The reference is good until the next call.
  const QImage& Get(const TKXGraphicFM& picture, QSize size);

 private:
  struct Key {
    std::string_view Bytes;
    QSize Size;

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
  };
  struct Entry {
    TKXGraphicFM Picture;
    QImage Image;
    QSize Size;  // That asked for.
  };

  void DropOldest();

  std::list<Entry> entries_;  // The latest first.
  std::unordered_map<Key, std::list<Entry>::iterator, KeyHash> by_key_;
  std::int64_t pixels_ = 0;
};

}  // namespace quillmark
