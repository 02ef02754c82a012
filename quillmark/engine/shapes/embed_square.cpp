/*
 * Fits a box of given proportions into a room, measuring on the device, so that unequal
 * resolutions change the pixel counts. One side keeps its full length and the other is shortened
 * to match. Where the shortened side is rounded it is tested again, since rounding up can push it
 * past the room.
 */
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
  // Catches a fractional room that overflows only after rounding: at equal resolutions and 200
  // percent, 20.6 by 10.3 gives a width of 20.6, which rounds to 21, so the result is 20.6 by 10.
  if (std::rint(width) > room.Width) return {room.Width, std::rint(height)};
  return {std::rint(width), room.Height};
}

TRectF CenteredSquare(const TRectF& rect, const TKXResolution& resolution) {
  const float width = rect.Width();
  const float height = rect.Height();
  TSizeF size = {std::min(width, height), std::min(width, height)};
  if (resolution.X() != resolution.Y()) {
    // Unlike a visualizer's box, a shape item rounds whichever side it shortens.
    const double x_resolution = resolution.X();
    const double y_resolution = resolution.Y();
    const auto width_for = [&](double side) {
      return static_cast<float>(std::rint(x_resolution * (side / y_resolution)));
    };
    const auto height_for = [&](double side) {
      return static_cast<float>(std::rint(y_resolution * (side / x_resolution)));
    };
    // At 96 by 192 pixels per inch, 50 by 80 is physically wider than high, so the height stays 80
    // and the width becomes 96 * 80 / 192 = 40.
    if (height / y_resolution > width / x_resolution) {
      size = {width, height_for(width)};
      if (size.Height > height) size = {width_for(height), height};
    } else {
      size = {width_for(height), height};
      if (size.Width > width) size = {width, height_for(width)};
    }
  }
  return rect.Inset((width - size.Width) / 2, (height - size.Height) / 2);
}

}  // namespace quillmark
