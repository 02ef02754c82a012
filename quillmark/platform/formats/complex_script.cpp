/*
 * Cuts text into pieces of one script class by looking only at letters, since other characters
 * leave the current class as it is.
 */
#include "quillmark/platform/formats/complex_script.h"

#include "quillmark/platform/runtime/strings.h"

namespace quillmark {

bool IsComplexScript(char16_t c) {
  return (c >= 0x0590 && c <= 0x109F) || (c >= 0x1780 && c <= 0x17FF) ||
         (c >= 0xFB1D && c <= 0xFDFF) || (c >= 0xFE70 && c <= 0xFEFF);
}

void TScriptSplitter::Split(std::u16string_view text,
                            const std::function<void(std::u16string_view, bool)>& add) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool is_complex = IsComplexScript(text[i]);
    if (!is_complex && !IsLetter(text[i])) continue;
    // At i == start no text is waiting, so a call that opens with the other class adds no empty
    // piece.
    if (is_complex != last_is_complex_ && i > start) {
      add(text.substr(start, i - start), last_is_complex_);
      start = i;
    }
    last_is_complex_ = is_complex;
  }
  if (start < text.size()) add(text.substr(start), last_is_complex_);
}

}  // namespace quillmark
