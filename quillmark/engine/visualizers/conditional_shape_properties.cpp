/*
 * Keeps the thresholds of a colored shape and finds the one that a value has reached.
 * `FindReached` relies on rising order without checking it, so `Sort` has to run once thresholds
 * are out of order.
 */
#include "quillmark/engine/visualizers/conditional_shape_properties.h"

#include <algorithm>
#include <vector>

#include "quillmark/engine/core/query_processor.h"
#include "quillmark/engine/shapes/shape_properties.h"
#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

void TKXConditionalShapePropertiesItem::DefineProperties(TFiler& filer) {
  filer.Property("Value", Value);
  DefineAngle(filer, "DeltaAngle", DeltaAngle);
  filer.Color("Color", AlphaColor, kWhite);
}

void TKXConditionalShapePropertiesCollection::Sort() {
  std::vector<const TKXConditionalShapePropertiesItem*> sorted;
  for (const auto& item : *this) sorted.push_back(&item);
  std::ranges::stable_sort(sorted, [](const auto* a, const auto* b) {
    return TKXReportQueryProcessor::CompareVariants(kxrftFloat, a->Value, b->Value, false) < 0;
  });
  // A move shifts other items, so each index is read just before its own move. For 30, 10, 20 the
  // first move gives 10, 30, 20 and the second 10, 20, 30.
  for (int index = 0; const auto* item : sorted) Move(item->Index(), index++);
}

int TKXConditionalShapePropertiesCollection::FindByValue(const Variant& value) const {
  for (int i = 0; i < Count(); ++i) {
    if (TKXReportQueryProcessor::AreEqualVariants(kxrftFloat, value, (*this)[i].Value, false)) {
      return i;
    }
  }
  return -1;
}

const TKXConditionalShapePropertiesItem* TKXConditionalShapePropertiesCollection::FindReached(
    double measure) const {
  // Of equal thresholds the last one wins, and one that compares as unordered with `measure` is
  // passed over.
  for (int i = Count() - 1; i >= 0; --i) {
    if (std::is_gteq(VarCompare(measure, (*this)[i].Value))) return &(*this)[i];
  }
  return nullptr;
}

}  // namespace quillmark
