#pragma once

#include <algorithm>

#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/document/units.h"
#include "quillmark/platform/runtime/rounding.h"

namespace quillmark {

// Twips, in which RTF and DocX files give their lengths.

inline constexpr int kTwipsPerPoint = kTwipsPerInch / kPointsPerInch;
inline constexpr int kEmuPerTwip = kEmuPerInch / kTwipsPerInch;

/// Word processors take no length beyond 22 inches.
inline constexpr int kLongestTwips = 22 * kTwipsPerInch;

/// A length of the document as word processors take it. Indents may be negative.
inline int OffsetInTwips(const TKXStyle& style, TKXStyleLength length) {
  return std::clamp(style.GetAsTwips(length), -kLongestTwips, kLongestTwips);
}

/// A document measures its page in millimeters.
inline int MillimetersToTwips(double millimeters) {
  return RoundToInt(millimeters * kTwipsPerInch / kMillimetersPerInch);
}

inline double TwipsToMillimeters(double twips) {
  return twips * kMillimetersPerInch / kTwipsPerInch;
}

}  // namespace quillmark
