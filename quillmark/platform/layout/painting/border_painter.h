#pragma once

#include "quillmark/platform/layout/painting/surface.h"
#include "quillmark/platform/layout/painting/table_view.h"

namespace quillmark {

/// Each stretch of equal borders becomes one rule. A cell that a page cuts is closed there.
void PaintBorders(TSurface& surface, const TTableView& view);

}  // namespace quillmark
