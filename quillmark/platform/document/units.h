#pragma once

#include <cstdint>

namespace quillmark {

/// A length in the units of a document's style sheet.
using TKXStyleLength = int;

enum TKXStyleUnits : std::uint8_t { kxsuPixels, kxsuTwips, kxsuEMU };

inline constexpr int kPointsPerInch = 72;
inline constexpr int kTwipsPerInch = 1'440;
inline constexpr int kEmuPerInch = 914'400;
inline constexpr double kMillimetersPerInch = 25.4;

}  // namespace quillmark
