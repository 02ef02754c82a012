#pragma once

#include <list>
#include <unordered_map>

#include <QImage>

#include "quillmark/platform/graphics/picture.h"

namespace quillmark {

/// Null for a metafile or damaged data. Of an icon it takes the largest image.
QImage DecodePicture(const TKXGraphicFM& picture);

/// The pictures that were drawn last, decoded. Equal bytes give the same `QImage`, which is what
/// makes Qt embed a picture in a PDF only once.
class TDecodedPictures {
 public:
  /// The reference is good until the next call.
  const QImage& Get(const TKXGraphicFM& picture);

 private:
  struct Entry {
    TKXGraphicFM Picture;
    QImage Image;
  };

  void DropOldest();

  std::list<Entry> entries_;  // The latest first.
  std::unordered_map<std::string_view, std::list<Entry>::iterator> by_bytes_;
  std::int64_t pixels_ = 0;
};

}  // namespace quillmark
