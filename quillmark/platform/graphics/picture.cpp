/*
 * Admits picture bytes in steps: their type is found first, then their size, which must pass two
 * limits. What passes is kept unchanged in a shared buffer, and the names of its format are
 * derived from that when asked for. Converting another format to PNG goes through a bitmap
 * instead.
 */
#include "quillmark/platform/graphics/picture.h"

#include "quillmark/platform/graphics/bitmap.h"
#include "quillmark/platform/graphics/picture_header.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {
namespace {

struct TFileKind {
  std::string_view Extension;
  std::string_view MimeType;
};

TFileKind FileKindOf(const TKXGraphicFM& picture) {
  // In the order of TKXGraphicType.
  static constexpr TFileKind kKinds[] = {
      {"bmp", "image/bmp"}, {"ico", "image/x-icon"}, {"wmf", "image/x-wmf"}, {"jpeg", "image/jpeg"},
      {"png", "image/png"}, {"gif", "image/gif"},    {"tiff", "image/tiff"}};
  // Both metafile formats share one type, whose table entry is WMF, so EMF has to be told apart by
  // its bytes first.
  if (IsEnhancedMetafile(picture.Bytes())) return {"emf", "image/x-emf"};
  return kKinds[picture.Type()];
}

/// A few bytes of GIF can claim a vast, blank screen. Metafiles are never decoded.
bool HasTooManyPixelsPerByte(std::string_view bytes, TKXGraphicType type, std::int64_t pixels) {
  return type != kxgtMetafile && pixels > kMaxPixelsPerByte * std::ssize(bytes);
}

}  // namespace

std::optional<TKXGraphicFM> TKXGraphicFM::Load(std::string bytes) {
  const std::optional<TKXGraphicType> type = GetGraphicType(bytes);
  if (!type) return std::nullopt;
  const auto [width, height] = ReadPictureSize(bytes, *type);
  if (!IsAllowedPictureSize(width, height)) return std::nullopt;
  // The check above bounds the product, so it cannot overflow here.
  if (HasTooManyPixelsPerByte(bytes, *type, width * height)) return std::nullopt;

  TKXGraphicFM picture;
  picture.bytes_ = std::make_shared<const std::string>(std::move(bytes));
  picture.type_ = *type;
  picture.width_ = static_cast<int>(width);
  picture.height_ = static_cast<int>(height);
  return picture;
}

std::string_view TKXGraphicFM::Extension() const { return FileKindOf(*this).Extension; }

std::string_view TKXGraphicFM::MimeType() const { return FileKindOf(*this).MimeType; }

std::optional<TKXGraphicFM> TKXGraphicFM::ToPng() const {
  // A PNG is returned as it is, sharing its bytes. A default picture has the PNG type too, and the
  // next line turns it into nothing.
  TKXGraphicFM png = type_ == kxgtPng ? *this : TBitmap(*this).ToPicture();
  if (png.IsEmpty()) return std::nullopt;
  return png;
}

bool IsAllowedPictureSize(std::int64_t width, std::int64_t height) {
  // Dividing keeps huge sizes from overflowing, and the height is known to be positive by then.
  // Rounding down loses nothing: with a limit of 100 and a height of 30, the quotient 3 admits 90
  // pixels and refuses 120.
  return width > 0 && height > 0 && width <= kMaxPicturePixels / height;
}

bool IsTooLargePicture(std::string_view bytes) {
  const std::optional<TKXGraphicType> type = GetGraphicType(bytes);
  if (!type) return false;
  const auto [width, height] = ReadPictureSize(bytes, *type);
  // `Load` refuses these as well, but not for being too large.
  if (width <= 0 || height <= 0) return false;
  return !IsAllowedPictureSize(width, height) ||
         HasTooManyPixelsPerByte(bytes, *type, width * height);
}

}  // namespace quillmark
