#pragma once

#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/formats/docx/writing/body_writer.h"

namespace quillmark {

/// Writes a table that has cells, and has `body` write their content.
void WriteDocXTable(const TKXTableItemInfo& table, const TDocXSurroundings& around,
                    TDocXBodyWriter& body);

}  // namespace quillmark
