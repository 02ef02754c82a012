#pragma once

#include "quillmark/platform/document/items/item.h"

namespace quillmark {

/// The bullet or number that opens a list paragraph. The number is not stored: `TKXListCounter`
/// works it out for whoever shows the document, so edits never have to renumber.
class TKXMarkerItemInfo final : public TCustomKXItemInfo {
 public:
  using Family = TKXMarkerItemInfo;
  static constexpr TKXItemKind kKind = TKXItemKind::kMarker;

  explicit TKXMarkerItemInfo(int list_no = 0, int list_level = 0)
      : TCustomKXItemInfo(kxsListMarker), ListNo(list_no), ListLevel(list_level) {}

  int ListNo;
  int ListLevel;  ///< From 0.
  int StartFrom = 1;
  bool UseStartFrom = false;  ///< The numbering restarts here, at `StartFrom`.

  TKXItemKind Kind() const override { return kKind; }
  std::unique_ptr<TCustomKXItemInfo> Clone() const override;
  void DefineProperties(TFiler& filer) override;
};

}  // namespace quillmark
