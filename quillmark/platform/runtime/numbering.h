#pragma once

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

// List numberings. Numbers below 1, and roman ones above `kMaxRomanNumber`, come out in decimal.

/// I, II, III, IV, ...
TKXUnicodeString KX_IntToRoman(int value);
/// A to Z, then AA, AB, ...
TKXUnicodeString KX_IntToAlpha(int value);
/// α to ω, then αα, αβ, ...
TKXUnicodeString KX_IntToLowerGreek(int value);

}  // namespace quillmark
