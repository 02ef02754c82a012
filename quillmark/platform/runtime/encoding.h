#pragma once

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

inline constexpr int kUtf8CodePage = 65001;

/// Text from bytes in a Windows code page (1252, 932, 65001, ...). An unknown one reads as 1252.
TKXUnicodeString FromCodePage(std::string_view bytes, int code_page);

/// Text from bytes in a named character set ("iso-8859-2"); nothing when the name is unknown.
std::optional<TKXUnicodeString> FromCharset(std::string_view bytes, std::string_view charset);

enum TKXYesNoAuto : std::uint8_t { kxynaNo, kxynaYes, kxynaAuto };

/// Text from the bytes of a file or a memo. A byte-order mark decides, and is dropped. Without
/// one, `utf16` says whether they are little-endian UTF-16 (`kxynaAuto`: when they look like it);
/// 8-bit text is UTF-8 when it is valid as such, else code page 1252.
TKXUnicodeString DecodeText(std::string_view bytes, TKXYesNoAuto utf16 = kxynaAuto);

/// Little-endian UTF-16 with its byte-order mark.
std::string EncodeUtf16(std::u16string_view text);

std::string EncodeBase64(std::string_view bytes);
/// White space is skipped; nothing when any other character is out of place.
std::optional<std::string> DecodeBase64(std::string_view text);

}  // namespace quillmark
