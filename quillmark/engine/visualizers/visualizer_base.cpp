/*
 * Keeps the range and the identity that visualizers have in common. ProcessValue widens the
 * automatic bounds as values come in. Ids are drawn at random on demand and checked against the
 * item's collection; plain copies leave them out, and AssignWithId carries them over.
 */
#include "quillmark/engine/visualizers/visualizer_base.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>

#include "quillmark/engine/core/conversions.h"

namespace quillmark {
namespace {

TKXValueVisualizerId RandomId() {
  // One engine per thread needs no lock. The draw leaves out 0 and below, which DrawId treats as
  // not yet set.
  thread_local std::minstd_rand engine(std::random_device{}());
  constexpr TKXValueVisualizerId kHighest = std::numeric_limits<TKXValueVisualizerId>::max() - 1;
  return std::uniform_int_distribution<TKXValueVisualizerId>(1, kHighest)(engine);
}

TKXReportCustomValueVisualizerBase& ItemOf(const TKXReportCustomValueVisualizerCollection& items,
                                           int index) {
  return static_cast<TKXReportCustomValueVisualizerBase&>(items.ItemAt(index));
}

}  // namespace

TKXValueVisualizerId TKXReportCustomValueVisualizerBase::DrawId() const {
  TKXValueVisualizerId id = RandomId();
  while (IsIdTaken(id)) id = RandomId();
  // Another thread may have been quicker; then its draw stands.
  TKXValueVisualizerId held = id_;
  // If the exchange fails, it loads the other thread's id into held, which is then returned, so
  // both threads report the same id. The weak form could fail without a rival and return the unset
  // value.
  return held <= 0 && id_.compare_exchange_strong(held, id) ? id : held;
}

bool TKXReportCustomValueVisualizerBase::IsIdTaken(TKXValueVisualizerId id) const {
  const auto* items = dynamic_cast<const TKXReportCustomValueVisualizerCollection*>(Collection());
  // An item outside such a collection has no neighbours to clash with.
  if (!items) return false;
  for (int i = 0; i < items->Count(); ++i) {
    if (ItemOf(*items, i).id_ == id) return true;
  }
  return std::ranges::count(items->ForbiddenIds, id) > 0;
}

void TKXReportCustomValueVisualizerBase::ProcessValue(const Variant& value) {
  if (VarIsClearOrNull(value)) return;
  const double number = GetFloat(value);
  // A NaN taken as the first bound would stay for good, since no comparison with it is true.
  if (!std::isfinite(number)) return;
  // With both bounds automatic and empty, the values 5, 2 and 9 give 5 to 5, then 2 to 5, then 2
  // to 9. The variant is stored as it came, so text stays text.
  if (AutoMinValue && (VarIsClearOrNull(MinValue) || number < GetFloat(MinValue))) MinValue = value;
  if (AutoMaxValue && (VarIsClearOrNull(MaxValue) || number > GetFloat(MaxValue))) MaxValue = value;
}

double TKXReportCustomValueVisualizerBase::GetFloat(const Variant& value) {
  if (!value.IsString()) return value.ToDouble();
  const std::optional<Variant> number = VarToNumber(value, false);
  // Text that cannot be read as a number counts as 0, not as missing.
  return number ? number->ToDouble() : 0;
}

void TKXReportCustomValueVisualizerBase::Assign(const TPersistent& source) {
  if (typeid(source) == typeid(*this) || !AssignAs<TKXReportCustomValueVisualizerBase>(source)) {
    TCollectionItem::Assign(source);
  }
}

void TKXReportCustomValueVisualizerBase::DefineProperties(TFiler& filer) {
  const TRangeDefaults defaults = GetDefaultRange();
  filer.Property("Name", Name);
  filer.Property("MinValue", MinValue, defaults.Min);
  filer.Property("MaxValue", MaxValue, defaults.Max);
  filer.Property("AutoMinValue", AutoMinValue, defaults.Auto);
  filer.Property("AutoMaxValue", AutoMaxValue, defaults.Auto);
  filer.Property("ValueString", ValueString);
  // A copy keeps its own id, so that two items do not end up sharing one.
  if (filer.IsCopying()) return;
  TKXValueVisualizerId id = filer.IsLoading() ? kNoVisualizerId : GetId();
  if (filer.AlwaysStored("IDProp", id)) id_ = id;
}

int TKXReportCustomValueVisualizerCollection::FindById(TKXValueVisualizerId id) const {
  if (id < 0) return -1;
  for (int i = 0; i < Count(); ++i) {
    if (ItemOf(*this, i).GetId() == id) return i;
  }
  return -1;
}

void TKXReportCustomValueVisualizerCollection::AssignWithId(
    const TKXReportCustomValueVisualizerCollection& source) {
  if (&source == this) return;
  Assign(source);
  // Ids are matched by position, so this must follow Assign, which gives both collections the same
  // items in the same order.
  for (int i = 0; i < Count(); ++i) ItemOf(*this, i).AssignIdFrom(ItemOf(source, i));
}

}  // namespace quillmark
