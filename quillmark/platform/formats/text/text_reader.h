#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

/// Fills a new document, a paragraph for each line.
void ReadText(std::u16string_view text, TKanthexKXData& document);

}  // namespace quillmark
