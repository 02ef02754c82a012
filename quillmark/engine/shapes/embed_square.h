#pragma once

#include "quillmark/platform/graphics/geometry.h"

namespace quillmark {

/// The largest box within `room` that measures, on the device, `scale_x` percent as wide as high.
/// A scale below 1 counts as 1.
TSizeF EmbedSquare(TSizeF room, int scale_x = 100, const TKXResolution& resolution = {});

/// The largest square in the middle of `rect`.
TRectF CenteredSquare(const TRectF& rect, const TKXResolution& resolution = {});

}  // namespace quillmark
