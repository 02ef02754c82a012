#include "quillmark/engine/shapes/embed_square.h"

#include <algorithm>
#include <cmath>

namespace quillmark {

TSizeF EmbedSquare(TSizeF room, int scale_x, const TKXResolution& resolution) {
  if (scale_x == 100 && resolution.X() == resolution.Y()) {
    const float side = std::min(room.Width, room.Height);
    return {side, side};
  }
  const double aspect = std::max(scale_x, 1) / 100.0 * resolution.X() / resolution.Y();
  const auto width = static_cast<float>(room.Height * aspect);
  const auto height = static_cast<float>(room.Width / aspect);
  if (width > room.Width) return {room.Width, height};
  if (std::rint(width) > room.Width) return {room.Width, std::rint(height)};
  return {std::rint(width), room.Height};
}

TRectF CenteredSquare(const TRectF& rect, const TKXResolution& resolution) {
  const TSizeF size = EmbedSquare(rect.Size(), 100, resolution);
  return rect.Inset((rect.Width() - size.Width) / 2, (rect.Height() - size.Height) / 2);
}

}  // namespace quillmark
