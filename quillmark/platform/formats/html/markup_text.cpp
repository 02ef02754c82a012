/*
 * Spells the document's values as HTML text and CSS. Lengths pass through `CssPixels` and
 * `CssNumber`, so they share one limit and one rounding. Strings and colors are built byte by
 * byte, and pictures are packed into the address itself.
 */
#include "quillmark/platform/formats/html/markup_text.h"

#include <algorithm>
#include <charconv>

#include "quillmark/platform/formats/markup_escaping.h"
#include "quillmark/platform/runtime/encoding.h"
#include "quillmark/platform/runtime/limits.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {
namespace {

/// Control characters become blanks.
const char* Replacement(char16_t c) { return c < u' ' || (c >= 0x7F && c < 0xA0) ? " " : nullptr; }

// `byte` must lie between 0 and 255.
void AppendHexByte(std::string& out, int byte) {
  constexpr std::string_view kDigits = "0123456789abcdef";
  out += kDigits[byte / 16];
  out += kDigits[byte % 16];
}

}  // namespace

void WriteEscaped(TOutputBuffer& out, std::u16string_view text) {
  WriteMarkupText(out, text, Replacement);
}

void WriteAttribute(TOutputBuffer& out, std::string_view name, std::u16string_view value) {
  if (value.empty()) return;
  out << ' ' << name << "=\"";
  WriteEscaped(out, value);
  out << '"';
}

std::string CssNumber(double value) {
  char digits[32];
  // Three decimals are kept, so a third becomes 0.333. `to_chars` ignores the locale, and the
  // fixed format keeps exponents out.
  const double rounded = RoundToInt(value * 1000) / 1000.0;
  return {digits, std::to_chars(digits, std::end(digits), rounded, std::chars_format::fixed).ptr};
}

std::string CssPixels(double pixels) {
  constexpr double kMost = kMaxLayoutLength * kStandardPixelsPerInch;
  // Negative values are let through, because hanging indents need them.
  return pixels == 0 ? "0" : CssNumber(std::clamp(pixels, -kMost, kMost)) + "px";
}

std::string CssLength(const TKXStyle& style, TKXStyleLength length) {
  return CssPixels(style.ToPixels(std::max(length, 0)));
}

std::string CssWidth(const TKXStyle& style, TKXBestWidth width) {
  if (width.IsAuto()) return "auto";
  return width.IsPercent ? std::to_string(std::min(width.Value, 100)) + '%'
                         : CssLength(style, width.Value);
}

std::string CssColor(TAlphaColor color, TKXOpacity opacity) {
  // An alpha of 128 at a physical opacity of 128 gives 64, which is written as 0.251.
  const int alpha = AlphaOf(color) * GetPhysicalOpacity(opacity) / 255;
  if (alpha < 255) {
    return "rgba(" + std::to_string(RedOf(color)) + ',' + std::to_string(GreenOf(color)) + ',' +
           std::to_string(BlueOf(color)) + ',' + CssNumber(alpha / 255.0) + ')';
  }
  std::string css = "#";
  for (const int byte : {RedOf(color), GreenOf(color), BlueOf(color)}) AppendHexByte(css, byte);
  return css;
}

std::string CssBorder(const TKXStyle& style, TKXBorder border) {
  if (!border.IsVisible()) return "none";
  return CssLength(style, border.Width) + " solid " + CssColor(border.Color);
}

std::string CssString(std::u16string_view text) {
  // These would end the string, the declaration, the attribute or the style element around it. A
  // '<' becomes a backslash, "3c" and a blank; the blank ends the escape, so that a digit after it
  // is not read as part of the number.
  constexpr std::string_view kSpecial = "\"'\\<>&;{}/";
  std::string css = "\"";
  for (const char c : ToUtf8(text)) {
    if (static_cast<unsigned char>(c) < ' ' || kSpecial.find(c) != std::string_view::npos) {
      css += '\\';
      // Just ASCII characters get here, so `c` is not negative even where `char` is signed.
      AppendHexByte(css, c);
      css += ' ';
    } else {
      css += c;
    }
  }
  return css + '"';
}

std::string DataAddress(const TKXGraphicFM& picture) {
  if (picture.IsEmpty()) return {};
  const TKXGraphicType type = picture.Type();
  const bool is_shown = type == kxgtPng || type == kxgtJpeg || type == kxgtGif;
  // Other types are converted to PNG, and if that fails the address is empty.
  const std::optional<TKXGraphicFM> shown = is_shown ? picture : picture.ToPng();
  if (!shown) return {};
  return "data:" + std::string(shown->MimeType()) + ";base64," + EncodeBase64(shown->Bytes());
}

}  // namespace quillmark
