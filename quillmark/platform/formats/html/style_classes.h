#pragma once

#include <algorithm>

#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/runtime/output_buffer.h"

namespace quillmark {

/// Where a paragraph's lines begin, in pixels.
struct TLineStarts {
  float First = 0;
  float Others = 0;

  /// Of a paragraph style or a list level. No line begins left of the text area.
  template <typename Indented>
  static TLineStarts Of(const TKXStyle& style, const Indented& indented) {
    const float left = style.ToPixels(indented.LeftIndent);
    return {std::max(0.0F, left + style.ToPixels(indented.FirstIndent)), std::max(0.0F, left)};
  }
};

/// Writes the CSS rules for the page and for the styles, whose numbers end the class names: "t3" is
/// a text style and "f3" the part of it that a whole paragraph can have, "p3" a paragraph style,
/// "l3-0" a paragraph at a list's level and "m3-0" its marker. What CSS has no property for is told
/// to our reader in custom ones.
void WriteStyleClasses(const TKanthexKXData& document, TOutputBuffer& out);

}  // namespace quillmark
