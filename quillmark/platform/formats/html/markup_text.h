#pragma once

#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/document/tables/cell.h"
#include "quillmark/platform/graphics/picture.h"
#include "quillmark/platform/runtime/output_buffer.h"

// Values as HTML and CSS spell them. No value can break out of the place that it is written to.

namespace quillmark {

/// The height of a line of the usual fonts, in parts of their size.
inline constexpr double kNormalLineHeight = 1.15;

/// By `TKXAlignment`, and by `TKXTabAlign`.
inline constexpr std::string_view kCssAlignments[] = {"left", "center", "right", "justify"};
/// By `TKXTabLeader`: the optional third word of a stop in `--tab-stops`, which browsers don't
/// draw.
inline constexpr std::string_view kCssTabLeaders[] = {
    "none", "dot", "hyphen", "underline", "thick-line", "middle-dot", "equal-sign"};
/// By `TKXCellVAlign2`.
inline constexpr std::string_view kCssCellAlignments[] = {"top", "middle", "bottom"};
/// By `TKXSide`.
inline constexpr std::string_view kCssSides[] = {"left", "top", "right", "bottom"};

/// For an element's content or a quoted attribute. Control characters become spaces.
void WriteEscaped(TOutputBuffer& out, std::u16string_view text);
/// A blank and the attribute; nothing for an empty value.
void WriteAttribute(TOutputBuffer& out, std::string_view name, std::u16string_view value);

/// With three decimals at most.
std::string CssNumber(double value);
/// Within `kMaxLayoutLength`.
std::string CssPixels(double pixels);
/// A length that cannot be negative.
std::string CssLength(const TKXStyle& style, TKXStyleLength length);
std::string CssWidth(const TKXStyle& style, TKXBestWidth width);
std::string CssColor(TAlphaColor color, TKXOpacity opacity = kOpaque);
std::string CssBorder(const TKXStyle& style, TKXBorder border);
/// With its quotes.
std::string CssString(std::u16string_view text);

/// A data: address, in a type that browsers show; empty when the picture cannot be had in one.
std::string DataAddress(const TKXGraphicFM& picture);

}  // namespace quillmark
