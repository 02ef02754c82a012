#pragma once

#include "quillmark/platform/graphics/color.h"
#include "quillmark/platform/runtime/collection.h"

namespace quillmark {

/// How a colored shape looks from a threshold on.
class TKXConditionalShapePropertiesItem final : public TCollectionItem {
 public:
  Variant Value;  ///< The threshold: a value, or a percentage of the range.
  TAlphaColor AlphaColor = kWhite;
  double DeltaAngle = 0;  ///< Degrees added to the shape's start angle.

  void DefineProperties(TFiler& filer) override;
};

class TKXConditionalShapePropertiesCollection final
    : public TOwnedCollection<TKXConditionalShapePropertiesItem> {
 public:
  using TOwnedCollection::TOwnedCollection;

  /// Orders the items by rising threshold.
  void Sort();
  /// The index of the first item with that threshold, or -1.
  int FindByValue(const Variant& value) const;
  /// The last item whose threshold `measure` reaches; null when it reaches none.
  const TKXConditionalShapePropertiesItem* FindReached(double measure) const;
};

}  // namespace quillmark
