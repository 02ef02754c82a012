/*
 * Changes a document as a whole, keeping its style sheet and the items that refer to it in step.
 */
#include "quillmark/platform/document/root_data.h"

#include "quillmark/platform/document/used_styles.h"

namespace quillmark {
namespace {

template <typename Style>
void KeepOnlyFirst(TKXStyleList<Style>& list) {
  // Held across the reset, so that the style comes back as number 0.
  auto first = list.Share(0);
  list = {};
  list.AddShared(std::move(first));
}

}  // namespace

void TKanthexKXData::ConvertToDifferentUnits(TKXStyleUnits units) {
  const TKXStyleUnits old_units = Style.GetUnits();
  if (units == old_units) return;
  // The items are given the old units as well, since the sheet no longer tells them.
  Style.ConvertToDifferentUnits(units);
  for (int i = 0; i < GetItemCount(); ++i) {
    GetItem(i).ConvertToDifferentUnits(Style, old_units, units, true);
  }
}

void TKanthexKXData::DeleteUnusedStyles() {
  TKXUsedStyles used(Style.GetUnits());
  // Must come before the lists are emptied, because the items' style numbers still refer to the
  // old ones.
  for (int i = 0; i < GetItemCount(); ++i) used.Add(GetItem(i), Style);

  KeepOnlyFirst(Style.TextStyles);
  KeepOnlyFirst(Style.ParaStyles);
  Style.ListStyles = {};

  const TKXStyleMapping mapping = used.MapTo(Style);
  for (int i = 0; i < GetItemCount(); ++i) mapping.Apply(GetItem(i));
}

void TKanthexKXData::TakeContent(TKanthexKXData&& source) {
  DocObjects.Assign(source.DocObjects);
  Style = source.Style;
  Page = source.Page;
  omissions_ = source.omissions_;
  // Leaves this document's former items in the source, where Clear() then drops them.
  SwapItems(source);
  source.Clear();
}

}  // namespace quillmark
