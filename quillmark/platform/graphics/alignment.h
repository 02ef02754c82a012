#pragma once

#include <cstdint>

namespace quillmark {

/// Where a picture or shape stands in its line.
enum TKXVAlign : std::uint8_t {
  kxvaBaseline,   ///< Its bottom on the baseline.
  kxvaMiddle,     ///< Its middle on the baseline.
  kxvaAbsTop,     ///< At the top of the line.
  kxvaAbsBottom,  ///< At the bottom of the line.
  kxvaAbsMiddle,  ///< In the middle of the line.
  kxvaLeft,       ///< At the left edge, with the text flowing beside it.
  kxvaRight,      ///< At the right edge, with the text flowing beside it.
};

/// Where something stands in a table cell.
enum TKXCellHAlign : int { kxchLeft, kxchCenter, kxchRight };
enum TKXCellVAlign2 : int { kxcvTop, kxcvMiddle, kxcvBottom };

}  // namespace quillmark
