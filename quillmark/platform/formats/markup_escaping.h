#pragma once

#include "quillmark/platform/runtime/output_buffer.h"

namespace quillmark {

/// Null for a character that means nothing in markup.
constexpr const char* MarkupEntity(char16_t c) {
  switch (c) {
    case u'&':
      return "&amp;";
    case u'<':
      return "&lt;";
    case u'>':
      return "&gt;";
    case u'"':
      return "&quot;";
    default:
      return nullptr;
  }
}

/// Writes text into XML or HTML. `replace(char16_t)` gives the bytes for any character other than
/// the four that mark up, or null for one that stands for itself.
void WriteMarkupText(TOutputBuffer& out, std::u16string_view text, auto replace) {
  std::size_t written = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char* replacement = MarkupEntity(text[i]);
    if (!replacement) replacement = replace(text[i]);
    if (!replacement) continue;
    out << text.substr(written, i - written) << replacement;
    written = i + 1;
  }
  out << text.substr(written);
}

}  // namespace quillmark
