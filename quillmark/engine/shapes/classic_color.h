#pragma once

#include <cstdint>

#include "quillmark/platform/graphics/color.h"

namespace quillmark {

// The form in which shape items store their colors: 0x00BBGGRR, a value of its own for no color,
// and 0xFF000000 + n for the system colors. It has no alpha.

std::uint32_t ToClassicColor(TAlphaColor color);
/// An opaque color, or `kNoColor`. A system color gives a fixed one, the same on every desktop.
TAlphaColor FromClassicColor(std::uint32_t classic);

}  // namespace quillmark
