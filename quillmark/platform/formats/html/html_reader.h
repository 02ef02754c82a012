#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

/// Fills a new document. A byte-order mark overrules the character set that the page names. Throws
/// `EReadError` for a page beyond the limits.
void ReadHtml(std::string_view bytes, TKanthexKXData& document);

}  // namespace quillmark
