#pragma once

#include "quillmark/platform/document/items/item.h"

namespace quillmark {

using TKXItemFactory = std::unique_ptr<TCustomKXItemInfo> (*)();

/// Lets documents recreate the items of a negative style number when they are read.
void RegisterKanthexItemClass(int style_no, TKXItemFactory factory);
void UnregisterKanthexItemClass(int style_no);

template <std::derived_from<TCustomKXItemInfo> Item>
void RegisterKanthexItemClass(int style_no) {
  RegisterKanthexItemClass(
      style_no, []() -> std::unique_ptr<TCustomKXItemInfo> { return std::make_unique<Item>(); });
}

/// A new item of a built-in or registered style number; null for any other.
std::unique_ptr<TCustomKXItemInfo> CreateKanthexItem(int style_no);

}  // namespace quillmark
