#pragma once

#include <unordered_map>
#include <vector>

#include "quillmark/platform/document/root_data.h"
#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/runtime/output_buffer.h"

namespace quillmark {

/// The numbers that end a cell's class names.
struct TCellClasses {
  static constexpr int kNone = -1;

  int Box = 0;             ///< "c3": size, padding, borders and alignment.
  int Background = kNone;  ///< "b3": the picture behind the content.
};

struct TTableClasses {
  std::vector<TCellClasses> Cells;  ///< In the order of `ForEachCell`.
  /// The grid lines in pixels, if background pictures were made to fit between them.
  std::vector<float> ColLefts;
  std::vector<float> RowTops;
};

using TTableClassMap = std::unordered_map<const TKXTableItemInfo*, TTableClasses>;

/// Writes one CSS rule for each look that cells have, and tells which cells have which.
TTableClassMap WriteCellClasses(const TKanthexKXData& document, TOutputBuffer& out);

}  // namespace quillmark
