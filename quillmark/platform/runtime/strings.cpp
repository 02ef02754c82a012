/*
 * Converts between UTF-8 and UTF-16, and trims, splits, replaces, formats and parses UTF-16 text.
 * ICU macros decode one character at a time, and the decoding ones used here turn malformed input
 * into U+FFFD instead of failing. Functions that return views copy no text and point into the
 * caller's buffer, which must outlive them. Number parsing goes from `TryStrToInt` through
 * `TryStrToInt64` to `ParseUnsigned`, and each step reports failure as an empty optional.
 */
#include "quillmark/platform/runtime/strings.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include <unicode/uchar.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

namespace quillmark {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

void AppendNonAscii(std::string& out, std::u16string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    UChar32 c = 0;
    U16_NEXT_OR_FFFD(text, i, text.size(), c);
    char bytes[U8_MAX_LENGTH];
    std::size_t length = 0;
    U8_APPEND_UNSAFE(bytes, length, c);
    out.append(bytes, length);
  }
}

/// 16 for what is no digit.
unsigned DigitValue(char16_t c) {
  if (IsDigit(c)) return c - u'0';
  // Setting bit 0x20 folds "A" to "a"; "C" gives 99 - 97 + 10 = 12.
  const unsigned lower = c | 0x20U;
  return lower >= u'a' && lower <= u'f' ? lower - u'a' + 10 : 16;
}

// Takes the whole text as digits: "$1F" gives 31, while an empty text, a bare "$" or a trailing
// blank gives nothing.
std::optional<std::uint64_t> ParseUnsigned(std::u16string_view text) {
  unsigned base = 10;
  if (text.starts_with(u'$') || text.starts_with(u"0x") || text.starts_with(u"0X")) {
    text.remove_prefix(text[0] == u'$' ? 1 : 2);
    base = 16;
  }
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char16_t c : text) {
    const unsigned digit = DigitValue(c);
    // In base 10 this also refuses the letters a to f; the builtins return true on overflow.
    if (digit >= base || __builtin_mul_overflow(value, base, &value) ||
        __builtin_add_overflow(value, digit, &value)) {
      return std::nullopt;
    }
  }
  return value;
}

}  // namespace

TKXUnicodeString FromUtf8(std::string_view text) {
  TKXUnicodeString result(text.size(), u'\0');  // No sequence has fewer bytes than code units.
  char16_t* const out = result.data();
  const char* const bytes = text.data();
  std::size_t length = 0;
  for (std::size_t i = 0; i < text.size();) {
    UChar32 c = 0;
    U8_NEXT_OR_FFFD(bytes, i, text.size(), c);
    U16_APPEND_UNSAFE(out, length, c);
  }
  result.resize(length);
  return result;
}

std::string ToUtf8(std::u16string_view text) {
  std::string result;
  AppendUtf8(result, text);
  return result;
}

void AppendUtf8(std::string& out, std::u16string_view text) {
  // Text up to the first non-ASCII unit is narrowed in bulk, and the slower decoder takes the
  // rest.
  const auto ascii_end = std::ranges::find_if(text, [](char16_t c) { return c >= 0x80; });
  const std::size_t start = out.size();
  out.resize(start + (ascii_end - text.begin()));
  std::transform(text.begin(), ascii_end, out.data() + start,
                 [](char16_t c) { return static_cast<char>(c); });
  AppendNonAscii(out, {ascii_end, text.end()});
}

void AppendCodePoint(TKXUnicodeString& out, char32_t code_point) {
  if (code_point > UCHAR_MAX_VALUE || U_IS_SURROGATE(code_point)) {
    code_point = kReplacementCharacter;
  }
  if (U_IS_BMP(code_point)) {
    out += static_cast<char16_t>(code_point);
  } else {
    // U+1F600 becomes 0xD83D 0xDE00.
    out += U16_LEAD(code_point);
    out += U16_TRAIL(code_point);
  }
}

std::optional<char32_t> TakeCodePoint(std::u16string_view& text) {
  if (text.empty()) return std::nullopt;
  std::size_t length = 0;
  UChar32 c = 0;
  U16_NEXT_OR_FFFD(text, length, text.size(), c);
  text.remove_prefix(length);
  return static_cast<char32_t>(c);
}

std::u16string_view TrimLeft(std::u16string_view text) {
  while (!text.empty() && text.front() <= u' ') text.remove_prefix(1);
  return text;
}

std::u16string_view TrimRight(std::u16string_view text) {
  while (!text.empty() && text.back() <= u' ') text.remove_suffix(1);
  return text;
}

std::u16string_view Trim(std::u16string_view text) { return TrimRight(TrimLeft(text)); }

bool IsLetter(char32_t c) {
  return c < 0x80 ? IsAsciiLetter(c) : u_isalpha(static_cast<UChar32>(c)) != 0;
}

std::vector<std::u16string_view> SplitLines(std::u16string_view text) {
  std::vector<std::u16string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of(u"\r\n");
    lines.push_back(text.substr(0, end));
    if (end == text.npos) break;
    // CR LF counts as one break, so "a\r\n\r\nb" gives "a", "" and "b".
    text.remove_prefix(end + (text.substr(end, 2) == u"\r\n" ? 2 : 1));
  }
  return lines;
}

TKXUnicodeString ReplaceAll(std::u16string_view text, std::u16string_view from,
                            std::u16string_view to) {
  // An empty pattern would be found at 0 forever without shortening the text.
  if (from.empty()) return TKXUnicodeString(text);
  TKXUnicodeString result;
  // Goes on behind each match and never rescans inserted text: replacing "aa" with "b" in "aaa"
  // gives "ba".
  for (std::size_t at = text.find(from); at != text.npos; at = text.find(from)) {
    result.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  result += text;
  return result;
}

TKXUnicodeString IntToStr(std::int64_t value) {
  char digits[20];
  return {digits, std::to_chars(digits, std::end(digits), value).ptr};
}

TKXUnicodeString KXIntToHexW(std::uint64_t value, int min_digits) {
  TKXUnicodeString digits;
  // The body runs at least once, so 0 gives "0". Digits come out lowest first: 0x1F with four
  // digits builds "F100", reversed to "001F".
  do {
    digits += u"0123456789ABCDEF"[value % 16];
    value /= 16;
  } while (value != 0 || std::ssize(digits) < min_digits);
  std::ranges::reverse(digits);
  return digits;
}

std::optional<std::int64_t> TryStrToInt64(std::u16string_view text) {
  text = TrimLeft(text);
  const bool negative = text.starts_with(u'-');
  if (negative || text.starts_with(u'+')) text.remove_prefix(1);
  const std::optional<std::uint64_t> magnitude = ParseUnsigned(text);
  constexpr std::uint64_t kLargest = std::numeric_limits<std::int64_t>::max();
  // The negative range reaches one further: 9223372036854775808 is accepted only after a minus
  // sign.
  if (!magnitude || *magnitude > kLargest + (negative ? 1 : 0)) return std::nullopt;
  // Negates in unsigned arithmetic, where the lowest value does not overflow.
  return static_cast<std::int64_t>(negative ? 0 - *magnitude : *magnitude);
}

std::optional<std::int32_t> TryStrToInt(std::u16string_view text) {
  const std::optional<std::int64_t> value = TryStrToInt64(text);
  // Refuses rather than wraps: "$FFFFFFFF" is 4294967295 and gives nothing.
  if (!value || !std::in_range<std::int32_t>(*value)) return std::nullopt;
  return static_cast<std::int32_t>(*value);
}

}  // namespace quillmark
