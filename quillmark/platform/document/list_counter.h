#pragma once

#include <array>
#include <optional>
#include <unordered_map>

#include "quillmark/platform/document/items/marker_item.h"
#include "quillmark/platform/document/styles/style_sheet.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

struct TKXListNumber {
  int Value = 0;          ///< The count at the marker's own level.
  TKXUnicodeString Text;  ///< What the marker shows: "2.b)", or a bullet.
};

/// Numbers a document's list markers. Show it each marker once, in reading order.
class TKXListCounter {
 public:
  explicit TKXListCounter(const TKXStyle& style) : style_(style) {}

  TKXListNumber Next(const TKXMarkerItemInfo& marker);

 private:
  using Counts = std::array<std::optional<int>, kMaxListLevels>;

  const TKXStyle& style_;
  std::unordered_map<int, Counts> counts_;  // By list number.
};

}  // namespace quillmark
