#pragma once

#include "quillmark/platform/document/items/item.h"
#include "quillmark/platform/runtime/block_pool.h"

namespace quillmark {

/// Text in one style. Tabs and line breaks are items and flags of their own: a control character
/// that gets in here all the same shows as a space. An empty item holds an empty line open.
class TKXTextItemInfo final : public TCustomKXItemInfo, public TPooled<TKXTextItemInfo> {
 public:
  using Family = TKXTextItemInfo;
  static constexpr TKXItemKind kKind = TKXItemKind::kText;

  explicit TKXTextItemInfo(TKXUnicodeString text = {}, int style_no = 0)
      : TCustomKXItemInfo(style_no), Text(std::move(text)) {}

  TKXUnicodeString Text;

  TKXItemKind Kind() const override { return kKind; }
  std::unique_ptr<TCustomKXItemInfo> Clone() const override;
};

class TKXTabItemInfo final : public TCustomKXItemInfo {
 public:
  using Family = TKXTabItemInfo;
  static constexpr TKXItemKind kKind = TKXItemKind::kTab;

  explicit TKXTabItemInfo(int text_style_no = 0)
      : TCustomKXItemInfo(kxsTab), TextStyleNo(text_style_no) {}

  int TextStyleNo;

  TKXItemKind Kind() const override { return kKind; }
  std::unique_ptr<TCustomKXItemInfo> Clone() const override;
  void DefineProperties(TFiler& filer) override;
};

extern template class TPooled<TKXTextItemInfo>;

}  // namespace quillmark
