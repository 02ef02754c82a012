#pragma once

#include <cstdint>

#include "quillmark/platform/graphics/geometry.h"

namespace quillmark {

/// A length in the units of a document's style sheet.
using TKXStyleLength = int;

enum TKXStyleUnits : std::uint8_t { kxsuPixels, kxsuTwips, kxsuEMU };

inline constexpr int kPointsPerInch = 72;
inline constexpr int kTwipsPerInch = 1'440;
inline constexpr int kEmuPerInch = 914'400;
inline constexpr double kMillimetersPerInch = 25.4;

constexpr int UnitsPerInch(TKXStyleUnits units) {
  if (units == kxsuTwips) return kTwipsPerInch;
  return units == kxsuEMU ? kEmuPerInch : kStandardPixelsPerInch;
}

/// Takes lengths from one unit to another. One that is not 0 never becomes 0.
struct TKXLengthConverter {
  TKXStyleUnits From;
  TKXStyleUnits To;

  [[nodiscard]] TKXStyleLength operator()(TKXStyleLength length) const;
};

}  // namespace quillmark
