/*
 * Carries items from one style sheet to another. The styles in use are first collected by number,
 * with shared ownership, then matched against a target sheet, which gains those it lacks. The
 * resulting mapping holds just the numbers that change and is applied item by item, down through
 * table cells. It refers to the target sheet, which must outlive it.
 */
#include "quillmark/platform/document/used_styles.h"

#include "quillmark/platform/document/items/marker_item.h"
#include "quillmark/platform/document/tables/table.h"

namespace quillmark {
namespace {

template <typename Style>
using TStylesByNumber = std::map<int, std::shared_ptr<const Style>>;

// The number is the only key and the first style noted under it stays, so the items of one
// collection must share one sheet.
template <typename Style>
void Note(TStylesByNumber<Style>& used, const TKXStyleList<Style>& list, int number) {
  if (!used.contains(number)) used.emplace(number, list.Share(number));
}

template <typename Style>
std::map<int, int> Match(const TStylesByNumber<Style>& used, TKXStyleList<Style>& target,
                         const TKXLengthConverter& convert) {
  std::map<int, int> changes;
  for (const auto& [number, shared] : used) {
    // Holding the style keeps its address from being reused, so an equal pointer means the same
    // style in its old place.
    if (number < target.Count() && target.Share(number) == shared) continue;
    Style style = *shared;
    if constexpr (requires { style.ConvertLengths(convert); }) style.ConvertLengths(convert);
    // With styles 0 to 4 in the target, a style 5 that is appended stays 5 and needs no entry.
    if (const int found = target.FindOrAdd(style); found != number) changes.emplace(number, found);
  }
  return changes;
}

// Looks up once, without chaining: with 1 to 2 and 2 to 5, a 1 becomes 2. A second pass over the
// same item would make it 5.
int NewNumber(const std::map<int, int>& changes, int number) {
  const auto found = changes.find(number);
  return found == changes.end() ? number : found->second;
}

}  // namespace

bool TKXStyleMapping::IsIdentity() const {
  // Unchanged numbers are not enough, since an item's own lengths may still need converting.
  return text_.empty() && para_.empty() && list_.empty() && source_units_ == target_.GetUnits();
}

void TKXStyleMapping::Apply(TCustomKXItemInfo& item) const {
  if (IsIdentity()) return;
  Renumber(item);
  if (source_units_ != target_.GetUnits()) {
    item.ConvertToDifferentUnits(target_, source_units_, target_.GetUnits(), true);
  }
}

void TKXStyleMapping::Renumber(TCustomKXItemInfo& item) const {
  item.ParaNo = NewNumber(para_, item.ParaNo);
  if (item.Kind() == TKXItemKind::kText) {
    item.StyleNo = NewNumber(text_, item.StyleNo);
  } else if (auto* tab = item.As<TKXTabItemInfo>()) {
    tab->TextStyleNo = NewNumber(text_, tab->TextStyleNo);
  } else if (auto* marker = item.As<TKXMarkerItemInfo>()) {
    marker->ListNo = NewNumber(list_, marker->ListNo);
  } else if (auto* table = item.As<TKXTableItemInfo>()) {
    table->ForEachCell([&](TKXTableCellData& cell, int, int) {
      for (int i = 0; i < cell.GetItemCount(); ++i) Renumber(cell.GetItem(i));
    });
  }
}

void TKXUsedStyles::Add(const TCustomKXItemInfo& item, const TKXStyle& sheet) {
  Note(para_, sheet.ParaStyles, item.ParaNo);
  if (item.Kind() == TKXItemKind::kText) {
    Note(text_, sheet.TextStyles, item.StyleNo);
  } else if (const auto* tab = item.As<TKXTabItemInfo>()) {
    Note(text_, sheet.TextStyles, tab->TextStyleNo);
  } else if (const auto* marker = item.As<TKXMarkerItemInfo>()) {
    Note(list_, sheet.ListStyles, marker->ListNo);
  } else if (const auto* table = item.As<TKXTableItemInfo>()) {
    table->ForEachCell([&](const TKXTableCellData& cell, int, int) {
      for (int i = 0; i < cell.GetItemCount(); ++i) Add(cell.GetItem(i), sheet);
    });
  }
}

TKXStyleMapping TKXUsedStyles::MapTo(TKXStyle& target) const {
  const TKXLengthConverter convert{units_, target.GetUnits()};
  TKXStyleMapping mapping(target, units_);
  mapping.text_ = Match(text_, target.TextStyles, convert);
  mapping.para_ = Match(para_, target.ParaStyles, convert);
  mapping.list_ = Match(list_, target.ListStyles, convert);
  return mapping;
}

}  // namespace quillmark
