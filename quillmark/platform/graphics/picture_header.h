#pragma once

#include "quillmark/platform/graphics/picture.h"

namespace quillmark {

/// The "placeable" header that begins a WMF file, but not a WMF inside a document.
inline constexpr std::string_view kPlaceableSignature = "\xD7\xCD\xC6\x9A";
inline constexpr int kPlaceableHeaderSize = 22;

struct TPictureSize {
  std::int64_t Width = 0;
  std::int64_t Height = 0;
};

/// The size that a picture of that type declares, found without decoding it. It is 0 by 0 when the
/// structure of the file is damaged or cut short.
TPictureSize ReadPictureSize(std::string_view bytes, TKXGraphicType type);

/// Whether a metafile is EMF rather than WMF.
bool IsEnhancedMetafile(std::string_view bytes);

}  // namespace quillmark
