#pragma once

#include "quillmark/platform/layout/flow/flow.h"
#include "quillmark/platform/layout/painting/surface.h"

namespace quillmark {

/// Paints the table's part on one of its pages. `origin` is that of the flow that holds it.
void PaintTable(TSurface& surface, const TPlacedTable& placed, TPointF origin, int page);

}  // namespace quillmark
