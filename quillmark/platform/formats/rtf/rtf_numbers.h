#pragma once

#include <array>
#include <string_view>

namespace quillmark::rtf {

// Numbers to which RTF gives a meaning, for the writer and the reader.

inline constexpr int kSymbolCharset = 2;
/// `\sl`, under `\slmult1`.
inline constexpr int kSingleLineSpacing = 240;

/// `\clftsWidth`, `\trftsWidth` and the units of paddings.
enum TWidthUnit : int { kUnstatedWidth, kAutoWidth, kPercentWidth, kTwipsWidth };
inline constexpr int kWidthUnitsPerPercent = 50;

/// Metafiles state their size in hundredths of a millimeter.
inline constexpr int kMetafileUnitsPerInch = 2'540;

/// The line around a picture, in its shape properties: a width in EMU and a color as 0xBBGGRR.
inline constexpr std::u16string_view kPictureHasLine = u"fLine";
inline constexpr std::u16string_view kPictureLineWidth = u"lineWidth";
inline constexpr std::u16string_view kPictureLineColor = u"lineColor";

/// RTF has no space around tables, and joins those that touch. An empty paragraph with letters of
/// this many half points stands between them instead.
inline constexpr int kSpacerFontSize = 2;

}  // namespace quillmark::rtf
