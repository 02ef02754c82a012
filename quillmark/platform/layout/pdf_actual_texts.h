#pragma once

#include <string_view>
#include <vector>

#include "quillmark/platform/layout/pdf_text_maps.h"

namespace quillmark {

/// The edits of `part`, where Qt wrote the content of a page, that mark each span of `page` with
/// its actual text. None when the content is not as Qt writes it, or its glyphs are not the
/// page's: this never throws.
std::vector<TPdfEdit> ActualTextEdits(std::string_view part, const TPageTexts& page);

}  // namespace quillmark
