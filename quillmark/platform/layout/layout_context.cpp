/*
 * Turns the document's lengths into pixels and keeps the marker texts and table grids that a
 * layout asks for again and again. Both are made on first request and stored under the address of
 * their item, so the items must stay where they are while the context lives. Markers are numbered
 * all at once, grids one by one.
 */
#include "quillmark/platform/layout/layout_context.h"

#include <algorithm>

#include "quillmark/platform/document/list_counter.h"
#include "quillmark/platform/layout/tables/table_grid.h"
#include "quillmark/platform/runtime/limits.h"

namespace quillmark {

TLayoutContext::TLayoutContext(const TKanthexKXData& document, TKXResolution resolution,
                               double page_height)
    : document_(document),
      resolution_(resolution),
      page_height_(page_height),
      line_pitch_(static_cast<float>(document.Page.Printable().LinePitch / kMillimetersPerInch *
                                     resolution.Y())),
      fonts_(resolution, document.Style.SingleLine),
      passage_(*this) {
  // Negating the whole test refuses NaN too, not just zero and negative values.
  if (!(resolution.X() > 0 && resolution.Y() > 0)) throw EKanthexError("Invalid resolution");
}

// Stands here because destroying the grids needs the complete `TTableGrid`, which the header only
// declares.
TLayoutContext::~TLayoutContext() = default;

float TLayoutContext::ToPixels(TKXStyleLength length, float pixels_per_inch) const {
  // The limit grows with the resolution, so a length is cut at the same physical size on every
  // device.
  const float limit = kMaxLayoutLength * pixels_per_inch;
  return std::clamp(Style().ToPixels(length, pixels_per_inch), -limit, limit);
}

const TKXListLevel& TLayoutContext::ListLevel(const TKXMarkerItemInfo& marker) const {
  return Style().ListStyles[marker.ListNo].Level(marker.ListLevel);
}

std::u16string_view TLayoutContext::MarkerText(const TKXMarkerItemInfo& marker) {
  if (marker_texts_.empty()) NumberMarkers();
  return marker_texts_[&marker];
}

// Cells are laid out more than once and in any order, but have to be counted in reading order.
void TLayoutContext::NumberMarkers() {
  TKXListCounter counter(Style());
  ForEachItem(document_, [&](const TCustomKXItemInfo& item) {
    const auto* marker = item.As<TKXMarkerItemInfo>();
    if (marker && !marker->Hidden) marker_texts_.emplace(marker, counter.Next(*marker).Text);
  });
}

TTableGrid& TLayoutContext::Grid(const TKXTableItemInfo& table) {
  // A reference to a map's value survives rehashing, so it holds even if building this grid adds
  // others.
  std::unique_ptr<TTableGrid>& grid = grids_[&table];
  if (!grid) grid = std::make_unique<TTableGrid>(*this, table);
  return *grid;
}

}  // namespace quillmark
