/*
 * Reads numbers, lengths, colours, keywords and strings out of CSS and attribute text. TakeNumber
 * is the base of the numeric readers: it moves the view past the number, so that ParseLength finds
 * just the unit left over. FindInCss is the one place that knows about quotes, escapes and
 * brackets, and SplitCss cuts lists with it. Text that can't be read gives an empty optional,
 * which leaves the choice of a default to the caller.
 */
#include "quillmark/platform/formats/html/css_values.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include <QColor>

#include "quillmark/platform/document/units.h"
#include "quillmark/platform/runtime/rounding.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

/// Takes a number off the front of the text.
std::optional<double> TakeNumber(std::string_view& text) {
  text = TrimSpaces(text);
  // from_chars takes a minus sign but refuses a plus.
  if (text.starts_with('+')) text.remove_prefix(1);
  double number = 0;
  const auto [end, error] =
      std::from_chars(text.data(), text.data() + text.size(), number, std::chars_format::fixed);
  // from_chars also reads "inf" and "nan", which must not get into layout sums.
  if (error != std::errc() || !std::isfinite(number)) return std::nullopt;
  text.remove_prefix(end - text.data());
  return number;
}

/// "rgb", "rgba", "rrggbb" or "rrggbbaa".
std::optional<TAlphaColor> HexColor(std::string_view digits) {
  const std::size_t size = digits.size();
  if (size != 3 && size != 4 && size != 6 && size != 8) return std::nullopt;
  const std::size_t step = size < 6 ? 1 : 2;
  std::array<unsigned, 4> bytes = {0, 0, 0, 255};
  for (std::size_t i = 0; i * step < size; ++i) {
    const char* first = digits.data() + i * step;
    // Comparing the end pointer rejects a pair such as "1g", of which only the first digit would
    // be read.
    if (std::from_chars(first, first + step, bytes[i], 16).ptr != first + step) return std::nullopt;
    // A single digit stands for itself twice: "f80" gives 0xF * 0x11 = 0xFF, then 0x88 and 0x00.
    if (step == 1) bytes[i] *= 0x11;
  }
  return bytes[3] << 24 | bytes[0] << 16 | bytes[1] << 8 | bytes[2];
}

/// What stands between the brackets of "rgb()" or "rgba()".
std::optional<TAlphaColor> RgbColor(std::string_view arguments) {
  const std::vector<std::string_view> parts = SplitCss(arguments, ", /)");
  if (parts.size() != 3 && parts.size() != 4) return std::nullopt;
  std::array<int, 4> bytes = {0, 0, 0, 255};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const std::optional<double> number = ParseNumber(parts[i]);
    if (!number) return std::nullopt;
    // The value that counts as 255: "20%" gives 20 * 255 / 100 = 51, and so does an alpha of 0.2,
    // while a plain channel stays as it is.
    const double full = parts[i].ends_with('%') ? 100 : (i == 3 ? 1 : 255);
    bytes[i] = std::clamp(RoundToInt(*number * 255 / full), 0, 255);
  }
  return MakeColor(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<TAlphaColor> NamedColor(std::string_view name) {
  const QColor color = QColor::fromString(QLatin1StringView(name.data(), std::ssize(name)));
  // Attributes often lack the "#".
  return color.isValid() ? color.rgba() : (name.size() == 6 ? HexColor(name) : std::nullopt);
}

}  // namespace

std::string_view TrimSpaces(std::string_view text) {
  const std::size_t first = text.find_first_not_of(kHtmlSpaces);
  // Without this return, text of nothing but spaces would pass npos to substr as the start, which
  // throws.
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kHtmlSpaces) + 1 - first);
}

std::string AsciiLowerCase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// Brackets are counted by depth without regard to their kind, and a closing one too many is
// ignored. A backslash hides the character after it, inside strings as well as outside.
std::size_t FindInCss(std::string_view text, std::string_view characters, std::size_t from) {
  char quote = 0;
  std::size_t depth = 0;
  for (std::size_t i = from; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\\') {
      ++i;
    } else if (quote != 0) {
      // A string also ends with its line, so a forgotten quote can't swallow the rest of the text.
      if (c == quote || c == '\n') quote = 0;
    } else if (depth == 0 && characters.find(c) != std::string_view::npos) {
      return i;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '(' || c == '{') {
      ++depth;
    } else if ((c == ')' || c == '}') && depth > 0) {
      --depth;
    }
  }
  return text.size();
}

// With spaces as separators "rgb(1, 2, 3) solid" gives two pieces, as the spaces in the brackets
// don't count. The pieces are views into the text and must not outlive it.
std::vector<std::string_view> SplitCss(std::string_view text, std::string_view separators) {
  std::vector<std::string_view> pieces;
  for (std::size_t start = 0; start < text.size();) {
    const std::size_t end = FindInCss(text, separators, start);
    const std::string_view piece = TrimSpaces(text.substr(start, end - start));
    if (!piece.empty()) pieces.push_back(piece);
    start = end + 1;
  }
  return pieces;
}

std::optional<int> ParseKeyword(std::string_view value,
                                std::span<const std::string_view> keywords) {
  // Tables may hold empty names as placeholders for their index; an empty value must not match one
  // of those.
  if (value.empty()) return std::nullopt;
  const auto found = std::ranges::find_if(
      keywords, [&](std::string_view keyword) { return SameAsciiText(keyword, value); });
  if (found == keywords.end()) return std::nullopt;
  return static_cast<int>(found - keywords.begin());
}

std::optional<double> ParseNumber(std::string_view value) { return TakeNumber(value); }

std::optional<int> ParseInteger(std::string_view value) {
  const std::optional<double> number = ParseNumber(value);
  // Cuts toward zero, so "-2.7" gives -2.
  return number ? std::optional(RoundToInt(std::trunc(*number))) : std::nullopt;
}

std::optional<double> ParseLength(std::string_view value, double em, double whole) {
  const std::optional<double> number = TakeNumber(value);
  if (!number) return std::nullopt;
  constexpr double kInch = kStandardPixelsPerInch;
  constexpr double kPoint = kInch / kPointsPerInch;
  constexpr double kMillimeter = kInch / kMillimetersPerInch;
  const std::pair<std::string_view, double> units[] = {{"", 1},
                                                       {"px", 1},
                                                       {"pt", kPoint},
                                                       {"em", em},
                                                       {"%", whole / 100},
                                                       {"in", kInch},
                                                       {"mm", kMillimeter},
                                                       {"cm", 10 * kMillimeter},
                                                       {"pc", 12 * kPoint},
                                                       {"rem", 10 * kPoint},
                                                       {"ex", em / 2},
                                                       {"ch", em / 2}};
  for (const auto& [unit, pixels] : units) {
    // The whole remainder has to be the unit, so "12px" is read but "12px;" or "12 px" is not.
    // With `whole` at 300, "50%" gives 50 * 3 = 150.
    if (SameAsciiText(unit, value)) return *number * pixels;
  }
  return std::nullopt;
}

std::optional<TAlphaColor> ParseColor(std::string_view value) {
  if (value.empty()) return std::nullopt;
  std::optional<TAlphaColor> color;
  if (value.starts_with('#')) {
    color = HexColor(value.substr(1));
  } else if (SameAsciiText(value.substr(0, 3), "rgb")) {
    // Without a bracket npos + 1 wraps to 0, and RgbColor then refuses the text because "rgb" is
    // no number.
    color = RgbColor(value.substr(value.find('(') + 1));
  } else {
    color = NamedColor(value);
  }
  // Every colour with zero alpha becomes the same value, whatever its channels; an unreadable one
  // stays empty.
  return color && AlphaOf(*color) == 0 ? kNoColor : color;
}

TKXUnicodeString ParseString(std::string_view value) {
  constexpr std::size_t kLongestEscape = 6;
  constexpr char32_t kLastCodePoint = 0x10FFFF;
  if (value.size() >= 2 && (value[0] == '"' || value[0] == '\'') && value.back() == value[0]) {
    value = value.substr(1, value.size() - 2);
  }
  TKXUnicodeString text;
  for (std::size_t from = 0, slash = 0;
       (slash = value.find('\\', from)) != std::string_view::npos;) {
    text += FromUtf8(value.substr(0, slash));
    value.remove_prefix(slash + 1);
    std::uint32_t code = 0;
    const char* limit = value.data() + std::min(value.size(), kLongestEscape);
    const std::size_t digits = std::from_chars(value.data(), limit, code, 16).ptr - value.data();
    // Starting the next search at 1 keeps an escaped backslash from opening another escape.
    from = digits == 0 ? 1 : 0;  // Any other escaped character stands for itself.
    if (digits == 0) continue;
    if (code != 0 && code <= kLastCodePoint) AppendCodePoint(text, code);
    // One space after the digits belongs to the escape: "\41 B" gives "AB".
    value.remove_prefix(digits + (value.substr(digits).starts_with(' ') ? 1 : 0));
  }
  return text + FromUtf8(value);
}

}  // namespace quillmark
