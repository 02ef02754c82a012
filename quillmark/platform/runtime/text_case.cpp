/*
 * Changes case and compares text in two ways. The `KX` functions, `SameText` and `SameAsciiText`
 * map one character to one character, independent of locale; the `Ansi` functions and
 * `CollationKey` follow the locale in `FormatSettings()` through ICU. Each thread keeps its own
 * collator, which `AnsiCompareText` and `CollationKey` share, so that keys compared byte by byte
 * order as the direct comparison does.
 */
#include "quillmark/platform/runtime/text_case.h"

#include <unicode/uchar.h>
#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include "quillmark/platform/runtime/exceptions.h"
#include "quillmark/platform/runtime/format_settings.h"

namespace quillmark {
namespace {

constexpr UChar32 kAsciiCaseBit = 0x20;

UChar32 ToLower(UChar32 c) {
  if (c >= 0x80) return u_tolower(c);
  return IsAsciiLetter(c) ? c | kAsciiCaseBit : c;
}

UChar32 ToUpper(UChar32 c) {
  if (c >= 0x80) return u_toupper(c);
  return IsAsciiLetter(c) ? c & ~kAsciiCaseBit : c;
}

// Returns a lone surrogate unchanged, so mapping keeps malformed text as it was.
UChar32 NextCodePoint(std::u16string_view text, std::size_t& index) {
  UChar32 c = 0;
  U16_NEXT(text, index, text.size(), c);
  return c;
}

/// Works in place: no character's other case lies in another plane.
template <UChar32 (*Map)(UChar32)>
TKXUnicodeString MapCharacters(std::u16string_view text) {
  TKXUnicodeString result(text);
  for (std::size_t read = 0, written = 0; read < text.size();) {
    const UChar32 c = Map(NextCodePoint(text, read));
    U16_APPEND_UNSAFE(result, written, c);
  }
  return result;
}

int Length(std::u16string_view text) { return static_cast<int>(text.size()); }

TKXUnicodeString MapByLocale(std::u16string_view text, decltype(&u_strToLower) map) {
  if (text.empty()) return {};
  const char* locale = FormatSettings().LocaleName.c_str();
  TKXUnicodeString result(text.size(), u'\0');
  UErrorCode status = U_ZERO_ERROR;
  // Starts with room for the same length. When the result is longer, as with "ß" to "SS", ICU
  // reports the length needed and the second pass has room for it; otherwise the resize trims the
  // excess.
  do {
    status = U_ZERO_ERROR;
    result.resize(map(result.data(), Length(result), text.data(), Length(text), locale, &status));
  } while (status == U_BUFFER_OVERFLOW_ERROR);
  return result;
}

/// The calling thread's collator for the current settings.
const UCollator* Collator() {
  thread_local icu::LocalUCollatorPointer collator;
  thread_local const TFormatSettings* made_for = nullptr;
  const TFormatSettings& settings = FormatSettings();
  if (made_for != &settings) {
    UErrorCode status = U_ZERO_ERROR;
    // Cleared before the old collator is deleted: if opening fails, the next call tries again
    // instead of returning a null collator.
    made_for = nullptr;
    collator.adoptInstead(ucol_open(settings.LocaleName.c_str(), &status));
    if (U_FAILURE(status)) throw EConvertError("No collation for locale " + settings.LocaleName);
    // Secondary strength ignores case but still tells accents apart.
    ucol_setStrength(collator.getAlias(), UCOL_SECONDARY);
    made_for = &settings;
  }
  return collator.getAlias();
}

}  // namespace

TKXUnicodeString KXLowerCaseW(std::u16string_view text) { return MapCharacters<ToLower>(text); }

TKXUnicodeString KXUpperCaseW(std::u16string_view text) { return MapCharacters<ToUpper>(text); }

bool SameText(std::u16string_view a, std::u16string_view b) {
  // Simple case mapping keeps a character's length in UTF-16, so texts of different length cannot
  // match.
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0, j = 0; i < a.size();) {
    if (ToLower(NextCodePoint(a, i)) != ToLower(NextCodePoint(b, j))) return false;
  }
  return true;
}

bool SameAsciiText(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (ToLower(a[i]) != ToLower(b[i])) return false;
  }
  return true;
}

TKXUnicodeString AnsiLowerCase(std::u16string_view text) { return MapByLocale(text, u_strToLower); }

TKXUnicodeString AnsiUpperCase(std::u16string_view text) { return MapByLocale(text, u_strToUpper); }

int AnsiCompareText(std::u16string_view a, std::u16string_view b) {
  // Different texts can still give 0 below, as "a" and "A" do.
  if (a == b) return 0;
  return ucol_strcoll(Collator(), a.data(), Length(a), b.data(), Length(b));
}

std::string CollationKey(std::u16string_view text) {
  std::string key(2 * text.size() + 8, '\0');
  const auto fill = [&]() -> std::size_t {
    return ucol_getSortKey(Collator(), text.data(), Length(text),
                           reinterpret_cast<std::uint8_t*>(key.data()),
                           static_cast<int>(key.size()));
  };
  const std::size_t length = fill();
  // ICU returns the full length needed even when the buffer is too small, so a cut key is filled
  // again after growing. The length includes the terminating zero byte.
  const bool was_cut = length > key.size();
  key.resize(length);
  if (was_cut) fill();
  return key;
}

}  // namespace quillmark
