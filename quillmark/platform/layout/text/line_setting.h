#pragma once

#include <span>
#include <vector>

#include "quillmark/platform/layout/text/paragraph_format.h"
#include "quillmark/platform/layout/text/piece.h"

namespace quillmark {

/// A stretch of a line, from the left edge of its flow.
struct TLineRoom {
  float Left = 0;
  float Right = 0;

  float Width() const { return Right - Left; }
};

struct TLineFill {
  std::size_t Count = 0;
  float Right = 0;  ///< Where the last piece ends that is not a space.

  bool FitsInto(TLineRoom room) const { return Right <= room.Right + kWidthTolerance; }
};

/// Sets pieces side by side from the left, as many whole words as fit but at least one, and gives
/// the tabs their widths.
TLineFill FillLine(std::span<TPiece> pieces, TLineRoom room, const TParagraphFormat& format);

struct TLineMetrics {
  float Ascent = 0;
  float Descent = 0;
  float TextHeight = 0;  ///< What the line would have without its boxes.

  float Height() const { return Ascent + Descent; }
};

TLineMetrics MeasureLine(std::span<const TPiece> line);

/// Where a filled line stands, and in which passage.
struct TLinePlacing {
  TLineRoom Room;
  TKXAlignment Alignment = kxaLeft;
  bool IsLast = false;
  bool IsRightToLeft = false;
};

/// Appends what shows of a filled line to `placed`, aligned and in its order from left to right.
void PlaceLine(std::span<TPiece> line, const TLineMetrics& metrics, const TLinePlacing& placing,
               std::vector<TPiece>& placed);

}  // namespace quillmark
