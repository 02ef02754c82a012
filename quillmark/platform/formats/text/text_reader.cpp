/*
 * Adds the text to the document in one call, unless it is empty.
 */
#include "quillmark/platform/formats/text/text_reader.h"

namespace quillmark {

void ReadText(std::u16string_view text, TKanthexKXData& document) {
  if (!text.empty()) document.AddTextNLW(text, 0, 0, 0);
}

}  // namespace quillmark
