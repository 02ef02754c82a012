/*
 * Turns bytes of various encodings into UTF-16 text, and text or bytes back into UTF-16 bytes or
 * Base64. `DecodeText` picks the encoding from a byte-order mark, the caller's hint or the look of
 * the bytes, then hands over to the matching decoder. Named character sets and code pages other
 * than UTF-8 go through ICU in `FromCharset`.
 */
#include "quillmark/platform/runtime/encoding.h"

#include <algorithm>

#include <QByteArray>
#include <unicode/ucnv.h>
#include <unicode/utf8.h>

namespace quillmark {
namespace {

constexpr int kWesternCodePage = 1252;
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kLittleEndianMark = "\xFF\xFE";
constexpr std::string_view kBigEndianMark = "\xFE\xFF";

bool IsValidUtf8(std::string_view text) {
  const char* const bytes = text.data();
  for (std::size_t i = 0; i < text.size();) {
    UChar32 c = 0;
    // Moves `i` past the sequence it reads and sets `c` below zero when that is ill-formed.
    U8_NEXT(bytes, i, text.size(), c);
    if (c < 0) return false;
  }
  return true;
}

/// High bytes of 0 to 8 stand for Latin, Greek, Cyrillic, Hebrew and Arabic. 8-bit text has none.
bool LooksLikeUtf16(std::string_view bytes) {
  if (bytes.size() % 2 != 0) return false;
  while (bytes.ends_with(std::string_view("\0\0", 2))) bytes.remove_suffix(2);
  // Trailing zero pairs are gone by now, so padding does not count as a sign of UTF-16.
  std::size_t low_scripts = 0;
  for (std::size_t i = 1; i < bytes.size(); i += 2) {
    if (static_cast<unsigned char>(bytes[i]) < '\t') ++low_scripts;
  }
  // A final zero may be no more than the terminator of 8-bit text.
  if (low_scripts == 1 && bytes.size() > 2 && bytes.back() == '\0') return false;
  // At least one unit in sixteen must have a low high byte: 32 units need two. Text in other
  // scripts thus passes on its few spaces, digits or line breaks.
  return low_scripts > 0 && low_scripts * 16 >= bytes.size() / 2;
}

TKXUnicodeString FromUtf16(std::string_view bytes, bool big_endian) {
  // An odd last byte is dropped by the division.
  TKXUnicodeString text(bytes.size() / 2, u'\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto first = static_cast<unsigned char>(bytes[2 * i]);
    const auto second = static_cast<unsigned char>(bytes[2 * i + 1]);
    text[i] = static_cast<char16_t>(big_endian ? first << 8 | second : second << 8 | first);
  }
  return text;
}

/// ICU opens files by the names it does not know, so a name must not be able to hold a path.
bool IsCharsetName(std::string_view name) {
  return !name.empty() && std::ranges::all_of(name, [](char c) {
    return IsAsciiLetter(c) || IsDigit(c) || c == '-' || c == '_';
  });
}

}  // namespace

TKXUnicodeString FromCodePage(std::string_view bytes, int code_page) {
  if (code_page == kUtf8CodePage) return FromUtf8(bytes);
  // ICU may know a code page under just one of these names, so the second is tried when the first
  // fails.
  for (const char* prefix : {"windows-", "cp"}) {
    if (auto text = FromCharset(bytes, prefix + std::to_string(code_page))) return std::move(*text);
  }
  return FromCharset(bytes, "windows-1252").value_or(u"");
}

std::optional<TKXUnicodeString> FromCharset(std::string_view bytes, std::string_view charset) {
  if (!IsCharsetName(charset)) return std::nullopt;
  UErrorCode status = U_ZERO_ERROR;
  const icu::LocalUConverterPointer converter(ucnv_open(std::string(charset).c_str(), &status));
  if (U_FAILURE(status)) return std::nullopt;
  // One unit per byte is the first guess. On overflow ICU returns the length it needs, so the
  // resize makes room for the next round; on success it trims the text.
  TKXUnicodeString text(bytes.size(), u'\0');
  do {
    status = U_ZERO_ERROR;
    text.resize(ucnv_toUChars(converter.getAlias(), text.data(), static_cast<int>(text.size()),
                              bytes.data(), static_cast<int>(bytes.size()), &status));
  } while (status == U_BUFFER_OVERFLOW_ERROR);
  if (U_FAILURE(status)) return std::nullopt;
  return text;
}

TKXUnicodeString DecodeText(std::string_view bytes, TKXYesNoAuto utf16) {
  // Marks are tested before the hint, so they win even over `kxynaYes` or `kxynaNo`.
  if (bytes.starts_with(kUtf8Mark)) return FromUtf8(bytes.substr(kUtf8Mark.size()));
  if (bytes.starts_with(kLittleEndianMark) || bytes.starts_with(kBigEndianMark)) {
    return FromUtf16(bytes.substr(2), bytes.starts_with(kBigEndianMark));
  }
  if (utf16 == kxynaYes || (utf16 == kxynaAuto && LooksLikeUtf16(bytes))) {
    return FromUtf16(bytes, false);
  }
  // Valid UTF-8 is tried first because code page 1252 text with accented letters seldom forms
  // valid sequences, while plain ASCII reads the same either way.
  return IsValidUtf8(bytes) ? FromUtf8(bytes) : FromCodePage(bytes, kWesternCodePage);
}

std::string EncodeUtf16(std::u16string_view text) {
  std::string bytes(kLittleEndianMark);
  bytes.reserve(bytes.size() + 2 * text.size());
  for (const char16_t c : text) {
    bytes += static_cast<char>(c & 0xFF);
    bytes += static_cast<char>(c >> 8);
  }
  return bytes;
}

std::string EncodeBase64(std::string_view bytes) {
  // `fromRawData` does not copy, which is fine as the encoding is done before `bytes` can go away.
  return QByteArray::fromRawData(bytes.data(), std::ssize(bytes)).toBase64().toStdString();
}

std::optional<std::string> DecodeBase64(std::string_view text) {
  QByteArray digits(text.data(), std::ssize(text));
  digits.removeIf([](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
  // A single character left over after groups of four carries 6 bits, too few for a byte.
  if (digits.size() % 4 == 1) return std::nullopt;
  const auto result =
      QByteArray::fromBase64Encoding(std::move(digits), QByteArray::AbortOnBase64DecodingErrors);
  if (!result) return std::nullopt;
  return result.decoded.toStdString();
}

}  // namespace quillmark
