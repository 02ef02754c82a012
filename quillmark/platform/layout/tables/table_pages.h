#pragma once

#include <unordered_map>
#include <vector>

#include "quillmark/platform/layout/tables/table_grid.h"

namespace quillmark {

/// How a table lies on its pages. Like its grid, it is in the table's full size.
struct TTablePages {
  /// One for each page from the table's first to its last.
  std::vector<TKXTablePart> Parts;
  /// For each part, its distance from the top of the page's text area.
  std::vector<double> Tops;
  /// The content that does not fit on the page where its cell begins.
  std::unordered_map<const TKXTableCellData*, TFlow> SplitCells;
};

/// Runs the table over the pages from `placed.Top` on, and sets its `Top`, `Bottom` and `Pages`. A
/// row that fits on a page stays whole; other rows and merged cells are cut between their lines.
void SplitIntoPages(TLayoutContext& context, const TTableGrid& grid, const TPageStrip& strip,
                    TPlacedTable& placed);

}  // namespace quillmark
