/*
 * Measures how deep tables lie within tables and rejects a depth beyond the limit.
 */
#include "quillmark/platform/document/tables/nesting.h"

#include "quillmark/platform/document/tables/table.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

int TableDepthOf(const TCustomKXItemInfo& item) {
  const auto* table = item.As<TKXTableItemInfo>();
  if (!table) return 0;
  // The deepest item in any cell counts: a table holding one plain table gets 1 here and returns
  // 2, and an empty grid returns 1.
  int inner = 0;
  table->ForEachCell([&](const TKXTableCellData& cell, int, int) {
    for (int i = 0; i < cell.GetItemCount(); ++i) {
      inner = std::max(inner, TableDepthOf(cell.GetItem(i)));
    }
  });
  return inner + 1;
}

void CheckNestingDepth(int depth) {
  if (depth <= kMaxNestingDepth) return;
  throw EKanthexError("Tables are nested more than " + std::to_string(kMaxNestingDepth) + " deep");
}

}  // namespace quillmark
