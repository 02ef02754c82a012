#pragma once

#include "quillmark/engine/generator/crosstab/cross_tab_column.h"
#include "quillmark/engine/generator/tables/cell_filler.h"

namespace quillmark {

/// Repeats the template's columns for each value of the tree, from the header down to the table's
/// last row, and fills the header. A title above the header grows with it.
bool InsertCrossTabColumns(const TKXCellFiller& filler, const TKXCrossTabColumn& tree);

}  // namespace quillmark
