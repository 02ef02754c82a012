#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quillmark {

using TKXUnicodeString = std::u16string;

/// Malformed sequences and lone surrogates become U+FFFD, in both directions.
TKXUnicodeString FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view text);
void AppendUtf8(std::string& out, std::u16string_view text);
void AppendCodePoint(TKXUnicodeString& out, char32_t code_point);
/// Takes the first character off the front, U+FFFD for a lone surrogate. Nothing when `text` is
/// empty.
std::optional<char32_t> TakeCodePoint(std::u16string_view& text);

/// Trimming removes spaces and control characters.
std::u16string_view TrimLeft(std::u16string_view text);
std::u16string_view TrimRight(std::u16string_view text);
std::u16string_view Trim(std::u16string_view text);
inline bool IsBlank(std::u16string_view text) { return TrimLeft(text).empty(); }

constexpr bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }
constexpr bool IsAsciiLetter(char32_t c) { return (c | 0x20) >= U'a' && (c | 0x20) <= U'z'; }
/// A letter of any script.
bool IsLetter(char32_t c);

constexpr bool IsSurrogate(char32_t c) { return c >= 0xD800 && c <= 0xDFFF; }
constexpr bool IsLowSurrogate(char32_t c) { return c >= 0xDC00 && c <= 0xDFFF; }
constexpr bool StartsWithSurrogatePair(std::u16string_view text) {
  return text.size() >= 2 && IsSurrogate(text[0]) && !IsLowSurrogate(text[0]) &&
         IsLowSurrogate(text[1]);
}

/// The lines between CR LF, CR or LF. A break at the very end adds no empty line.
std::vector<std::u16string_view> SplitLines(std::u16string_view text);

TKXUnicodeString ReplaceAll(std::u16string_view text, std::u16string_view from,
                            std::u16string_view to);

TKXUnicodeString IntToStr(std::int64_t value);
/// Upper-case digits, padded with zeros to `min_digits`.
TKXUnicodeString KXIntToHexW(std::uint64_t value, int min_digits);

/// Leading blanks, an optional sign, then decimal digits, or hexadecimal ones after "$" or "0x".
std::optional<std::int64_t> TryStrToInt64(std::u16string_view text);
std::optional<std::int32_t> TryStrToInt(std::u16string_view text);

/// Lets an unordered container keyed by `TKXUnicodeString` be searched with a view; use it with
/// `std::equal_to<>`.
struct TStringHash : std::hash<std::u16string_view> {
  using is_transparent = void;
};

}  // namespace quillmark
