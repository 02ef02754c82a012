#pragma once

#include "quillmark/platform/layout/flow/flow.h"
#include "quillmark/platform/layout/painting/surface.h"

namespace quillmark {

/// Paints what a flow has on one page. `origin` is where its positions count from.
void PaintFlow(TSurface& surface, const TFlow& flow, TPointF origin, int page = 0);

}  // namespace quillmark
