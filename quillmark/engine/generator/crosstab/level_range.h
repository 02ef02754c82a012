#pragma once

#include "quillmark/engine/model/cross_tab.h"

namespace quillmark {

/// The values from a level's `MinValue` to its `MaxValue`, which form a valid range.
class TKXLevelRange {
 public:
  explicit TKXLevelRange(const TKXCrossTabLevel& level) : level_(level) {}

  /// A float, because a tiny step gives more values than any integer counts.
  double Count() const;
  Variant operator[](int index) const;

 private:
  const TKXCrossTabLevel& level_;
};

}  // namespace quillmark
