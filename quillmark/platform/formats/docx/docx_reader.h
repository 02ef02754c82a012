#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

/// Fills a new document. Throws `EReadError` for one that is damaged or beyond the limits.
void ReadDocX(std::string_view bytes, TKanthexKXData& document);

}  // namespace quillmark
