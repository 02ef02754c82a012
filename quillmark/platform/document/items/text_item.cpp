/*
 * Copies text and tab items, and holds the instantiation of the text items' pool that the header
 * declares extern.
 */
#include "quillmark/platform/document/items/text_item.h"

#include "quillmark/platform/runtime/filer.h"

namespace quillmark {

template class TPooled<TKXTextItemInfo>;

std::unique_ptr<TCustomKXItemInfo> TKXTextItemInfo::Clone() const {
  return std::make_unique<TKXTextItemInfo>(*this);
}

std::unique_ptr<TCustomKXItemInfo> TKXTabItemInfo::Clone() const {
  return std::make_unique<TKXTabItemInfo>(*this);
}

void TKXTabItemInfo::DefineProperties(TFiler& filer) {
  TCustomKXItemInfo::DefineProperties(filer);
  // StyleNo is kxsTab for a tab, so the text style needs a property of its own.
  filer.Property("TextStyleNo", TextStyleNo, 0);
}

}  // namespace quillmark
