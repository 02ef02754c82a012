#pragma once

#include <map>

#include "quillmark/platform/document/items/item.h"
#include "quillmark/platform/document/styles/style_sheet.h"

namespace quillmark {

/// What items need to be at home in another style sheet.
class TKXStyleMapping {
 public:
  explicit TKXStyleMapping(const TKXStyle& target, TKXStyleUnits source_units)
      : target_(target), source_units_(source_units) {}

  /// Whether the items are at home as they are.
  bool IsIdentity() const;
  /// Renumbers the styles of the item and of all inside it, and converts their lengths.
  void Apply(TCustomKXItemInfo& item) const;

 private:
  friend class TKXUsedStyles;

  void Renumber(TCustomKXItemInfo& item) const;

  const TKXStyle& target_;
  TKXStyleUnits source_units_;
  // Old number to new, only where they differ.
  std::map<int, int> text_, para_, list_;
};

/// The styles that some items use, which it keeps whatever becomes of their sheet.
class TKXUsedStyles {
 public:
  explicit TKXUsedStyles(TKXStyleUnits units) : units_(units) {}

  TKXStyleUnits Units() const { return units_; }

  /// Notes the styles of the item and of all inside it.
  void Add(const TCustomKXItemInfo& item, const TKXStyle& sheet);

  /// Finds each style in the target, adding those that it lacks. For the sheet that they came from
  /// this only compares pointers.
  TKXStyleMapping MapTo(TKXStyle& target) const;

 private:
  TKXStyleUnits units_;
  std::map<int, TFontInfos::Shared> text_;
  std::map<int, TParaInfos::Shared> para_;
  std::map<int, TKXListInfos::Shared> list_;
};

}  // namespace quillmark
