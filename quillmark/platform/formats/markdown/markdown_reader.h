#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

/// Fills a new document. Throws `EReadError` for a text beyond the limits.
void ReadMarkdown(std::u16string_view text, TKanthexKXData& document);

}  // namespace quillmark
