#pragma once

#include <vector>

#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/document/tables/table.h"

namespace quillmark {

/// The width of each column in twips, padding included, for the formats that must state them.
/// `available` is the room for the table, also in twips. Every width is positive, and together they
/// exceed the room only when the table asks for that or its longest words need it. A table of a
/// given width keeps it: content widens a column there only at the expense of the others.
///
/// Nothing is measured: automatic columns are estimated from the text of a sample of the rows.
std::vector<int> EstimateColumnWidths(const TKXTableItemInfo& table, const TKXStyle& style,
                                      int available);

}  // namespace quillmark
