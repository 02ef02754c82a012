#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

/// One self-contained UTF-8 file.
void WriteHtml(const TKanthexKXData& document, TStream& stream);

}  // namespace quillmark
