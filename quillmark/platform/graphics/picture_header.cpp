/*
 * Recognizes a picture's format from its bytes and finds its declared size without decoding it.
 * Both tasks read through TFields, which joins bytes in the file's own order and gives zeros past
 * the end, so offsets taken from the file can be followed with few further checks. The size
 * readers also follow the structure far enough to notice missing data, and then return 0 by 0.
 * ReadPictureSize goes by the type it is given and does not test the bytes against it, so the type
 * has to be settled first, as GetGraphicType does.
 */
#include "quillmark/platform/graphics/picture_header.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "quillmark/platform/graphics/geometry.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark {
namespace {

using namespace std::string_view_literals;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1A\n";
constexpr int kBitmapFileHeaderSize = 14;
constexpr int kBitmapCoreHeaderSize = 12;
constexpr int kIconHeaderSize = 6;
constexpr int kIconEntrySize = 16;
constexpr int kWmfHeaderSize = 18;

/// Numbers at offsets of a file. Beyond its end there are zeros.
struct TFields {
  std::string_view Bytes;
  bool BigEndian = false;

  // Offsets and lengths come from 32-bit fields, so their 64-bit sum cannot wrap around and seem
  // to fit.
  bool Holds(std::int64_t at, std::int64_t length) const {
    return at + length <= std::ssize(Bytes);
  }
  bool Matches(std::int64_t at, std::string_view text) const {
    // The check comes first because `substr` throws when it starts beyond the end.
    return Holds(at, 0) && Bytes.substr(at).starts_with(text);
  }
  std::int64_t U8(std::int64_t at) const {
    // Without the cast, a byte such as 0xFF could become -1 where `char` is signed.
    return Holds(at, 1) ? static_cast<unsigned char>(Bytes[at]) : 0;
  }
  // The bytes 01 02 give 258 in big-endian order and 513 in little-endian order.
  std::int64_t U16(std::int64_t at) const { return Join(U8(at), U8(at + 1), 8); }
  std::int64_t U32(std::int64_t at) const { return Join(U16(at), U16(at + 2), 16); }
  std::int64_t S16(std::int64_t at) const { return static_cast<std::int16_t>(U16(at)); }
  std::int64_t S32(std::int64_t at) const { return static_cast<std::int32_t>(U32(at)); }

  std::int64_t Join(std::int64_t first, std::int64_t second, int bits) const {
    return BigEndian ? first << bits | second : second << bits | first;
  }
};

bool IsOneOf(std::int64_t value, std::initializer_list<int> values) {
  return std::ranges::find(values, value) != values.end();
}

TPictureSize ToPixels(std::int64_t width, std::int64_t height, std::int64_t units_per_inch) {
  if (width == 0 || height == 0 || units_per_inch == 0) return {};
  const auto convert = [&](std::int64_t units) {
    // The sign is dropped because a metafile's frame may run from right to left or from bottom to
    // top.
    const std::int64_t scaled = std::abs(units) * kStandardPixelsPerInch;
    // Rounds to the nearest pixel, but never down to 0, which would read as a damaged file. With
    // 2540 units per inch, a scaled 3810 gives (3810 + 1270) / 2540 = 2.
    return std::max<std::int64_t>((scaled + units_per_inch / 2) / units_per_inch, 1);
  };
  return {convert(width), convert(height)};
}

bool IsBitmap(TFields file) {
  // Plain text can begin with these two letters too, so the size of the second header must also be
  // a known one.
  return file.Matches(0, "BM") && IsOneOf(file.U32(kBitmapFileHeaderSize),
                                          {kBitmapCoreHeaderSize, 40, 52, 56, 64, 108, 124});
}

TPictureSize BitmapSize(TFields file) {
  constexpr int kRle8 = 1, kRle4 = 2;
  const bool is_core = file.U32(kBitmapFileHeaderSize) == kBitmapCoreHeaderSize;
  // The older header has unsigned 16-bit sides. In the others a negative height only means that
  // the rows run from top to bottom.
  const TPictureSize size = is_core ? TPictureSize{file.U16(18), file.U16(20)}
                                    : TPictureSize{file.S32(18), std::abs(file.S32(22))};
  const std::int64_t depth = file.U16(is_core ? 24 : 28);
  const std::int64_t pixels_at = file.U32(10);
  if (size.Width <= 0 || !IsOneOf(depth, {1, 4, 8, 16, 24, 32})) return {};
  // Run-length coding gives rows no fixed length, so only the declared amount of data can be
  // checked, taken as at least one byte. The core header has no compression field to ask.
  if (!is_core && IsOneOf(file.U32(30), {kRle8, kRle4})) {
    return file.Holds(pixels_at, std::max<std::int64_t>(file.U32(34), 1)) ? size : TPictureSize{};
  }
  // Rows are padded to whole groups of 4 bytes: 10 pixels of 24 bits make 240 bits, and (240 + 31)
  // / 32 * 4 = 32 bytes.
  const std::int64_t row_bytes = (size.Width * depth + 31) / 32 * 4;
  // Counts the rows that are there instead of multiplying by the declared height, a product that
  // could overflow 64 bits.
  const std::int64_t rows = (std::ssize(file.Bytes) - pixels_at) / row_bytes;
  return rows >= size.Height ? size : TPictureSize{};
}

bool IsIcon(TFields file) {
  const std::int64_t count = file.U16(4);
  const std::int64_t first_image_at = file.U32(kIconHeaderSize + 12);
  // The suffix keeps the zero bytes in the literal; without it the text would be empty and match
  // everything. The images must also start after the directory: with 2 entries, not before 6 + 2 *
  // 16 = 38.
  return file.Matches(0, "\0\0\1\0"sv) && count > 0 && file.U16(kIconHeaderSize + 4) <= 1 &&
         first_image_at >= kIconHeaderSize + count * kIconEntrySize;
}

/// That of the largest image.
TPictureSize IconSize(TFields file) {
  // A side has one byte, in which 0 stands for 256.
  const auto side = [&](std::int64_t at) { return file.U8(at) == 0 ? 256 : file.U8(at); };
  TPictureSize largest;
  for (std::int64_t i = 0; i < file.U16(4); ++i) {
    const std::int64_t entry = kIconHeaderSize + i * kIconEntrySize;
    // One empty or cut image condemns the whole file, even if a larger one is complete.
    if (file.U32(entry + 8) == 0 || !file.Holds(file.U32(entry + 12), file.U32(entry + 8)))
      return {};
    const TPictureSize size{side(entry), side(entry + 1)};
    if (size.Width * size.Height > largest.Width * largest.Height) largest = size;
  }
  return largest;
}

std::uint32_t Crc32(std::string_view bytes) {
  static constexpr auto kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
      table[i] = i;
      // Handles the lowest bit first: shifts right, and mixes in the reversed polynomial if the
      // bit that fell out was 1.
      for (int bit = 0; bit < 8; ++bit) table[i] = table[i] >> 1 ^ (table[i] & 1) * 0xEDB88320;
    }
    return table;
  }();
  std::uint32_t crc = ~0U;
  for (const unsigned char byte : bytes) crc = kTable[(crc ^ byte) & 0xFF] ^ crc >> 8;
  return ~crc;
}

/// Checks the sums too: the decoder would print its complaint about one to standard error.
TPictureSize PngSize(TFields file) {
  constexpr int kChunkOverhead = 12;
  constexpr int kAncillaryBit = 0x20;
  if (!file.Matches(12, "IHDR")) return {};
  bool has_pixels = false;
  // The first chunk follows the signature. A header chunk with 13 bytes of data at 8 leads to the
  // next at 8 + 12 + 13 = 33. Every step moves on by at least 12, so a file without an end chunk
  // runs into the check below.
  for (std::int64_t at = kPngSignature.size();; at += kChunkOverhead + file.U32(at)) {
    const std::int64_t length = file.U32(at);
    // Must precede the calls of `substr`. The overhead is the length, the type and the sum, 4
    // bytes each.
    if (!file.Holds(at, kChunkOverhead + length)) return {};
    if (!std::ranges::all_of(file.Bytes.substr(at + 4, 4), IsAsciiLetter)) return {};
    // A lowercase first letter marks a chunk that the picture can do without, so its sum is not
    // checked.
    if (file.U8(at + 4) & kAncillaryBit) continue;
    // The sum covers the type and the data, but not the length.
    if (Crc32(file.Bytes.substr(at + 4, 4 + length)) != file.U32(at + 8 + length)) return {};
    has_pixels = has_pixels || file.Matches(at + 4, "IDAT");
    if (file.Matches(at + 4, "IEND")) break;
  }
  return has_pixels ? TPictureSize{file.U32(16), file.U32(20)} : TPictureSize{};
}

TPictureSize JpegSize(TFields file) {
  constexpr int kMarkerPrefix = 0xFF, kStartOfScan = 0xDA;
  TPictureSize size;
  // Starts behind the two bytes of the opening marker.
  for (std::int64_t at = 2; file.Holds(at, 4);) {
    const std::int64_t marker = file.U8(at + 1);
    if (file.U8(at) != kMarkerPrefix || IsOneOf(marker, {0, kMarkerPrefix})) {
      ++at;  // Padding.
      continue;
    }
    if (marker == kStartOfScan) {
      // Searching from the scan on passes over the end marker of a thumbnail embedded in an
      // earlier segment.
      return file.Bytes.find("\xFF\xD9", at) == file.Bytes.npos ? TPictureSize{} : size;
    }
    // Markers C0 to CF start a frame, except three that hold tables or are reserved.
    const bool starts_frame = (marker & 0xF0) == 0xC0 && !IsOneOf(marker, {0xC4, 0xC8, 0xCC});
    // The height comes before the width.
    if (starts_frame) size = {file.U16(at + 7), file.U16(at + 5)};
    // The length counts its own two bytes but not the marker's. Even a length of 0 moves on by 2,
    // so the loop ends.
    at += 2 + file.U16(at + 2);
  }
  return {};
}

std::int64_t SkipGifPalette(TFields file, std::int64_t flags_at, std::int64_t palette_at) {
  const std::int64_t flags = file.U8(flags_at);
  // The low three bits give the number of colors, of 3 bytes each: 0 means 2 colors or 6 bytes, 7
  // means 256 colors or 768 bytes.
  return palette_at + (flags & 0x80 ? 3 * (2 << (flags & 7)) : 0);
}

std::int64_t SkipGifData(TFields file, std::int64_t at) {
  while (file.U8(at) != 0) at += 1 + file.U8(at);
  // In a file cut short, the zero read past the end stops the loop, and the result lies beyond the
  // end, which GifSize notices.
  return at + 1;
}

bool IsGif(TFields file) {
  // Text has no zero bytes; a GIF ends each of its blocks with one.
  return (file.Matches(0, "GIF87a") || file.Matches(0, "GIF89a")) &&
         file.Bytes.find('\0') != file.Bytes.npos;
}

/// Only the first frame is drawn, so only that must be complete.
TPictureSize GifSize(TFields file) {
  std::int64_t at = SkipGifPalette(file, 10, 13);
  while (file.Matches(at, "!")) at = SkipGifData(file, at + 2);
  if (!file.Matches(at, ",")) return {};
  // The image descriptor takes 10 bytes with its flags in the last; one byte with the code size
  // stands between the palette and the data.
  const std::int64_t end = SkipGifData(file, SkipGifPalette(file, at + 9, at + 10) + 1);
  return file.Holds(end, 0) ? TPictureSize{file.U16(6), file.U16(8)} : TPictureSize{};
}

/// The last number of the first directory's field with one of those tags; 0 when there is none.
std::int64_t LastTiffValue(TFields file, std::initializer_list<int> tags) {
  constexpr int kEntrySize = 12, kShortType = 3;
  const std::int64_t directory = file.U32(4);
  if (!file.Holds(directory + 2, file.U16(directory) * kEntrySize)) return 0;
  for (std::int64_t i = 0; i < file.U16(directory); ++i) {
    const std::int64_t entry = directory + 2 + i * kEntrySize;
    const std::int64_t count = file.U32(entry + 4);
    if (count == 0 || !IsOneOf(file.U16(entry), tags)) continue;
    const int width = file.U16(entry + 2) == kShortType ? 2 : 4;
    // Values that fit into 4 bytes stand in the entry itself, otherwise their offset does: two
    // short numbers are inside, three are elsewhere.
    const std::int64_t first = count * width <= 4 ? entry + 8 : file.U32(entry + 8);
    if (!file.Holds(first, count * width)) break;
    const std::int64_t last = first + (count - 1) * width;
    return width == 2 ? file.U16(last) : file.U32(last);
  }
  return 0;
}

TPictureSize TiffSize(TFields file) {
  constexpr int kWidth = 256, kHeight = 257;
  constexpr int kStripOffsets = 273, kStripLengths = 279, kTileOffsets = 324, kTileLengths = 325;
  // The last strip or tile stands for all of them: if it lies within the file, the file is taken
  // as complete.
  const std::int64_t offset = LastTiffValue(file, {kStripOffsets, kTileOffsets});
  const std::int64_t length = LastTiffValue(file, {kStripLengths, kTileLengths});
  if (offset == 0 || !file.Holds(offset, length)) return {};
  return {LastTiffValue(file, {kWidth}), LastTiffValue(file, {kHeight})};
}

TPictureSize EmfSize(TFields file) {
  constexpr int kHeaderSize = 88, kUnitsPerInch = 2540;
  // The header declares the length of the whole file; a smaller number than the header itself is
  // not believed.
  if (!file.Holds(0, std::max<std::int64_t>(file.U32(48), kHeaderSize))) return {};
  // The frame is in hundredths of a millimeter, so 2540 units make an inch.
  return ToPixels(file.S32(32) - file.S32(24), file.S32(36) - file.S32(28), kUnitsPerInch);
}

bool IsWmfHeaderAt(TFields file, std::int64_t at) {
  // This header has no signature, so three fields must agree. Its size is counted in 16-bit words,
  // 9 for 18 bytes.
  return IsOneOf(file.U16(at), {1, 2}) && file.U16(at + 2) == kWmfHeaderSize / 2 &&
         IsOneOf(file.U16(at + 4), {0x100, 0x300});
}

/// Without a placeable header, the extent of the window is taken for pixels.
TPictureSize WmfSize(TFields file) {
  constexpr int kSetWindowExtent = 0x20C, kEndOfFile = 0, kRecordHeaderSize = 6;
  const bool is_placeable = file.Matches(0, kPlaceableSignature);
  TPictureSize size;
  if (is_placeable) {
    size = ToPixels(file.S16(10) - file.S16(6), file.S16(12) - file.S16(8), file.U16(14));
  }
  // Record sizes are in 16-bit words, hence the doubling. A size of 0 must stop the loop, or it
  // would stay at the same record forever.
  for (std::int64_t at = (is_placeable ? kPlaceableHeaderSize : 0) + kWmfHeaderSize;
       file.Holds(at, kRecordHeaderSize) && file.U32(at) > 0; at += 2 * file.U32(at)) {
    // Only a file that reaches its end record yields a size.
    if (file.U16(at + 4) == kEndOfFile) return size;
    if (file.U16(at + 4) == kSetWindowExtent && size.Width == 0) {
      // The record stores its arguments in reverse, the height before the width, and either may be
      // negative.
      size = {std::abs(file.S16(at + 8)), std::abs(file.S16(at + 6))};
    }
  }
  return {};
}

bool IsWmf(TFields file) {
  return IsWmfHeaderAt(file, file.Matches(0, kPlaceableSignature) ? kPlaceableHeaderSize : 0);
}

}  // namespace

bool IsEnhancedMetafile(std::string_view bytes) {
  const TFields file{bytes};
  return file.U32(0) == 1 && file.Matches(40, " EMF");
}

std::optional<TKXGraphicType> GetGraphicType(std::string_view bytes) {
  if (bytes.starts_with(kPngSignature)) return kxgtPng;
  if (bytes.starts_with("\xFF\xD8\xFF")) return kxgtJpeg;
  // Both signatures contain a zero byte, at which a plain literal would end, so that text starting
  // with "MM" would pass for a TIFF.
  if (bytes.starts_with("II*\0"sv) || bytes.starts_with("MM\0*"sv)) return kxgtTiff;
  if (IsGif({bytes})) return kxgtGif;
  if (IsBitmap({bytes})) return kxgtBitmap;
  if (IsIcon({bytes})) return kxgtIcon;
  if (IsEnhancedMetafile(bytes) || IsWmf({bytes})) return kxgtMetafile;
  return std::nullopt;
}

TPictureSize ReadPictureSize(std::string_view bytes, TKXGraphicType type) {
  switch (type) {
    case kxgtBitmap:
      return BitmapSize({bytes});
    case kxgtIcon:
      return IconSize({bytes});
    case kxgtMetafile:
      return IsEnhancedMetafile(bytes) ? EmfSize({bytes}) : WmfSize({bytes});
    case kxgtJpeg:
      return JpegSize({.Bytes = bytes, .BigEndian = true});
    case kxgtPng:
      return PngSize({.Bytes = bytes, .BigEndian = true});
    case kxgtGif:
      return GifSize({bytes});
    case kxgtTiff:
      // The first letter tells the byte order: "MM" is big-endian, "II" little-endian.
      return TiffSize({.Bytes = bytes, .BigEndian = bytes.starts_with('M')});
  }
  return {};
}

}  // namespace quillmark
