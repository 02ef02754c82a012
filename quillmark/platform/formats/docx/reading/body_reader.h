#pragma once

#include "quillmark/platform/formats/docx/reading/context.h"

namespace quillmark {

/// Appends the paragraphs and tables of the body or of a cell to `data`. `of_cell` is what the
/// table's style gives them.
void ReadDocXBlocks(TXmlElement parent, const TDocXFormat& of_cell, TCustomKXData& data,
                    TDocXReadContext& context);

}  // namespace quillmark
