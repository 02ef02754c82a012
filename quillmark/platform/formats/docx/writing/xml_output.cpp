#include "quillmark/platform/formats/docx/writing/xml_output.h"

namespace quillmark {
namespace {

/// Null for a character that stands for itself. Lone surrogates are left to the UTF-8 conversion.
const char* Replacement(char16_t c) {
  switch (c) {
    case u'&':
      return "&amp;";
    case u'<':
      return "&lt;";
    case u'>':
      return "&gt;";
    case u'"':
      return "&quot;";
    case 0xFFFE:
    case 0xFFFF:
      return "\xEF\xBF\xBD";
    default:
      return c < u' ' ? " " : nullptr;
  }
}

}  // namespace

TOutputBuffer& operator<<(TOutputBuffer& out, TXmlText text) {
  std::size_t written = 0;
  for (std::size_t i = 0; i < text.Text.size(); ++i) {
    if (const char* replacement = Replacement(text.Text[i])) {
      out << text.Text.substr(written, i - written) << replacement;
      written = i + 1;
    }
  }
  return out << text.Text.substr(written);
}

TOutputBuffer& operator<<(TOutputBuffer& out, TXmlColor color) {
  return out << KXIntToHexW(WithAlpha(BlendOver(color.Color, kOpaque), 0), 6);
}

}  // namespace quillmark
