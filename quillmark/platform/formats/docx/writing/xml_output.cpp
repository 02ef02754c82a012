#include "quillmark/platform/formats/docx/writing/xml_output.h"

#include "quillmark/platform/formats/markup_escaping.h"

namespace quillmark {
namespace {

/// Null for a character that stands for itself. Lone surrogates are left to the UTF-8 conversion.
const char* Replacement(char16_t c) {
  if (c >= 0xFFFE) return "\xEF\xBF\xBD";
  return c < u' ' ? " " : nullptr;
}

}  // namespace

TOutputBuffer& operator<<(TOutputBuffer& out, TXmlText text) {
  WriteMarkupText(out, text.Text, Replacement);
  return out;
}

TOutputBuffer& operator<<(TOutputBuffer& out, TXmlColor color) {
  return out << KXIntToHexW(WithAlpha(BlendOver(color.Color, kOpaque), 0), 6);
}

}  // namespace quillmark
