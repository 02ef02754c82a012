#pragma once

// The formats of float, integer and Boolean fields. The parsers never throw: for a malformed format
// `Valid` is false and the other members hold what could be read.

#include <cstdint>

#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/runtime/format_settings.h"

namespace quillmark {

/// The colors of a number by its sign; `kNoColor` where the format gives none.
struct TKXReportSignColors {
  TAlphaColor Positive = kNoColor;
  TAlphaColor Negative = kNoColor;
  TAlphaColor Zero = kNoColor;

  template <typename Number>
  TAlphaColor For(Number value) const {
    if (value == 0) return Zero;
    return value < 0 ? Negative : Positive;
  }

  bool operator==(const TKXReportSignColors&) const = default;
};

struct TKXReportFloatFormat {
  TKXUnicodeString Picture;  ///< For `FormatFloat`: the format without its prefixes.
  TNumberSeparators Separators;
  TKXReportSignColors Colors;
  bool Valid = true;
};

/// Reads a format such as "[fmt,.][green]#,##0.00;[red]-#,##0.00". The "[fmt" prefix replaces the
/// given decimal and thousand separators.
TKXReportFloatFormat ProcessFloatFormatString(std::u16string_view format,
                                              TNumberSeparators separators);

enum TKXReportIntValueFormat : std::uint8_t {
  kxrivfDecimal,     ///< "decimal"
  kxrivfLowerRoman,  ///< "roman"
  kxrivfUpperRoman,  ///< "ROMAN"
  kxrivfLowerAlpha,  ///< "alpha"
  kxrivfUpperAlpha,  ///< "ALPHA"
  kxrivfLowerHex,    ///< "hex"
  kxrivfUpperHex,    ///< "HEX"
  kxrivfLowerGreek,  ///< "greek"
};

struct TKXReportIntFormat {
  TKXReportIntValueFormat IntFormat = kxrivfDecimal;
  int MinDigits = 1;
  TKXReportSignColors Colors;
  bool Valid = true;
};

/// Reads a format such as "[blue]decimal3;[red];[gray]".
TKXReportIntFormat ProcessIntFormatString(std::u16string_view format);

/// Writes an integer. Only the decimal and hexadecimal styles pad to `min_digits`; the others write
/// in decimal what they have no numeral for.
TKXUnicodeString GetIntString(TKXReportIntValueFormat style, int min_digits, std::int64_t value);

struct TKXReportBooleanFormat {
  TKXUnicodeString TrueText;
  TKXUnicodeString FalseText;
  TAlphaColor TrueColor = kNoColor;
  TAlphaColor FalseColor = kNoColor;
  bool Valid = true;
};

/// Reads a format such as "[green]OK;[red]Fail". A blank text gives way to its default.
TKXReportBooleanFormat ProcessBooleanFormatString(std::u16string_view format,
                                                  std::u16string_view default_true_text,
                                                  std::u16string_view default_false_text);

}  // namespace quillmark
