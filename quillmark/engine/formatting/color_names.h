#pragma once

#include <optional>
#include <string_view>

#include "quillmark/platform/graphics/color.h"

namespace quillmark {

/// The opaque color that a format gives as "#RRGGBB" or by one of 140 names, in any case.
std::optional<TAlphaColor> StringToColor(std::u16string_view text);

}  // namespace quillmark
