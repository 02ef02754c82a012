#pragma once

#include "quillmark/platform/document/items/item_list.h"
#include "quillmark/platform/document/used_styles.h"
#include "quillmark/platform/runtime/stream.h"

namespace quillmark {

/// A saved range: items that belong to no document and never change, with the styles they use.
/// Pasting it is cloning. Saved cells are a snapshot of one table.
class TKXSnapshot final : public TDeferredContent {
 public:
  TKXSnapshot(std::vector<TKXItemPtr> items, const TKXStyle& sheet);

  /// The snapshot that the stream holds, or else one of the native document in its bytes.
  static std::shared_ptr<const TKXSnapshot> Of(TStream& stream);

  const std::vector<TKXItemPtr>& Items() const { return items_; }
  const TKXUsedStyles& Styles() const { return styles_; }
  /// How deep tables nest in it.
  int TableDepth() const { return table_depth_; }

  void WriteTo(TStream& stream) const override;

 private:
  std::vector<TKXItemPtr> items_;
  TKXUsedStyles styles_;
  int table_depth_ = 0;
};

}  // namespace quillmark
