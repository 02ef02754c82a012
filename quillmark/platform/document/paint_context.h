#pragma once

#include "quillmark/platform/graphics/graphic_interface.h"

namespace quillmark {

class TKXStyle;

/// Where and how an item or a cell is asked to paint itself.
struct TKXPaintContext {
  TKXGraphicInterface& Graphics;
  const TKXStyle& Style;
  TKXResolution Resolution;  ///< Has a screen-and-device record exactly while printing.
  TKXColorMode ColorMode = kxcmColor;
  bool Selected = false;

  bool Printing() const { return Resolution.PSaD != nullptr; }
};

}  // namespace quillmark
