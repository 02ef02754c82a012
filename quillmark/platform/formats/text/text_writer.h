#pragma once

#include "quillmark/platform/document/root_data.h"

namespace quillmark {

/// UTF-8, a line for each paragraph and for each table row, with tabs between cells.
void WriteText(const TKanthexKXData& document, TStream& stream);

}  // namespace quillmark
