#pragma once

#include <optional>

#include "quillmark/platform/runtime/variant.h"

namespace quillmark {

class TKXCrossTabColumn;

/// The values of the cross-tab column that is being made, from its level up to the first. Nodes of
/// the column tree may be shared, so only the way that led to one says what stands above it.
struct TKXCrossTabPath {
  static constexpr int kNoValue = -1;

  const TKXCrossTabColumn& Column;
  int CurrentValueIndex = kNoValue;  ///< `kNoValue` while the level's query is prepared.
  const TKXCrossTabPath* Parent = nullptr;

  /// The current value or caption of the nearest level that has a field or a caption field of that
  /// name. Nothing when there is no such level, or it has no captions.
  std::optional<Variant> GetField(std::u16string_view field_name) const;
};

}  // namespace quillmark
