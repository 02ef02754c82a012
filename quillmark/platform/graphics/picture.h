#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "quillmark/platform/runtime/object.h"

namespace quillmark {

enum TKXGraphicType : std::uint8_t {
  kxgtBitmap,
  kxgtIcon,
  kxgtMetafile,
  kxgtJpeg,
  kxgtPng,
  kxgtGif,
  kxgtTiff,
};

/// The type that the first bytes announce, if any.
std::optional<TKXGraphicType> GetGraphicType(std::string_view bytes);

/// Whether a size is positive and within `kMaxPicturePixels`.
bool IsAllowedPictureSize(std::int64_t width, std::int64_t height);

/// Whether the bytes are a picture that `TKXGraphicFM::Load` refuses for its size alone.
bool IsTooLargePicture(std::string_view bytes);

/// A picture as its file holds it. It never changes and is decoded only to be drawn; copies share
/// the bytes. A default one is empty, 0 by 0.
class TKXGraphicFM final : public TObject {
 public:
  TKXGraphicFM() = default;

  /// Nothing when the bytes are no picture, are damaged, or are larger than the limits allow.
  static std::optional<TKXGraphicFM> Load(std::string bytes);

  bool IsEmpty() const { return bytes_ == nullptr; }
  TKXGraphicType Type() const { return type_; }
  /// In standard pixels.
  int Width() const { return width_; }
  int Height() const { return height_; }
  /// Copies of a picture return the same address, so it serves as a cheap identity.
  std::string_view Bytes() const { return bytes_ ? std::string_view(*bytes_) : std::string_view(); }

  /// "png", "jpeg", "emf", ...
  std::string_view Extension() const;
  /// "image/png", ...
  std::string_view MimeType() const;

  /// The same picture as PNG; nothing for a metafile.
  std::optional<TKXGraphicFM> ToPng() const;

 private:
  std::shared_ptr<const std::string> bytes_;
  TKXGraphicType type_ = kxgtPng;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace quillmark
