#pragma once

#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

class TKXRunContext;

struct TKXCellValue {
  Variant Value = Null;  ///< Null when there is none.
  bool Proceed = true;
};

/// The number or truth value that a visualizer or a color changer is to show. Its value string is
/// written like a field, without the braces.
TKXCellValue CalculateValueString(TKXRunContext& run, std::u16string_view value_string);

}  // namespace quillmark
