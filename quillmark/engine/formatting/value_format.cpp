/*
 * Parses the format texts of float, integer and Boolean fields, and writes integers in the chosen
 * style. A format is cut at its semicolons into views of the caller's text; helpers then strip
 * prefixes and digits from a section in place, so each step sees only what the one before it left.
 * A failed step clears `Valid`, but parsing goes on where it can.
 */
#include "quillmark/engine/formatting/value_format.h"

#include <algorithm>
#include <array>
#include <utility>

#include "quillmark/engine/formatting/color_names.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/numbering.h"
#include "quillmark/platform/runtime/rounding.h"
#include "quillmark/platform/runtime/text_case.h"

namespace quillmark {
namespace {

constexpr std::size_t kNotFound = std::u16string_view::npos;

// In the order of TKXReportIntValueFormat.
constexpr std::u16string_view kIntFormatNames[] = {u"decimal", u"roman", u"ROMAN", u"alpha",
                                                   u"ALPHA",   u"hex",   u"HEX",   u"greek"};

/// The texts for positive numbers, negative numbers and zero.
using TSections = std::array<std::u16string_view, 3>;

enum class Quotes : bool { kOrdinary, kHideSemicolons };

// Returns the text before the next semicolon and moves `rest` past it: "a;b" gives "a" and leaves
// "b". Without a semicolon it returns everything and empties `rest`, so further calls give empty
// sections. When quotes hide semicolons, one that is never closed hides all that follow it.
std::u16string_view ExtractSection(std::u16string_view& rest, Quotes quotes) {
  char16_t open_quote = 0;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    const char16_t c = rest[i];
    if (open_quote) {
      if (c == open_quote) open_quote = 0;
    } else if (c == u';') {
      return std::exchange(rest, rest.substr(i + 1)).substr(0, i);
    } else if (quotes == Quotes::kHideSemicolons && (c == u'"' || c == u'\'')) {
      open_quote = c;
    }
  }
  return std::exchange(rest, {});
}

// Sections that the format lacks come out empty, and text after a third semicolon is dropped.
TSections SplitSections(std::u16string_view format, Quotes quotes) {
  TSections sections;
  for (auto& section : sections) section = ExtractSection(format, quotes);
  return sections;
}

/// Takes "[color]" off the front. False when it is unclosed or names no color.
bool ExtractColorPrefix(std::u16string_view& section, TAlphaColor& color) {
  if (!section.starts_with(u'[')) return true;
  const std::size_t close = section.find(u']');
  if (close == kNotFound) return false;
  const std::optional<TAlphaColor> parsed = StringToColor(section.substr(1, close - 1));
  // An unknown color name is removed too, so that it does not end up in the picture or the style
  // name.
  section.remove_prefix(close + 1);
  color = parsed.value_or(kNoColor);
  return parsed.has_value();
}

bool ExtractSignColors(TSections& sections, TKXReportSignColors& colors) {
  // `&=` does not short-circuit, so the prefixes of all three sections are stripped even after one
  // has failed.
  bool valid = ExtractColorPrefix(sections[0], colors.Positive);
  valid &= ExtractColorPrefix(sections[1], colors.Negative);
  valid &= ExtractColorPrefix(sections[2], colors.Zero);
  if (colors.Negative == kNoColor) colors.Negative = colors.Positive;
  if (colors.Zero == kNoColor) colors.Zero = colors.Positive;
  return valid;
}

/// Takes "[fmt,.]" off the front. False when it is unclosed.
bool ExtractFmtPrefix(std::u16string_view& section, TNumberSeparators& separators) {
  constexpr std::u16string_view kOpening = u"[fmt";
  if (!SameText(section.substr(0, kOpening.size()), kOpening)) return true;
  const std::size_t close = section.find(u']');
  if (close == kNotFound) return false;
  std::u16string_view given = section.substr(kOpening.size(), close - kOpening.size());
  // In "[fmt,.]" the comma becomes the decimal separator and the point the thousand separator;
  // "[fmt]" keeps both as given.
  separators.DecimalSeparator = TakeCodePoint(given).value_or(separators.DecimalSeparator);
  separators.ThousandSeparator = TakeCodePoint(given).value_or(separators.ThousandSeparator);
  section.remove_prefix(close + 1);
  return true;
}

/// Takes the digits off the end. False when they ask for too many.
bool ExtractMinDigits(std::u16string_view& style, int& min_digits) {
  // For "decimal3" the last non-digit is at 6, so the name is 7 long and the count is 3. With
  // digits alone `npos + 1` wraps to 0, and `ReadIntStyle` then rejects the empty name.
  const std::size_t name_length = style.find_last_not_of(u"0123456789") + 1;
  if (name_length == style.size()) return true;
  const std::optional<int> count = TryStrToInt(style.substr(name_length));
  style = style.substr(0, name_length);
  if (!count || *count > kMaxMinDigits) return false;
  min_digits = *count;
  return true;
}

bool ReadIntStyle(std::u16string_view style, TKXReportIntFormat& format) {
  if (style.empty()) return true;
  const bool digits_valid = ExtractMinDigits(style, format.MinDigits);
  // The digits are gone by now, as the table holds bare names. The match is exact because case
  // tells "roman" from "ROMAN".
  const auto* name = std::ranges::find(kIntFormatNames, style);
  if (name == std::end(kIntFormatNames)) return false;
  format.IntFormat = static_cast<TKXReportIntValueFormat>(name - kIntFormatNames);
  return digits_valid;
}

TKXUnicodeString PaddedDecimal(std::int64_t value, std::size_t min_digits) {
  TKXUnicodeString text = IntToStr(value);
  const std::size_t sign = value < 0 ? 1 : 0;
  const std::size_t digits = text.size() - sign;
  // Zeros go after the sign, which does not count as a digit: -5 with three digits gives "-005".
  if (digits < min_digits) text.insert(sign, min_digits - digits, u'0');
  return text;
}

TKXUnicodeString SignedHex(std::int64_t value, int min_digits) {
  return (value < 0 ? u"-" : u"") + KXIntToHexW(Magnitude(value), min_digits);
}

TKXUnicodeString Numeral(TKXUnicodeString (*numbering)(int), std::int64_t value) {
  // The numbering functions take an `int`, so a value that the cast would change is written in
  // decimal instead.
  return std::in_range<int>(value) ? numbering(static_cast<int>(value)) : IntToStr(value);
}

}  // namespace

TKXReportFloatFormat ProcessFloatFormatString(std::u16string_view format,
                                              TNumberSeparators separators) {
  TKXReportFloatFormat result{.Separators = separators};
  TSections sections = SplitSections(format, Quotes::kHideSemicolons);
  // This must come before the colors: "[fmt,.]" also starts with a bracket and would be taken for
  // a color name.
  result.Valid = ExtractFmtPrefix(sections[0], result.Separators);
  result.Valid &= ExtractSignColors(sections, result.Colors);

  const auto& [positive, negative, zero] = sections;
  result.Picture = positive;
  // An empty negative section keeps its semicolon when a zero section follows, as in "0;;-";
  // without it the zero text would move into the negative place.
  if (!negative.empty() || !zero.empty()) result.Picture.append(u";").append(negative);
  if (!zero.empty()) result.Picture.append(u";").append(zero);
  return result;
}

TKXReportIntFormat ProcessIntFormatString(std::u16string_view format) {
  TKXReportIntFormat result;
  TSections sections = SplitSections(format, Quotes::kOrdinary);
  const bool colors_valid = ExtractSignColors(sections, result.Colors);
  const bool style_valid = ReadIntStyle(Trim(sections[0]), result);
  // One style serves all signs, so the last two sections may hold nothing but a color.
  result.Valid = colors_valid && style_valid && sections[1].empty() && sections[2].empty();
  return result;
}

TKXUnicodeString GetIntString(TKXReportIntValueFormat style, int min_digits, std::int64_t value) {
  // "hex0" is a valid format, but at least one digit is written. The lower bound also keeps the
  // conversion to `std::size_t` for `PaddedDecimal` from wrapping.
  min_digits = std::clamp(min_digits, 1, kMaxMinDigits);
  switch (style) {
    case kxrivfLowerRoman:
      return KXLowerCaseW(Numeral(KX_IntToRoman, value));
    case kxrivfUpperRoman:
      return Numeral(KX_IntToRoman, value);
    case kxrivfLowerAlpha:
      return KXLowerCaseW(Numeral(KX_IntToAlpha, value));
    case kxrivfUpperAlpha:
      return Numeral(KX_IntToAlpha, value);
    case kxrivfLowerHex:
      return KXLowerCaseW(SignedHex(value, min_digits));
    case kxrivfUpperHex:
      return SignedHex(value, min_digits);
    case kxrivfLowerGreek:
      return Numeral(KX_IntToLowerGreek, value);
    case kxrivfDecimal:
      break;
  }
  return PaddedDecimal(value, min_digits);
}

TKXReportBooleanFormat ProcessBooleanFormatString(std::u16string_view format,
                                                  std::u16string_view default_true_text,
                                                  std::u16string_view default_false_text) {
  std::u16string_view true_text = ExtractSection(format, Quotes::kOrdinary);
  std::u16string_view false_text = ExtractSection(format, Quotes::kOrdinary);

  TKXReportBooleanFormat result;
  result.Valid = ExtractColorPrefix(true_text, result.TrueColor);
  result.Valid &= ExtractColorPrefix(false_text, result.FalseColor);
  // As with numbers, a single color covers both: "[green]OK" makes the false text green as well.
  if (result.FalseColor == kNoColor) result.FalseColor = result.TrueColor;
  result.TrueText = IsBlank(true_text) ? default_true_text : true_text;
  result.FalseText = IsBlank(false_text) ? default_false_text : false_text;
  return result;
}

}  // namespace quillmark
