#pragma once

#include <vector>

#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/document/tables/table.h"

namespace quillmark {

/// The width of each column in twips, padding included, for the formats that must state them.
/// `available` is the room for the table, also in twips. The widths are shared out by the rule of
/// our pages, so they add up to the width at which our pages draw the table: a table of a given
/// width keeps it where the room allows, and one is wider than the room only when its words need
/// that (our pages then draw it smaller, which the formats cannot ask for).
///
/// Nothing is measured: what the cells need is estimated from the text of a sample of the rows.
std::vector<int> EstimateColumnWidths(const TKXTableItemInfo& table, const TKXStyle& style,
                                      int available);

}  // namespace quillmark
