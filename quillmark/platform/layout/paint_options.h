#pragma once

#include "quillmark/platform/graphics/color.h"

namespace quillmark {

struct TKXPaintOptions {
  TKXColorMode ColorMode = kxcmColor;
  /// Leaves out the aids to a template's author, even where the template asks for them.
  bool Plain = false;
};

}  // namespace quillmark
