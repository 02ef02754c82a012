#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

/// Fills a new document. Throws `EReadError` for one that is damaged or beyond the limits.
void ReadRtf(std::string_view bytes, TKanthexKXData& document);

}  // namespace quillmark
