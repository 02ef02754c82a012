/*
 * Writes a picture as a `\pict` group of hex digits, in a form that ReadPicture takes back. Write
 * first settles on a format that RTF can hold, then puts out the properties, the kind with its
 * sizes, and the data. Only the last conversion to PNG is kept between calls.
 */
#include "quillmark/platform/formats/rtf/rtf_picture_writer.h"

#include "quillmark/platform/formats/rtf/rtf_codes.h"
#include "quillmark/platform/formats/rtf/rtf_numbers.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/graphics/picture_header.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark::rtf {
namespace {

std::string_view KindCode(const TKXGraphicFM& picture) {
  if (picture.Type() == kxgtMetafile) {
    return IsEnhancedMetafile(picture.Bytes()) ? "\\emfblip" : "\\wmetafile8";
  }
  return picture.Type() == kxgtJpeg ? "\\jpegblip" : "\\pngblip";
}

// At least 1, as a goal of 0 would read as one that is not stated.
int FromPixels(double pixels, int units_per_inch) {
  return std::max(RoundToInt(pixels * units_per_inch / kStandardPixelsPerInch), 1);
}

}  // namespace

void TPictureWriter::Write(const TKXExportPicture& exported, std::u16string_view alt,
                           int line_twips, TAlphaColor line_color) {
  const TKXGraphicFM& picture = Embeddable(exported.Picture);
  // Also catches a failed conversion, and must come before the brace is opened.
  if (picture.IsEmpty()) return;

  out_ << "{\\pict";
  WriteProperties(alt, line_color == kNoColor ? 0 : line_twips, line_color);
  // `\picw` and `\pich` count in the picture's own units, the goals in twips: a metafile one inch
  // wide gets `\picw2540`.
  const int units = picture.Type() == kxgtMetafile ? kMetafileUnitsPerInch : kStandardPixelsPerInch;
  const auto goal = [](double pixels) {
    return std::min(FromPixels(pixels, kTwipsPerInch), kLongestTwips);
  };
  out_ << KindCode(picture) << "\\picw" << FromPixels(picture.Width(), units) << "\\pich"
       << FromPixels(picture.Height(), units) << "\\picwgoal" << goal(exported.Size.Width)
       << "\\pichgoal" << goal(exported.Size.Height) << '\n';

  std::string_view bytes = picture.Bytes();
  // RTF holds a WMF without its placeable header; the reader builds a new one from the sizes.
  if (bytes.starts_with(kPlaceableSignature)) bytes.remove_prefix(kPlaceableHeaderSize);
  WriteHex(bytes);
  out_ << '}';
}

void TPictureWriter::WriteProperties(std::u16string_view alt, int line_twips,
                                     TAlphaColor line_color) {
  if (alt.empty() && line_twips <= 0) return;
  const auto property = [&](std::u16string_view name, const std::string& value) {
    out_ << "{\\sp{\\sn " << Escaped(name) << "}{\\sv " << value << "}}";
  };
  out_ << "{\\*\\picprop";
  if (!alt.empty()) property(u"wzDescription", Escaped(alt));
  if (line_twips > 0) {
    const TAlphaColor shown = BlendOver(line_color, kOpaque);
    property(kPictureHasLine, "1");
    property(kPictureLineWidth, std::to_string(std::int64_t{line_twips} * kEmuPerTwip));
    // Red takes the lowest byte: 255, 128, 0 gives 255 + 128 * 256 = 33023.
    property(kPictureLineColor,
             std::to_string(RedOf(shown) | GreenOf(shown) << 8 | BlueOf(shown) << 16));
  }
  out_ << '}';
}

const TKXGraphicFM& TPictureWriter::Embeddable(const TKXGraphicFM& picture) {
  const TKXGraphicType type = picture.Type();
  if (type == kxgtPng || type == kxgtJpeg || type == kxgtMetafile) return picture;
  // Compares the address of the data, not its content. A failed conversion is kept as an empty
  // picture, so it is not tried again for the same data.
  if (picture.Bytes().data() != converted_from_.Bytes().data()) {
    converted_ = picture.ToPng().value_or(TKXGraphicFM());
    converted_from_ = picture;
  }
  return converted_;
}

void TPictureWriter::WriteHex(std::string_view bytes) {
  constexpr std::size_t kBytesPerLine = 64;
  constexpr std::string_view kDigits = "0123456789abcdef";
  std::array<char, 2 * kBytesPerLine> line{};
  for (std::size_t at = 0; at < bytes.size(); at += kBytesPerLine) {
    std::size_t length = 0;
    // The bytes must be unsigned, or those from 0x80 up would give negative indexes into the
    // digits.
    for (const unsigned char byte : bytes.substr(at, kBytesPerLine)) {
      line[length++] = kDigits[byte / 16];
      line[length++] = kDigits[byte % 16];
    }
    out_ << std::string_view(line.data(), length) << '\n';
  }
}

}  // namespace quillmark::rtf
