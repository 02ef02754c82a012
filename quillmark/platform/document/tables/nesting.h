#pragma once

#include "quillmark/platform/document/items/item.h"

namespace quillmark {

/// 0 for anything but a table, 1 for a table without tables in it, and so on.
int TableDepthOf(const TCustomKXItemInfo& item);

/// Throws `EKanthexError` beyond `kMaxNestingDepth`. Every walk over a document recurses into its
/// tables, and relies on this check.
void CheckNestingDepth(int depth);

}  // namespace quillmark
