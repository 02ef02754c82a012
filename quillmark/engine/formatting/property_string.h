#pragma once

// The formats of document and picture fields: lists of items between blanks. The parsers never
// throw: a malformed item makes `Valid` false, and the other items still apply.

#include <cstdint>
#include <string_view>

#include "quillmark/platform/graphics/alignment.h"
#include "quillmark/platform/graphics/color.h"

namespace quillmark {

/// Takes the first item off `rest`. Blanks between single quotes belong to it, as do the quotes.
std::u16string_view ExtractNextItem(std::u16string_view& rest);

/// A text attribute that an inserted document takes from its field.
enum TKXReportFontProperty : std::uint8_t {
  kxrfpFontName = 1 << 0,   ///< "fontname"
  kxrfpFontSize = 1 << 1,   ///< "fontsize"
  kxrfpTextColor = 1 << 2,  ///< "color"
  kxrfpBackColor = 1 << 3,  ///< "backcolor"
};

/// `TKXReportFontProperty` flags, joined by `|`.
using TKXReportFontProperties = unsigned;

struct TKXReportDocFormat {
  TKXReportFontProperties Properties = 0;
  bool Valid = true;
};

/// Reads a format such as "fontname color".
TKXReportDocFormat ProcessDocFormatString(std::u16string_view format);

/// The settings of an inserted picture, in standard pixels. A size of 0 or less is not given.
struct TKXReportRectItemProperties {
  int Padding = 0;
  int BorderWidth = 0;
  int VSpacing = 0;
  int HSpacing = 0;
  TAlphaColor BorderColor = kBlack;
  TKXVAlign VAlign = kxvaBaseline;
  int Width = 0;
  int Height = 0;
  int MinWidth = 0;
  int MinHeight = 0;
  int MaxWidth = 0;
  int MaxHeight = 0;

  bool operator==(const TKXReportRectItemProperties&) const = default;
};

inline void ResetRectItemProps(TKXReportRectItemProperties& properties) { properties = {}; }

struct TKXReportRectItemFormat {
  TKXReportRectItemProperties Properties;
  bool Valid = true;
};

/// Reads a format such as "width=120 align=middle bordercolor=#FF0000".
TKXReportRectItemFormat ProcessRectItemString(std::u16string_view format);

}  // namespace quillmark
