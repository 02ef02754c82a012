/*
 * Turns a `\pict` group into a graphic item, on its own or as part of a drawing object.
 * ReadPicture first gathers data, sizes and properties while it walks the group. Only then does it
 * put the file header that RTF leaves out in front of the bytes and have the whole loaded, since
 * that header depends on both the words and the data. TShape collects edges, a description and a
 * picture over many calls of Apply, until TakePicture hands the picture over and resets the shape.
 */
#include "quillmark/platform/formats/rtf/rtf_picture_reader.h"

#include <algorithm>

#include "quillmark/platform/formats/omitted_parts.h"
#include "quillmark/platform/formats/rtf/rtf_codes.h"
#include "quillmark/platform/formats/rtf/rtf_header.h"
#include "quillmark/platform/formats/rtf/rtf_numbers.h"
#include "quillmark/platform/formats/twips.h"
#include "quillmark/platform/graphics/picture_header.h"
#include "quillmark/platform/runtime/rounding.h"
#include "quillmark/platform/runtime/strings.h"

namespace quillmark::rtf {
namespace {

constexpr std::u16string_view kDescriptionProperty = u"wzDescription";
constexpr std::u16string_view kPictureProperty = u"pib";
/// The second field of a WMF.
constexpr int kWmfHeaderWords = 9;

/// The pictures that RTF holds without the header of their files.
enum class TPacking : std::uint8_t { kWholeFile, kBitmap, kMetafile };

struct TDimension {
  int Own = 0;   ///< Pixels, or a metafile's units.
  int Goal = 0;  ///< Twips.
  int Percent = 100;

  /// In twips; 0 leaves the picture its own size.
  int Shown(int pixels) const {
    // The goal wins over the pixels, and the percentage scales either: a goal of 3000 at 50
    // percent gives 1500. A negative result becomes 0, which again means the picture's own size.
    if (Goal <= 0 && Percent == 100) return 0;
    const double twips = Goal > 0 ? Goal : double{kTwipsPerInch} * pixels / kStandardPixelsPerInch;
    return std::max(SafeTwips(RoundToInt(twips * Percent / 100)), 0);
  }

  // Without a goal, 2540 units make one inch, or 1440 twips. The percentage stays out, as Shown
  // applies it to the displayed size.
  int MetafileTwips() const {
    return Goal > 0 ? Goal : RoundToInt(double{kTwipsPerInch} * Own / kMetafileUnitsPerInch);
  }
};

/// The line around a picture, from its shape properties. Without them it has none.
class TPictureLine {
 public:
  static bool Takes(std::u16string_view name) {
    return name == kPictureHasLine || name == kPictureLineWidth || name == kPictureLineColor;
  }

  void Set(std::u16string_view name, std::u16string_view value) {
    // A value that is no number counts as 0, which for `fLine` means no line.
    const std::int64_t number = TryStrToInt64(value).value_or(0);
    if (name == kPictureHasLine) has_line_ = number != 0;
    if (name == kPictureLineWidth) emu_ = std::clamp<std::int64_t>(number, 0, kMostEmu);
    if (name == kPictureLineColor) bgr_ = static_cast<std::uint32_t>(number) & 0xFFFFFF;
  }

  bool IsShown() const { return has_line_ && Twips() > 0; }
  // Rounds to the nearest twip: the default of 9525 EMU gives 15, while 317 EMU gives 0, for which
  // IsShown drops the line.
  int Twips() const { return static_cast<int>((emu_ + kEmuPerTwip / 2) / kEmuPerTwip); }
  TAlphaColor Color() const {
    return MakeColor(static_cast<int>(bgr_ & 0xFF), static_cast<int>(bgr_ >> 8 & 0xFF),
                     static_cast<int>(bgr_ >> 16));
  }

 private:
  /// What other programs assume when a picture has a line of no stated width or color: 3/4 point.
  static constexpr std::int64_t kDefaultEmu = 9'525;
  static constexpr std::int64_t kMostEmu = std::int64_t{kLongestTwips} * kEmuPerTwip;

  bool has_line_ = false;
  std::int64_t emu_ = kDefaultEmu;
  std::uint32_t bgr_ = 0;
};

struct TPictureData {
  TPacking Packing = TPacking::kWholeFile;
  TDimension Width;
  TDimension Height;
  std::string Bytes;
  // The first half of a byte whose second digit has not come yet, or -1. It outlives a call of
  // AddHex, as a byte may be split between two tokens: `4` and then `d` still give 0x4D.
  int PendingDigit = -1;

  void AddHex(std::string_view digits) {
    for (const char c : digits) {
      const int digit = HexDigitValue(c);
      if (digit < 0) continue;
      if (PendingDigit >= 0) Bytes += static_cast<char>(PendingDigit * 16 + digit);
      PendingDigit = PendingDigit >= 0 ? -1 : digit;
    }
  }
};

void AppendLittleEndian(std::string& out, std::uint64_t value, int size) {
  for (int i = 0; i < size; ++i) out += static_cast<char>(value >> 8 * i);
}

// Gives 0 when the field would run past the end, so callers can probe short data without checking
// its length first.
std::uint64_t LittleEndianAt(std::string_view bytes, std::size_t at, std::size_t size) {
  std::uint64_t value = 0;
  if (at + size > bytes.size()) return value;
  while (size-- > 0) value = value << 8 | static_cast<unsigned char>(bytes[at + size]);
  return value;
}

std::string BitmapFileHeader(std::string_view bitmap) {
  constexpr int kFileHeaderSize = 14, kCoreHeaderSize = 12, kInfoHeaderSize = 40;
  constexpr int kBitFields = 3, kMasksSize = 12;
  const std::uint64_t header_size = LittleEndianAt(bitmap, 0, 4);
  const bool is_core = header_size == kCoreHeaderSize;
  // The 12-byte header has 16-bit dimensions, so its bit count stands four bytes earlier.
  const std::uint64_t bits = LittleEndianAt(bitmap, is_core ? 10 : 14, 2);
  std::uint64_t colors = is_core ? 0 : LittleEndianAt(bitmap, 32, 4);
  // Up to 8 bits, a count of 0 stands for a full palette: 256 colors at 8 bits.
  if (colors == 0 && bits <= 8) colors = 1U << bits;
  // Masks follow the 40-byte header as a separate block, which pushes the pixels back by 12 bytes.
  const bool has_masks =
      header_size == kInfoHeaderSize && LittleEndianAt(bitmap, 16, 4) == kBitFields;
  const std::uint64_t palette_size = colors * (is_core ? 3 : 4) + (has_masks ? kMasksSize : 0);

  std::string header = "BM";
  AppendLittleEndian(header, kFileHeaderSize + bitmap.size(), 4);
  AppendLittleEndian(header, 0, 4);
  // Where the pixels start: a 40-byte header with 256 colors of 4 bytes gives 14 + 40 + 1024 =
  // 1078.
  AppendLittleEndian(header, kFileHeaderSize + header_size + palette_size, 4);
  return header;
}

/// Empty when the size does not fit into it.
std::string PlaceableHeader(int width, int height) {
  constexpr int kLargest = std::numeric_limits<std::int16_t>::max();
  if (std::min(width, height) <= 0 || std::max(width, height) > kLargest) return {};
  std::string header(kPlaceableSignature);
  // A handle, the box from 0,0 to width and height, the units per inch, and two reserved words.
  // With 1440 units to the inch, the box is in twips.
  for (const int field : {0, 0, 0, width, height, kTwipsPerInch, 0, 0}) {
    AppendLittleEndian(header, field, 2);
  }
  std::uint64_t checksum = 0;
  // The checksum is the XOR of the ten 16-bit words before it, the signature included.
  for (std::size_t at = 0; at < header.size(); at += 2) checksum ^= LittleEndianAt(header, at, 2);
  AppendLittleEndian(header, checksum, 2);
  return header;
}

std::string FileHeader(const TPictureData& data) {
  if (data.Packing == TPacking::kBitmap) return BitmapFileHeader(data.Bytes);
  // Some programs call any picture a metafile.
  if (data.Packing == TPacking::kMetafile && LittleEndianAt(data.Bytes, 2, 2) == kWmfHeaderWords) {
    return PlaceableHeader(data.Width.MetafileTwips(), data.Height.MetafileTwips());
  }
  // Whole files go to the loader as they are, and so does a so-called metafile whose second field
  // is not that of a WMF.
  return {};
}

}  // namespace

TPicturePtr ReadPicture(TTokenizer& tokens, int code_page, TKXOmissions& omissions) {
  using Data = TPictureData;
  // Words such as `\pngblip` need no entry: the packing stays kWholeFile, which adds no header.
  static const TWordTable<Data> kWords = {
      {"dibitmap", [](Data& d, int) { d.Packing = TPacking::kBitmap; }},
      {"wmetafile", [](Data& d, int) { d.Packing = TPacking::kMetafile; }},
      {"picw", [](Data& d, int n) { d.Width.Own = n; }},
      {"pich", [](Data& d, int n) { d.Height.Own = n; }},
      {"picwgoal", [](Data& d, int n) { d.Width.Goal = n; }},
      {"pichgoal", [](Data& d, int n) { d.Height.Goal = n; }},
      {"picscalex", [](Data& d, int n) { d.Width.Percent = n; }},
      {"picscaley", [](Data& d, int n) { d.Height.Percent = n; }},
  };
  TPictureData data;
  TKXUnicodeString property;
  TKXUnicodeString description;
  TPictureLine line;
  tokens.ReadGroup([&](const TToken& token) {
    if (token.Kind == TTokenKind::kBytes) {
      data.AddHex(token.Text);
    } else if (token.Kind == TTokenKind::kBinary) {
      data.Bytes = token.Text;
    } else if (token.Is("sn")) {
      property = tokens.ReadText(code_page);
    } else if (token.Is("sv") && property == kDescriptionProperty) {
      description = tokens.ReadText(code_page);
    } else if (token.Is("sv") && line.Takes(property)) {
      line.Set(property, tokens.ReadText(code_page));
    } else if (token.Is("sv") || (token.IsOptional && !token.Is("picprop"))) {
      // Skipped so that the text of other values and optional groups is not taken for hex digits
      // of the picture. `\picprop` is optional too, but must be entered, as it holds the
      // properties read above.
      tokens.SkipGroup();
    } else {
      kWords.Apply(token, data);
    }
  });

  const std::optional<TKXGraphicFM> image =
      LoadOrNotePicture(FileHeader(data) + data.Bytes, omissions, description);
  if (!image) return nullptr;
  auto picture = std::make_unique<TKXGraphicItemInfo>(*image);
  // Scales the pixels of the loaded picture, not `\picw`, which only serves the header of a
  // metafile.
  picture->ImageWidth = data.Width.Shown(image->Width());
  picture->ImageHeight = data.Height.Shown(image->Height());
  picture->Alt = std::move(description);
  if (line.IsShown()) {
    picture->BorderWidth = line.Twips();
    picture->BorderColor = line.Color();
  }
  return picture;
}

bool TShape::Apply(const TToken& word, TTokenizer& tokens, int code_page, TKXOmissions& omissions) {
  static const TWordTable<TShape> kWords = {
      {"shpleft", [](TShape& s, int n) { s.left_ = SafeTwips(n); }},
      {"shptop", [](TShape& s, int n) { s.top_ = SafeTwips(n); }},
      {"shpright", [](TShape& s, int n) { s.right_ = SafeTwips(n); }},
      {"shpbottom", [](TShape& s, int n) { s.bottom_ = SafeTwips(n); }},
  };
  if (!word.Is("sp")) return kWords.Apply(word, *this);
  ReadProperty(tokens, code_page, omissions);
  return true;
}

void TShape::ReadProperty(TTokenizer& tokens, int code_page, TKXOmissions& omissions) {
  TKXUnicodeString name;
  tokens.ReadGroup([&](const TToken& token) {
    if (token.Is("sn")) name = tokens.ReadText(code_page);
    if (token.Is("sv") && name == kDescriptionProperty) description_ = tokens.ReadText(code_page);
    // The value of this property is not read as text above, so the walk goes on into it and meets
    // the picture here.
    if (token.Is("pict") && name == kPictureProperty) {
      // Set even if the picture then fails to load; otherwise the reader would also note the shape
      // as an omitted drawing.
      has_content_ = true;
      picture_ = ReadPicture(tokens, code_page, omissions);
    }
  });
}

TPicturePtr TShape::TakePicture() {
  // Edges that are missing or reversed leave the picture the size that ReadPicture gave it.
  if (picture_ && right_ > left_ && bottom_ > top_) {
    picture_->ImageWidth = right_ - left_;
    picture_->ImageHeight = bottom_ - top_;
  }
  if (picture_ && !description_.empty()) picture_->Alt = description_;
  // Clears the edges, the description and the content flag for the next shape, so HasContent must
  // be asked before this call.
  return std::exchange(*this, {}).picture_;
}

}  // namespace quillmark::rtf
