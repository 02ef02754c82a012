#pragma once

#include "quillmark/engine/generator/crosstab/cross_tab_column.h"
#include "quillmark/engine/generator/session.h"

namespace quillmark {

/// The values of the cross-tab column that is being made, from its level up to the first. Nodes of
/// the column tree may be shared, so only the way that led to one says what stands above it.
class TKXCrossTabPath final : public IKXCrossTabPosition {
 public:
  /// While the level's own query is prepared.
  static constexpr int kNoValue = -1;

  TKXCrossTabPath(const TKXCrossTabColumn& column, int value_index, const TKXCrossTabPath* parent)
      : column_(column), value_index_(value_index), parent_(parent) {}

  std::u16string_view LevelFieldName() const override { return column_.CrossTab.FieldName; }
  std::optional<Variant> GetField(std::u16string_view field_name) const override;

 private:
  const TKXCrossTabColumn& column_;
  int value_index_;
  const TKXCrossTabPath* parent_;
};

}  // namespace quillmark
